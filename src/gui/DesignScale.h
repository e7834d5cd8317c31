// Design pixels. Both windows were laid out on a 120 dpi screen: every
// position and size in their tables is a pixel of that screen, with a
// 13 px sans-serif font whose text height is 16 px. On another screen the
// font scales by dpi / 120, and positions and sizes by the new text height
// over 16, which for a font that scales exactly is the same ratio.
//
//   DesignScale s(120);  s.px(153);                // 153
//   DesignScale s(96);   s.px(153);                // 122 (153 * 0.8, rounded)
//   s.rect({488, 232, 153, 24});                   // QRect(390, 186, 122, 19)
//
// Qt measures widgets in device-independent pixels, so `dpi` is the screen's
// logical dpi (96 on a screen that Qt scales by 1.25 from 120 physical dpi):
// what lands on the glass is the designed size either way.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace zentarile::gui {

// A rectangle in design pixels: Left, Top, Width, Height as designed.
struct DesignRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class DesignScale {
 public:
  static constexpr int kDesignDpi = 120;
  static constexpr int kDesignTextHeight = 16;
  static constexpr int kDesignFontHeight = 13;  // character height of the windows' font

  explicit DesignScale(qreal logicalDpi);
  // The scale of the screen `widget` is on (the primary screen before it is shown).
  static DesignScale of(const QWidget* widget);

  qreal factor() const { return factor_; }
  int px(int designPx) const;
  QRect rect(const DesignRect& r) const;

  // The windows' font: the sans-serif closest to the one designed for,
  // 13 design pixels high.
  static QFont windowFont();

 private:
  qreal factor_;
};

// Places `widget` at a designed rectangle of its window. Use this for every
// control added to either window, so that it scales with the rest.
void placeAt(QWidget* widget, const DesignRect& r);

}  // namespace zentarile::gui
