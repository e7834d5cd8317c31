// The chart window's panel "Рядом с границей часа": the charts a minute
// either side of a band boundary near the birth time, one click away.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "GuiTest.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DateValue.h"
#include "gui/ChartPictureView.h"
#include "gui/NearBoundaryPanel.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "gui/WindowText.h"
#include "store/NatalCard.h"

namespace zentarile::gui {
namespace {

using namespace Qt::StringLiterals;

const QString kNeverOpened = QStringLiteral("sqlite:/nonexistent/never-opened.sqlite");

Birth birthAt(int y, unsigned mo, unsigned d, unsigned h, unsigned mi) {
  return {*DateValue::fromCivil(y, mo, d), *DateValue::fromTime(h, mi)};
}

QStringList buttonTexts(const TfmMain& chart) {
  QStringList texts;
  for (const QPushButton* b : chart.candidateButtons()) texts.append(b->text());
  return texts;
}

// The texts of one candidate's row after its button: Час and the three roles.
QStringList rowTexts(const TfmMain& chart, int row) {
  QStringList texts;
  for (int f = 1; f <= 4; ++f) {
    const auto* label =
        chart.findChild<QLabel*>(QStringLiteral("NearCandidate%1Field%2").arg(row).arg(f));
    texts.append(label != nullptr ? label->text() : QStringLiteral("(missing)"));
  }
  return texts;
}

class NearPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // The setting is read from a settings file of the tests' own.
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"))
        .remove(QLatin1String(kBoundaryMinutesSettingKey));
  }
  void cleanupTestCase() {
    QSettings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"))
        .remove(QLatin1String(kBoundaryMinutesSettingKey));
    QStandardPaths::setTestModeEnabled(false);
  }

  void shownOnlyNearABoundary() {
    const struct {
      unsigned h, m;
      QStringList buttons;  // empty: the panel is hidden
      QList<QStringList> rows;  // each candidate's Час, Позиционирование, Синхрон, Акцепт
    } kCases[] = {
        // On the boundary.
        {14,
         0,
         {u"06.08.2008 13:59"_s, u"06.08.2008 14:01"_s},
         {{u"Лошадь"_s, u"Рыцарь+"_s, u"Рыцарь-"_s, u"Вектор"_s},
          {u"Змея"_s, u"Вн.Вектор"_s, u"Шут-"_s, u"Вождь-5"_s}}},
        // 15 minutes: near.
        {15,
         45,
         {u"06.08.2008 15:59"_s, u"06.08.2008 16:01"_s},
         {{u"Змея"_s, u"Вн.Вектор"_s, u"Шут-"_s, u"Вождь-5"_s},
          {u"Дракон"_s, u"Профессор+4"_s, u"КОРОЛЬ"_s, u"Профессор-4"_s}}},
        {15, 44, {}, {}},  // 16 minutes: not
        {12, 30, {}, {}},
        {0, 0, {}, {}},  // time not given
        // Midnight behind: the candidate before it is on the day before.
        {0,
         10,
         {u"05.08.2008 23:59"_s, u"06.08.2008 00:01"_s},
         {{u"Бык"_s, u"Профессор+"_s, u"Аристократ+"_s, u"Шут-"_s},
          {u"Крыса"_s, u"Вектор"_s, u"Профессор+4"_s, u"КОРОЛЬ"_s}}},
        // Midnight ahead: the day after names another day sign.
        {23,
         55,
         {u"06.08.2008 23:59"_s, u"07.08.2008 00:01"_s},
         {{u"Бык"_s, u"Вождь+"_s, u"Аристократ+"_s, u"Шут-"_s},
          {u"Крыса"_s, u"Вождь+"_s, u"Профессор+4"_s, u"КОРОЛЬ"_s}}},
    };
    TfmMain chart(kNeverOpened);
    for (const auto& c : kCases) {
      chart.showBirth(birthAt(2008, 8, 6, c.h, c.m));
      QCOMPARE(chart.NearPanel->isVisible(), !c.buttons.isEmpty());
      QCOMPARE(buttonTexts(chart), c.buttons);
      QList<QStringList> rows;
      for (int row = 1; row <= static_cast<int>(chart.candidates().size()); ++row)
        rows << rowTexts(chart, row);
      QCOMPARE(rows, c.rows);
    }
  }

  void sitsBetweenTheLineAndThePicture() {
    TfmMain chart(kNeverOpened);
    chart.showBirth(birthAt(2008, 8, 6, 14, 0));
    QCOMPARE(chart.NearPanel->title(), u"Рядом с границей часа"_s);
    const QRect panel = chart.NearPanel->geometry();
    QVERIFY(panel.top() > chart.ShownBirth->geometry().bottom());
    QVERIFY(panel.bottom() < chart.Picture->geometry().top());
    // Below every designed control.
    const QList<QWidget*> designed{chart.PrintButton, chart.ExportButton, chart.Edit8,
                                   chart.Button3};
    for (QWidget* w : designed) {
      QVERIFY(!panel.intersects(w->geometry()));
    }
    // Everything in it has room for its text.
    for (QPushButton* b : chart.candidateButtons()) QVERIFY(b->width() >= b->sizeHint().width());
    // Hidden again, the picture takes its room back.
    const int pictureTop = chart.Picture->geometry().top();
    chart.showBirth(birthAt(2008, 8, 6, 12, 30));
    QVERIFY(chart.Picture->geometry().top() < pictureTop);
  }

  // The window shows the chart as entered (the hour undetermined on the
  // boundary) until a candidate is clicked; a click shows it, a second
  // click or "Как введено" goes back. The card stays the chart as entered.
  void aClickShowsACandidateAndAnotherGoesBack() {
    TfmMain chart(kNeverOpened);
    chart.showBirth(birthAt(2008, 8, 6, 14, 0));
    const store::NatalCard entered = chart.card();
    QCOMPARE(chart.Edit9->text(), u"Не определен"_s);
    QVERIFY(!chart.NearBack->isEnabled());
    const std::vector<QPushButton*> buttons = chart.candidateButtons();
    QCOMPARE(buttons.size(), 2u);

    enum class Click { Before, After, Back };
    // Час, Позиционирование, Синхрон and Акцепт of 13:59, 14:00 and 14:01.
    const QStringList kBefore{u"Лошадь"_s, u"Рыцарь+"_s, u"Рыцарь-"_s, u"Вектор"_s};
    const QStringList kEntered{u"Не определен"_s, u"Не определено"_s, u"Не определен"_s,
                               u"Не определен"_s};
    const QStringList kAfter{u"Змея"_s, u"Вн.Вектор"_s, u"Шут-"_s, u"Вождь-5"_s};
    const struct {
      Click click;
      const QStringList& shown;  // Edit9, Edit8, Edit10 and Edit11 afterwards
      const char16_t* line;      // the line above the picture begins so
      bool candidate;            // the line says a candidate is shown
    } kCases[] = {
        {Click::Before, kBefore, u"06.08.2008 13:59", true},
        {Click::Before, kEntered, u"06.08.2008 14:00", false},  // a second click
        {Click::After, kAfter, u"06.08.2008 14:01", true},
        {Click::Before, kBefore, u"06.08.2008 13:59", true},  // straight to the other
        {Click::Back, kEntered, u"06.08.2008 14:00", false},
    };
    for (const auto& c : kCases) {
      QPushButton* target = c.click == Click::Before  ? buttons[0]
                            : c.click == Click::After ? buttons[1]
                                                      : chart.NearBack;
      QTest::mouseClick(target, Qt::LeftButton);
      QCOMPARE((QStringList{chart.Edit9->text(), chart.Edit8->text(), chart.Edit10->text(),
                            chart.Edit11->text()}),
               c.shown);
      QVERIFY(chart.Picture->chart().has_value());
      QCOMPARE(fromUtf8(chart.Picture->chart()->hourText), c.shown[0]);
      QVERIFY2(chart.ShownBirth->text().startsWith(QString::fromUtf16(c.line)),
               qPrintable(chart.ShownBirth->text()));
      QCOMPARE(chart.ShownBirth->text().contains(u"введено 06.08.2008 14:00"_s), c.candidate);
      QCOMPARE(chart.NearBack->isEnabled(), c.candidate);
      QCOMPARE(buttons[0]->isChecked(), c.candidate && c.click == Click::Before);
      QCOMPARE(buttons[1]->isChecked(), c.candidate && c.click == Click::After);
      // What "Сохранить в картотеку" saves is the chart as entered.
      QCOMPARE(chart.card(), entered);
    }
    // The line names the candidate's side of the boundary.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(chart.ShownBirth->text(),
             u"06.08.2008 14:01 (через минуту после границы часа; введено 06.08.2008 14:00)"_s);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QCOMPARE(chart.ShownBirth->text(),
             u"06.08.2008 13:59 (за минуту до границы часа; введено 06.08.2008 14:00)"_s);
    // The sheet is of the chart on show, and says which it is.
    QCOMPARE(chart.currentSheet().birth.time, u"13:59"_s);
    QCOMPARE(chart.currentSheet().birth.note,
             u"За минуту до границы часа (введено 06.08.2008 14:00)"_s);
  }

  // Across midnight the candidate's date is its own: the day box follows it.
  void aCandidateAcrossMidnightShowsItsOwnDay() {
    TfmMain chart(kNeverOpened);
    chart.showBirth(birthAt(2008, 8, 6, 0, 10));
    QTest::mouseClick(chart.candidateButtons().at(0), Qt::LeftButton);
    QCOMPARE(chart.Edit1->text(), u"Петух"_s);  // 06.08.2008 is Обезъяна
    QVERIFY(chart.ShownBirth->text().startsWith(u"05.08.2008 23:59"_s));
  }

  // Each new chart, and each time the chart window comes back to the front,
  // the panel's rows are as tall as they need: a panel sized before its new
  // rows counted squeezed them to a few pixels.
  void thePanelKeepsItsRowsThroughNewChartsAndActivations() {
    StartedWindows app;
    QVERIFY(app.ok());
    const auto rowsWhole = [](const char* when) {
      QApplication::processEvents();  // whatever the window does after the event
      QVERIFY2(fmMain->NearPanel->isVisible(), when);
      std::vector<QWidget*> row{fmMain->NearBack};
      for (QPushButton* b : fmMain->candidateButtons()) row.push_back(b);
      for (QLabel* value : fmMain->NearPanel->findChildren<QLabel*>()) row.push_back(value);
      for (QWidget* w : row) {
        QVERIFY2(w->isVisible(), when);
        QVERIFY2(w->height() >= w->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2 is %3 px high, needs %4")
                                .arg(QLatin1String(when), w->objectName())
                                .arg(w->height())
                                .arg(w->sizeHint().height())));
      }
      QVERIFY2(fmMain->NearPanel->geometry().bottom() < fmMain->Picture->geometry().top(), when);
    };
    enter(u"06082008"_s, u"1400"_s);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    rowsWhole("first chart");
    // Another time near a boundary: new rows in the panel already shown.
    enter(u"06082008"_s, u"1355"_s);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    rowsWhole("second chart");
    // Over to the birth-data window and back, three times: each comes back
    // recomputed (END_PROG), its rows made anew.
    for (const char* when : {"first return", "second return", "third return"}) {
      QVERIFY(activate(Form1));
      QVERIFY(activate(fmMain));
      rowsWhole(when);
    }
  }

  // A new chart starts as entered, whatever was shown before.
  void aNewBirthStartsAsEntered() {
    TfmMain chart(kNeverOpened);
    chart.showBirth(birthAt(2008, 8, 6, 14, 0));
    QTest::mouseClick(chart.candidateButtons().at(1), Qt::LeftButton);
    QVERIFY(chart.shownCandidate().has_value());
    chart.showBirth(birthAt(2008, 8, 6, 16, 0));
    QVERIFY(!chart.shownCandidate().has_value());
    QCOMPARE(chart.Edit9->text(), u"Не определен"_s);
    QCOMPARE(buttonTexts(chart), (QStringList{u"06.08.2008 15:59"_s, u"06.08.2008 16:01"_s}));
    for (QPushButton* b : chart.candidateButtons()) QVERIFY(!b->isChecked());
  }

  void theSettingSetsHowNear() {
    const struct {
      QVariant setting;  // invalid: not set
      unsigned h, m;
      bool shown;
    } kCases[] = {
        {QVariant(), 15, 45, true},  // 15 unless set
        {QVariant(), 15, 44, false},
        {0, 14, 0, false},   // 0: never, on the boundary too
        {30, 15, 30, true},  // wider
        {5, 15, 50, false},  // narrower
        // Not a number of minutes from 0 to 59: as if not set.
        {u"много"_s, 15, 45, true},
        {60, 15, 45, true},
        {60, 15, 1, false},
        {-1, 15, 45, true},
    };
    QSettings settings(QStringLiteral("Zentarile"), QStringLiteral("Zentarile"));
    for (const auto& c : kCases) {
      if (c.setting.isValid()) {
        settings.setValue(QLatin1String(kBoundaryMinutesSettingKey), c.setting);
      } else {
        settings.remove(QLatin1String(kBoundaryMinutesSettingKey));
      }
      settings.sync();
      // The window reads the setting when it is made, not at every chart.
      TfmMain chart(kNeverOpened);
      chart.showBirth(birthAt(2008, 8, 6, c.h, c.m));
      QVERIFY2(chart.NearPanel->isVisible() == c.shown,
               qPrintable(c.setting.toString() + QStringLiteral(" %1:%2").arg(c.h).arg(c.m)));
    }
    settings.remove(QLatin1String(kBoundaryMinutesSettingKey));
  }

  // A typed 01:00 that summer time takes to midnight is a given time on a
  // band boundary, not "time not given": it has its candidates.
  void aGivenTimeThatSummerTimeTakesToMidnightIsOnABoundary() {
    TfmMain chart(kNeverOpened);
    chart.showBirth(birthAt(1985, 7, 1, 1, 0), QStringLiteral("Europe/Moscow"));
    QCOMPARE(chart.Edit9->text(), u"Не определен"_s);
    QCOMPARE(buttonTexts(chart), (QStringList{u"30.06.1985 23:59"_s, u"01.07.1985 00:01"_s}));
    QVERIFY2(chart.ShownBirth->text().startsWith(u"01.07.1985 01:00, Europe/Moscow"_s),
             qPrintable(chart.ShownBirth->text()));
  }
};

ZENTARILE_GUI_TEST(NearPanelTest)

}  // namespace
}  // namespace zentarile::gui

#include "NearPanelTest.moc"
