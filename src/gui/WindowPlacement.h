// Where the two windows open, and remembering where the user left them.
//
// A window opens where the user last left it (the settings windows/<name>/pos
// and windows/<name>/size, QSettings "Zentarile", "Zentarile"), when that
// still lies wholly on one of today's screens; otherwise at its designed
// place, moved and shrunk as little as needed to fit its screen's available
// area, never below its minimum size. On a screen wide enough for both, the
// chart window stands beside the birth-data window instead of over its fields.
//
//   fitInto({432, 151, 715, 1195}, {715, 600}, {0, 0, 1366, 728});
//   // QRect(432, 0, 715, 728): moved up, shrunk to the area's height
//   besideOf({432, 151, 715, 700}, {226, 169, 598, 561}, {0, 0, 1920, 1040});
//   // QRect(832, 151, 715, 700): right of the birth-data window, 8 px apart
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace zentarile::gui {

// The window rectangle `frame` (outer, frame included) shrunk to fit `area`,
// but not below `minimum`, then moved the least distance that puts it inside
// `area` (its top-left corner inside when it is larger than the area).
QRect fitInto(QRect frame, QSize minimum, const QRect& area);

// The chart window's outer rectangle moved beside the birth-data window's:
// to its right when there is room in `area`, else to its left, keeping its
// top. Unchanged when the area is narrower than the two side by side.
QRect besideOf(const QRect& chart, const QRect& birth, const QRect& area);

// The chart window's outer rectangle moved (and narrowed, not below
// `minimum`) so that it starts right of `fieldsRight`, the right edge of the
// birth-data window's fields; unchanged when it would be narrower than that.
QRect clearOf(const QRect& chart, QSize minimum, int fieldsRight, const QRect& area);

// Places both windows before they are first shown: each where the user left
// it, or fitted to its screen and the chart window beside the other. Where
// the screen is too narrow for that (1024 × 600), the chart window covers at
// most the part of the birth-data window right of the `keepFree` widgets
// (its date and time fields and "Ввод"), while its minimum width allows.
void placeWindows(QWidget& birth, QWidget& chart, const QList<QWidget*>& keepFree = {});

// Keeps where `window` stands and its size, under its object name.
void rememberPlacement(const QWidget& window);

}  // namespace zentarile::gui
