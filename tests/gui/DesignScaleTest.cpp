#include <QTest>

#include "GuiTest.h"
#include "gui/DesignScale.h"

namespace zentarile::gui {
namespace {

class DesignScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void scalesByDpiOver120() {
    const struct {
      qreal dpi;
      DesignRect design;
      QRect expected;
    } kCases[] = {
        {120, {488, 232, 153, 24}, {488, 232, 153, 24}},  // the design screen: unchanged
        {96, {488, 232, 153, 24}, {390, 186, 122, 19}},   // 0.8, rounded to nearest
        {144, {16, 16, 153, 33}, {19, 19, 184, 40}},      // 1.2
        {240, {0, 451, 707, 19}, {0, 902, 1414, 38}},     // twice
    };
    for (const auto& c : kCases) {
      QCOMPARE(DesignScale(c.dpi).rect(c.design), c.expected);
    }
  }

  void fontIsThirteenDesignPixelsHigh() {
    // 13 px on the 120 dpi design screen is 7.8 pt, i.e. 13 * dpi / 120 px anywhere.
    QCOMPARE(DesignScale::windowFont().pointSizeF(), 7.8);
  }
};

ZENTARILE_GUI_TEST(DesignScaleTest)

}  // namespace
}  // namespace zentarile::gui

#include "DesignScaleTest.moc"
