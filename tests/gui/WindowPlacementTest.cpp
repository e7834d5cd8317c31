// Where the windows open: on the screen, the chart window beside the
// birth-data window where there is room, and where the user left them. CTest
// runs this class on a small, a 1366×768 at 120 dpi and a wide screen.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "GuiTest.h"
#include "gui/ChartPictureView.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "gui/WindowPlacement.h"

namespace zentarile::gui {
namespace {

QRect screenArea() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect globalRect(const QWidget* w) {
  return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile")).clear(); }

  void fitIntoMovesAndShrinksTheLeastNeeded() {
    const QRect area(0, 0, 1366, 728);
    const struct {
      const char* why;
      QRect frame;
      QSize minimum;
      QRect fitted;
    } kCases[] = {
        {"fits: stays", {226, 100, 598, 561}, {598, 561}, {226, 100, 598, 561}},
        // The chart window at 120 dpi: too tall, so moved up and shrunk.
        {"too tall", {432, 151, 715, 865}, {715, 600}, {432, 0, 715, 728}},
        {"off the right edge", {1000, 100, 598, 561}, {598, 561}, {768, 100, 598, 561}},
        {"off the top-left", {-50, -20, 598, 561}, {598, 561}, {0, 0, 598, 561}},
        // Never below the minimum: the top-left corner stays in view.
        {"larger than the area", {100, 100, 1400, 800}, {1400, 800}, {0, 0, 1400, 800}},
    };
    for (const auto& c : kCases) QCOMPARE(fitInto(c.frame, c.minimum, area), c.fitted);
  }

  void besideOfLeavesTheBirthWindowFree() {
    const QRect birth(226, 169, 598, 561);
    const struct {
      const char* why;
      QRect chart;
      QRect area;
      QRect placed;
    } kCases[] = {
        {"room on the right", {432, 151, 715, 700}, {0, 0, 1920, 1040}, {832, 151, 715, 700}},
        {"room only on the left",
         {432, 151, 715, 700},
         {-800, 0, 1680, 1040},
         {-497, 151, 715, 700}},
        // Room for both only at the area's edges.
        {"neither side", {432, 151, 715, 700}, {0, 0, 1330, 1040}, {615, 151, 715, 700}},
        {"too narrow: unchanged", {432, 151, 715, 700}, {0, 0, 1280, 1040}, {432, 151, 715, 700}},
    };
    for (const auto& c : kCases) QVERIFY2(besideOf(c.chart, birth, c.area) == c.placed, c.why);
  }

  // Too narrow for both: the chart window starts right of the fields,
  // narrowed as far as its minimum allows, or stays where it was.
  void clearOfKeepsTheFieldsFree() {
    const QRect area(0, 0, 1024, 600);
    const struct {
      const char* why;
      QRect chart;
      int fieldsRight;
      QRect placed;
    } kCases[] = {
        {"moved right, still whole", {100, 0, 715, 600}, 200, {209, 0, 715, 600}},
        {"narrowed at the area's edge", {300, 0, 800, 600}, 250, {300, 0, 724, 600}},
        {"narrower than its minimum: unchanged", {0, 0, 715, 600}, 600, {0, 0, 715, 600}},
    };
    for (const auto& c : kCases)
      QVERIFY2(clearOf(c.chart, QSize(500, 400), c.fieldsRight, area) == c.placed, c.why);
  }

  // Both windows on the screen, every designed control and a picture in
  // view, and the birth fields free where the screen is wide enough.
  void windowsOpenOnTheScreenAndTheChartLeavesTheBirthFieldsFree() {
    StartedWindows windows;
    QVERIFY(windows.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowExposed(fmMain));
    const QRect area = screenArea();
    for (QWidget* w : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(fmMain)}) {
      const QRect frame = w->frameGeometry();
      QVERIFY2(area.contains(frame.topLeft()), qPrintable(w->objectName()));
      if (w->minimumWidth() < area.width() && w->minimumHeight() < area.height() - 40)
        QVERIFY2(area.contains(frame), qPrintable(w->objectName()));
      QVERIFY(w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight());
    }
    QVERIFY(fmMain->Picture->height() > 0);
    // The chart window may cover the advice memo on a small screen (1024 ×
    // 600), never the fields: wherever its minimum width fits right of them.
    const QList<QWidget*> fields = {static_cast<QWidget*>(Form1->Year),
                                    static_cast<QWidget*>(Form1->Hours),
                                    static_cast<QWidget*>(Form1->Button1)};
    QRect fieldsRect;
    for (QWidget* field : fields) fieldsRect |= globalRect(field);
    const bool roomRightOfFields =
        area.right() - fieldsRect.right() > fmMain->minimumWidth() + 2 * 8 + 8;
    if (roomRightOfFields) {
      for (QWidget* field : fields) {
        QVERIFY2(!fmMain->frameGeometry().intersects(globalRect(field)),
                 qPrintable(field->objectName()));
      }
    }
  }

  void windowsReopenWhereTheyWereLeftWhenThatFits() {
    const QRect area = screenArea();
    const QPoint leftAt = area.topLeft() + QPoint(40, 30);
    {
      StartedWindows windows;
      QVERIFY(windows.ok());
      Form1->move(leftAt);
      Form1->resize(Form1->size() + QSize(10, 20));
    }
    const QSize leftSize = QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"))
                               .value(QStringLiteral("windows/Form1/size"))
                               .toSize();
    {
      StartedWindows windows;
      QVERIFY(windows.ok());
      QCOMPARE(Form1->pos(), leftAt);
      QCOMPARE(Form1->size(), leftSize);
    }
    // A screen that is gone (or smaller now): the window opens on this one.
    QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"))
        .setValue(QStringLiteral("windows/Form1/pos"), area.bottomRight() + QPoint(500, 500));
    {
      StartedWindows windows;
      QVERIFY(windows.ok());
      QVERIFY(area.contains(Form1->frameGeometry().topLeft()));
    }
  }
};

ZENTARILE_GUI_TEST(WindowPlacementTest)

}  // namespace
}  // namespace zentarile::gui

#include "WindowPlacementTest.moc"
