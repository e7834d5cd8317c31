// Saves what a person sees of both windows after entering the worked example
// (06.08.2008, 12:30), and of the comparison window with the worked pair
// (and 15.03.1985, 09:05): run under a real X server, e.g. scripts/screenshot.sh.
//
//   gui_screenshot OUTDIR   ->  OUTDIR/birth-window.png, OUTDIR/chart-window.png,
//                               OUTDIR/comparison-window.png
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "core/DateTimeText.h"
#include "gui/ComparisonWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/Startup.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace {

bool saveWindow(QWidget* window, const QString& path) {
  QTest::qWait(300);  // let the X server draw the last changes
  const QRect frame = window->frameGeometry();
  const QPixmap shot =
      window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  if (!shot.save(path)) {
    std::fprintf(stderr, "gui_screenshot: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

void retype(zentarile::gui::MaskedEdit* field, const QString& digits) {
  field->setFocus(Qt::TabFocusReason);
  field->selectAll();
  QTest::keyClicks(field, digits);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_screenshot OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  using namespace zentarile::gui;
  if (!startZentarile()) return 1;
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;

  retype(Form1->Year, QStringLiteral("06082008"));
  retype(Form1->Hours, QStringLiteral("1230"));
  Form1->Button1->setFocus(Qt::TabFocusReason);
  bool ok = saveWindow(Form1, out.filePath(QStringLiteral("birth-window.png")));

  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  if (!QTest::qWaitForWindowExposed(fmMain)) return 1;
  ok = saveWindow(fmMain, out.filePath(QStringLiteral("chart-window.png"))) && ok;

  ComparisonWindow pair;
  pair.setPeople({QStringLiteral("Анна"),
                  {*zentarile::parseDate("06.08.2008"), *zentarile::parseTime("12:30")}},
                 {QStringLiteral("Борис"),
                  {*zentarile::parseDate("15.03.1985"), *zentarile::parseTime("09:05")}});
  pair.show();
  if (!QTest::qWaitForWindowExposed(&pair)) return 1;
  ok = saveWindow(&pair, out.filePath(QStringLiteral("comparison-window.png"))) && ok;
  destroyWindows();
  return ok ? 0 : 1;
}
