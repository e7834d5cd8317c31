// The picture of a comparison, drawn with the same parts as the chart's
// picture (PictureParts.h) for the screen, PNG, PDF and the printer alike.
//
// Left, the ring: A's four signs are black dots, B's are hollow rings round
// their dots (a sign of both shows both), each tagged "A Год", "B День",
// or "AB Месяц" where both have it; a legend below explains the two marks. Right, four rows, Год,
// Месяц, День and Час: A's sign in a box on the left, B's on the right, and an arrow from A's to
// B's with the relation A → B above it and B → A below it, after a "←". An undetermined hour is a
// dashed box, and the hour's arrow is dashed when either hour is undetermined.
//
//   paintComparisonPicture(painter, QRectF(0, 0, 530, 280), compareCharts(a.chart, b.chart));
//
// Black on white with line styles only, so it survives a grey-scale printer.
#pragma once

#include <QRectF>

#include "core/Comparison.h"
#include "sheet/PictureParts.h"

class QPainter;

namespace zentarile::sheet {

PictureLayout layoutComparisonPicture(const Comparison& comparison);

// Draws the picture into `target`, keeping its proportions and centring it.
void paintComparisonPicture(QPainter& painter, const QRectF& target, const Comparison& comparison);

}  // namespace zentarile::sheet
