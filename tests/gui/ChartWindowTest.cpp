#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cmath>

#include "GuiTest.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DateValue.h"
#include "gui/ChartPictureView.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "gui/WindowText.h"
#include "store/NatalCard.h"
#include "support/ChartCard.h"
#include "support/WorkedExample.h"

namespace zentarile::gui {
namespace {

// The field each box shows, Edit1 to Edit11, as the window was designed.
constexpr FieldId kEditFields[] = {
    FieldId::Day,   FieldId::Year,   FieldId::Zodiac,  FieldId::Month,
    FieldId::Avers, FieldId::Revers, FieldId::StressR, FieldId::Position,
    FieldId::Hour,  FieldId::AltEgo, FieldId::Accept,
};

// Edit1 to Edit11 for 06.08.2008, at 12:30 or with the hour undetermined.
QStringList workedEdits(bool midnight) {
  QStringList texts;
  for (const FieldId f : kEditFields) texts.append(fromUtf8(test::workedText(f, midnight)));
  return texts;
}

QStringList editTexts(const TfmMain& window = *fmMain) {
  QStringList texts;
  for (const QLineEdit* e : window.edits()) texts.append(e->text());
  return texts;
}

class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void enterShowsTheChart() {
    const struct {
      const char16_t* date;
      const char16_t* time;
      bool midnight;
    } kCases[] = {
        {u"06082008", u"1230", false},
        {u"06082008", u"0000", true},
        {u"06082008", u"1400", true},  // any whole even hour
    };
    for (const auto& c : kCases) {
      StartedWindows app;
      QVERIFY(app.ok());
      enter(QString::fromUtf16(c.date), QString::fromUtf16(c.time));
      QVERIFY(QTest::qWaitForWindowActive(fmMain));
      QCOMPARE(editTexts(), workedEdits(c.midnight));
      QCOMPARE(fmMain->cardHour, fromUtf8(test::workedText(FieldId::Hour, c.midnight)));
    }
  }

  // The chart window on its own: a birth shown, the card it makes, and a
  // card set back into it.
  void chartWindowAloneShowsABirthAndKeepsItsCard() {
    TfmMain chart(QStringLiteral("sqlite:/nonexistent/never-opened.sqlite"));
    chart.cardName = QStringLiteral("Иван");
    chart.cardComment = QStringLiteral("заметка");
    chart.cardOwner = true;
    chart.showBirth({*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30)});
    QCOMPARE(editTexts(chart), workedEdits(false));

    // The card: the chart's texts and birth data, and the personal members,
    // which the chart never writes.
    const store::NatalCard card = chart.card();
    store::NatalCard expected = test::chartCard("06.08.2008", "12:30");
    expected.name = QStringLiteral("Иван");
    expected.comment = QStringLiteral("заметка");
    expected.owner = true;
    QCOMPARE(card, expected);
    QCOMPARE(chart.cardDay, fromUtf8(test::kWorkedCardDay));

    // setCard() then card() gives the same card back.
    store::NatalCard other = test::chartCard("15.03.1985", "09:05");
    other.familyName = QStringLiteral("Петрова");
    chart.setCard(other);
    QCOMPARE(chart.card(), other);
  }

  void captionsStandBesideTheirBoxesUncut() {
    StartedWindows app;
    QVERIFY(app.ok());
    const struct {
      const char* label;
      const char16_t* caption;
      const char* edit;
    } kCases[] = {
        {"Label3", u"Год ", "Edit2"},  // trailing space kept
        {"Label6", u"Месяц ", "Edit4"},
        {"Label5", u"Зодиак", "Edit3"},
        {"Label2", u"День :", "Edit1"},
        {"Label12", u"Час", "Edit9"},
        {"Label7", u"Аверс", "Edit5"},
        {"Label1", u"Синхрон", "Edit10"},
        {"Label4", u"Акцепт", "Edit11"},
        {"Label8", u"Реверс", "Edit6"},
        {"Label10", u"C\u0442рес-реактивность", "Edit7"},  // a Latin C first
        {"Label11", u"Позиционирование", "Edit8"},
        {"Label13", u"Ваши роли в социуме", nullptr},
        {"Label9", u"Ваши личностные роли", nullptr},
    };
    QList<QRect> placed;
    for (const auto& c : kCases) {
      const auto* label = fmMain->findChild<QLabel*>(QString::fromLatin1(c.label));
      QVERIFY2(label != nullptr, c.label);
      QCOMPARE(label->text(), QString::fromUtf16(c.caption));
      QVERIFY2(label->width() >= label->sizeHint().width(), c.label);
      QVERIFY2(fmMain->rect().contains(label->geometry()), c.label);
      placed.append(label->geometry());
      if (c.edit == nullptr) continue;
      const auto* edit = fmMain->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
      QVERIFY2(edit != nullptr, c.edit);
      // The box stands level with its label, to its right.
      QVERIFY2(edit->geometry().left() > label->geometry().left(), c.edit);
      QVERIFY2(
          std::abs(edit->geometry().center().y() - label->geometry().center().y()) < edit->height(),
          c.edit);
      QVERIFY2(fmMain->rect().contains(edit->geometry()), c.edit);
      placed.append(edit->geometry());
    }
    for (int i = 0; i < placed.size(); ++i) {
      for (int j = i + 1; j < placed.size(); ++j) QVERIFY(!placed[i].intersects(placed[j]));
    }
    QCOMPARE(fmMain->Label10->text().front(), QChar(u'C'));
  }

  // What a box shows is what "Сохранить в картотеку" saves: typing changes
  // nothing, while the text can still be selected and copied.
  void resultBoxesCanBeCopiedButNotTyped() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    const QStringList before = editTexts();
    for (QLineEdit* box : fmMain->edits()) {
      box->setFocus();
      QTest::keyClick(box, Qt::Key_End);
      QTest::keyClicks(box, QStringLiteral("Test"));
      QTest::keyClick(box, Qt::Key_Backspace);
    }
    QCOMPARE(editTexts(), before);
    QCOMPARE(fmMain->Edit2->text(), fmMain->card().year);
    QApplication::clipboard()->clear();
    fmMain->Edit2->setFocus();
    QTest::keyClick(fmMain->Edit2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fmMain->Edit2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Крыса"));
  }

  void tabVisitsTheEditsInNumberOrder() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    fmMain->Edit1->setFocus();
    for (int i = 1; i < 11; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), fmMain->edits()[i]);
    }
  }

  void hiddenUntilTheFirstEnter() {
    StartedWindows app;
    QVERIFY(app.ok());
    QVERIFY(!fmMain->isVisible());
    QVERIFY(editTexts().join(QString()).isEmpty());
    QCOMPARE(fmMain->BirthDate.days(), 0.0);
  }

  // Only a return from the birth-data window recomputes: switching from
  // another window, or the whole program being switched back to (the
  // activation arriving on its own), keeps what the boxes show.
  void onlyAReturnFromTheBirthWindowRecomputes() {
    enum class From { BirthWindow, OtherWindow, ProgramSwitch };
    const struct {
      From from;
      bool recomputes;
    } kCases[] = {
        {From::BirthWindow, true},
        // Offscreen has no other program to switch to: a window that is not
        // the birth-data window stands in for it.
        {From::OtherWindow, false},
        {From::ProgramSwitch, false},
    };
    for (const auto& c : kCases) {
      StartedWindows app;
      QVERIFY(app.ok());
      enter(QStringLiteral("06082008"), QStringLiteral("1230"));
      QVERIFY(QTest::qWaitForWindowActive(fmMain));
      fmMain->Edit5->setText(QStringLiteral("typed"));
      // Each recompute starts from the birth data as they are now.
      fmMain->BirthDate = *DateValue::fromCivil(2000, 1, 1);  // a year of the Dragon
      QWidget elsewhere;
      switch (c.from) {
        case From::BirthWindow:
          QVERIFY(activate(Form1));
          QVERIFY(activate(fmMain));
          break;
        case From::OtherWindow:
          elsewhere.show();
          QVERIFY(activate(&elsewhere));
          QVERIFY(activate(fmMain));
          break;
        case From::ProgramSwitch: {
          QEvent activation(QEvent::WindowActivate);
          QApplication::sendEvent(fmMain, &activation);
          break;
        }
      }
      QCOMPARE(fmMain->Edit5->text() == QStringLiteral("typed"), !c.recomputes);
      QCOMPARE(fmMain->Edit2->text() == QStringLiteral("Дракон"), c.recomputes);
    }
  }

  void enterAgainAfterClosingShowsTheNewChart() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    fmMain->close();
    QVERIFY(!fmMain->isVisible());
    QVERIFY(activate(Form1));
    enter(QStringLiteral("06082008"), QStringLiteral("0000"));
    QVERIFY(fmMain->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(editTexts(), workedEdits(true));
  }

  void enterWhileOpenBringsTheNewChartToTheFront() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(activate(Form1));
    enter(QStringLiteral("06082008"), QStringLiteral("1400"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(editTexts(), workedEdits(true));
  }

  // Above the picture the chart window says whose birth it shows, and says
  // so when the birth-data window holds other data than that.
  void lineAbovePictureSaysWhatTheChartIs() {
    StartedWindows app;
    QVERIFY(app.ok());
    const QString changed = QStringLiteral("Данные изменены — нажмите «Ввод»");
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(fmMain->ShownBirth->isVisible());
    QCOMPARE(fmMain->ShownBirth->text(), QStringLiteral("06.08.2008 12:30"));
    QVERIFY(fmMain->ShownBirth->geometry().bottom() < fmMain->Picture->geometry().top());

    const struct {
      const char16_t* date;
      const char16_t* time;
      bool changed;
    } kCases[] = {
        {u"01012000", u"1230", true},   // another date typed, "Ввод" not pressed
        {u"06082008", u"1231", true},   // another time
        {u"06082008", u"1230", false},  // back to the chart's own data
        {u"0608", u"1230", true},       // half a date is not the chart's date either
    };
    for (const auto& c : kCases) {
      QVERIFY(activate(Form1));
      retype(Form1->Year, QString::fromUtf16(c.date));
      retype(Form1->Hours, QString::fromUtf16(c.time));
      QCOMPARE(fmMain->ShownBirth->text().contains(changed), c.changed);
      QVERIFY(fmMain->ShownBirth->text().startsWith(QStringLiteral("06.08.2008 12:30")));
    }
    // A chart of a named card says the name.
    fmMain->cardName = QStringLiteral("Анна");
    fmMain->cardFamilyName = QStringLiteral("Петрова");
    fmMain->END_PROG();
    QVERIFY(
        fmMain->ShownBirth->text().startsWith(QStringLiteral("06.08.2008 12:30 — Анна Петрова")));
    QVERIFY(fmMain->StatusBar1->currentMessage().isEmpty());
  }

  void statusBarNeverShowsText() {
    StartedWindows app;
    QVERIFY(app.ok());
    QVERIFY(fmMain->StatusBar1->currentMessage().isEmpty());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(fmMain->StatusBar1->currentMessage().isEmpty());
    QVERIFY(fmMain->StatusBar1->toolTip().isEmpty());
    // It runs along the bottom edge at any window size.
    fmMain->resize(fmMain->width() + 40, fmMain->height() + 30);
    QTRY_COMPARE(fmMain->StatusBar1->geometry().bottom(), fmMain->rect().bottom());
    QCOMPARE(fmMain->StatusBar1->width(), fmMain->width());
  }
};

ZENTARILE_GUI_TEST(ChartWindowTest)

}  // namespace
}  // namespace zentarile::gui

#include "ChartWindowTest.moc"
