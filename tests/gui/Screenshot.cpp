// Saves what a person sees of both windows after entering the worked example
// (06.08.2008, 12:30), and of the comparison window with the worked pair
// (and 15.03.1985, 09:05), and of "Картотека" holding a few named cards: run
// under a real X server, e.g. scripts/screenshot.sh. The card file and the
// settings are temporary ones: the user's stay untouched.
//
//   gui_screenshot OUTDIR   ->  OUTDIR/birth-window.png, OUTDIR/chart-window.png,
//                               OUTDIR/comparison-window.png, OUTDIR/card-file-window.png,
//                               OUTDIR/chart-window-zone-near.png (01.07.1985 13:05, Moscow)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "gui/CardFileWindow.h"
#include "gui/ComparisonWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/Startup.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "store/CardStore.h"
#include "zone/BirthRoad.h"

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

// A card file with a few people in it, named as a practice would name them.
bool fillCardFile(const QString& url) {
  using namespace zentarile;
  const struct {
    const char* name;
    const char* familyName;
    const char* date;
    const char* time;
    const char* comment;
  } kPeople[] = {
      {"Анна", "Иванова", "06.08.2008", "12:30", "первая встреча"},
      {"Борис", "Петров", "15.03.1985", "09:05", ""},
      {"Пётр", "Смирнов", "01.01.2000", "00:00", "время неизвестно"},
      {"Мария", "Кузнецова", "13.02.1920", "06:45", ""},
      {"Ольга", "Соколова", "29.10.1974", "22:10", "клиент"},
  };
  store::CardStore cards(*store::StoreUrl::parse(url));
  if (!cards.open()) return false;
  for (const auto& p : kPeople) {
    const DateValue date = *parseDate(p.date);
    const DateValue time = *parseTime(p.time);
    store::NatalCard card = store::cardFromChart(computeChart(date, time), date, time);
    card.name = QString::fromUtf8(p.name);
    card.familyName = QString::fromUtf8(p.familyName);
    card.comment = QString::fromUtf8(p.comment);
    if (!cards.append(card)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir scratch;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: gui_screenshot OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  using namespace zentarile::gui;
  const QString cardFile =
      QStringLiteral("sqlite:") + scratch.filePath(QStringLiteral("natal_cards.sqlite"));
  if (!fillCardFile(cardFile) || !startZentarile(cardFile)) return 1;
  if (!QTest::qWaitForWindowExposed(Form1)) return 1;

  retype(Form1->Year, QStringLiteral("06082008"));
  retype(Form1->Hours, QStringLiteral("1230"));
  Form1->Button1->setFocus(Qt::TabFocusReason);
  bool ok = saveWindow(Form1, out.filePath(QStringLiteral("birth-window.png")));

  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  if (!QTest::qWaitForWindowExposed(fmMain)) return 1;
  ok = saveWindow(fmMain, out.filePath(QStringLiteral("chart-window.png"))) && ok;

  ComparisonWindow pair;
  const auto drawnUp = [](const char* date, const char* time) {
    return *zentarile::zone::drawUpBirth(*zentarile::readTypedBirth(date, time)).chart;
  };
  pair.setPeople({QStringLiteral("Анна"), drawnUp("06.08.2008", "12:30")},
                 {QStringLiteral("Борис"), drawnUp("15.03.1985", "09:05")});
  pair.show();
  if (!QTest::qWaitForWindowExposed(&pair)) return 1;
  ok = saveWindow(&pair, out.filePath(QStringLiteral("comparison-window.png"))) && ok;
  pair.close();

  CardFileWindow* cards = fmMain->cardFileWindow();
  if (cards == nullptr) return 1;
  if (!QTest::qWaitFor([cards] { return !cards->reading(); })) return 1;
  cards->show();
  if (!QTest::qWaitForWindowExposed(cards)) return 1;
  ok = saveWindow(cards, out.filePath(QStringLiteral("card-file-window.png"))) && ok;
  cards->hide();

  // Born in Moscow at 13:05 on summer time: the chart is of 12:05, five
  // minutes from a band boundary, so the panel of candidates shows.
  Form1->setBirthZone(QStringLiteral("Europe/Moscow"));
  retype(Form1->Year, QStringLiteral("01071985"));
  retype(Form1->Hours, QStringLiteral("1305"));
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  ok = saveWindow(fmMain, out.filePath(QStringLiteral("chart-window-zone-near.png"))) && ok;
  destroyWindows();
  return ok ? 0 : 1;
}
