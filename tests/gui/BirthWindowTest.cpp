#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "GuiTest.h"
#include "core/DateValue.h"
#include "gui/CardFileWindow.h"
#include "gui/HelpWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/PlacePicker.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

const QString kNewUserHint = QStringLiteral("Заполняется для новых пользователей");

QStringList lines(const QPlainTextEdit* memo) {
  return memo->toPlainText().split(u'\n');
}

class BirthWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private slots:
  void startUpShowsOnlyTheBirthWindow() {
    StartedWindows app;
    QVERIFY(app.ok());
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Zentarile"));
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Вирантная карта"));
    QCOMPARE(fmMain->windowTitle(), QStringLiteral("Вирантная карта"));
    QVERIFY(Form1->isVisible());
    QVERIFY(!fmMain->isVisible());
    QVERIFY(Form1->Year->hasFocus());
  }

  void startUpNamesTheDesktopEntryAndGivesBothWindowsTheIcon() {
    StartedWindows app;
    QVERIFY(app.ok());
    // The installed desktop entry, metainfo and icon all carry this name.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.zentarile.Zentarile"));
    // No icon theme holds ours here, so this is the built-in copy.
    for (const QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(fmMain)}) {
      QVERIFY(!window->windowIcon().isNull());
      QVERIFY(!window->windowIcon().pixmap(48).isNull());
    }
  }

  void controlsCarryTheirTextsAndHints() {
    StartedWindows app;
    QVERIFY(app.ok());
    const struct {
      const char* name;
      QString text;
      QString hint;
      bool help;  // answers F1
    } kCases[] = {
        {"Button1", QStringLiteral("Ввод"), QString(), false},
        {"Label3", QStringLiteral("Дата рождения"), kNewUserHint, true},
        {"Year", QStringLiteral("01.01.0001"), QStringLiteral("ДД ММ ГГГГ"), true},
        {"Label9", QStringLiteral("Время"), kNewUserHint, true},
        {"Label4", QStringLiteral("Часы по СГ"), kNewUserHint, true},
        {"Memo1", QString(), kNewUserHint, true},
        {"Memo2", QString(), QString(), false},
        {"Hours", QStringLiteral("00:00"), QStringLiteral("ввод не обязателен"), true},
    };
    for (const auto& c : kCases) {
      const auto* w = Form1->findChild<QWidget*>(QString::fromLatin1(c.name));
      QVERIFY2(w != nullptr, c.name);
      if (!c.text.isEmpty()) QCOMPARE(w->property("text").toString(), c.text);
      QCOMPARE(w->toolTip(), c.hint);
      QCOMPARE(w->property(kHelpContextProperty).toInt() == kBirthDataHelp, c.help);
    }
    QVERIFY(Form1->Memo1->isReadOnly());
    QVERIFY(!Form1->Memo2->isReadOnly());
  }

  void memosHoldTheirLinesExactly() {
    StartedWindows app;
    QVERIFY(app.ok());
    // Lengths count the spaces inside and at the end of each line.
    const int kMemo1Lengths[] = {21, 16, 23, 18, 22, 19, 27, 23, 24, 22, 20, 17};
    const int kMemo2Lengths[] = {15, 43, 18, 39, 22, 12, 41, 28, 39, 38, 23, 42, 19, 32, 42, 16};
    const QStringList memo1 = lines(Form1->Memo1);
    const QStringList memo2 = lines(Form1->Memo2);
    QCOMPARE(memo1.size(), 12);
    QCOMPARE(memo2.size(), 16);
    for (int i = 0; i < 12; ++i) QCOMPARE(memo1[i].size(), kMemo1Lengths[i]);
    for (int i = 0; i < 16; ++i) QCOMPARE(memo2[i].size(), kMemo2Lengths[i]);
    QCOMPARE(memo1[0], QStringLiteral("Петух            6-8 "));
    QCOMPARE(memo1[6], QStringLiteral("Кот                18-20   "));
    QCOMPARE(memo2[1], QStringLiteral("1.Если Вы  родились после введения летнего "));
    QCOMPARE(memo2[15], QStringLiteral("них  Вам присущ."));
  }

  void controlsFitTheWindowWithoutOverlapOrCutCaptions() {
    StartedWindows app;
    QVERIFY(app.ok());
    QList<QRect> placed;
    for (const char* name :
         {"Button1", "Label3", "Year", "Label9", "Hours", "Label4", "Memo1", "Memo2"}) {
      const auto* w = Form1->findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(w != nullptr && w->isVisible(), name);
      if (const auto* label = qobject_cast<const QLabel*>(w)) {
        QVERIFY2(label->width() >= label->sizeHint().width(), name);  // caption not cut
      }
      QVERIFY2(Form1->rect().contains(w->geometry()), name);
      for (const QRect& other : placed) QVERIFY2(!other.intersects(w->geometry()), name);
      placed.append(w->geometry());
    }
    // Every date and time shows whole in its field: frame and the line edit's
    // 2 px inner margin on each side leave room for the widest text.
    const struct {
      const MaskedEdit* field;
      QString widest;
    } kFields[] = {{Form1->Year, QStringLiteral("00.00.0000")},
                   {Form1->Hours, QStringLiteral("00:00")}};
    for (const auto& f : kFields) {
      const int frame = f.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
      QVERIFY(QFontMetrics(f.field->font()).horizontalAdvance(f.widest) <=
              f.field->width() - 2 * frame - 4);
    }
  }

  void tabVisitsFieldsInOrder() {
    StartedWindows app;
    QVERIFY(app.ok());
    // The designed order, then the place of birth and the old-style mark,
    // which came after it.
    const QWidget* kOrder[] = {Form1->Memo1,     Form1->Button1,  Form1->Memo2, Form1->Hours,
                               Form1->BirthZone, Form1->OldStyle, Form1->Year};
    for (const QWidget* expected : kOrder) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
  }

  // The birth-data window on its own: "Ввод" announces what was typed.
  void enterAnnouncesBothValues() {
    const struct {
      const char16_t* year;  // typed after selecting all; "" keeps the initial text
      const char16_t* hours;
      double birthDate;
      double birthTime;
    } kCases[] = {
        {u"", u"", DateValue::fromCivil(1, 1, 1)->days(), 0.0},  // the initial texts
        {u"06082008", u"1230", 39666.0, 12.5 / 24},
        {u"15031985", u" 905", 31121.0, (9 + 5.0 / 60) / 24},  // blank hour digit
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      QSignalSpy entered(&form, &TForm1::birthEntered);
      if (c.year[0] != 0) retype(form.Year, QString::fromUtf16(c.year));
      if (c.hours[0] != 0) retype(form.Hours, QString::fromUtf16(c.hours));
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QVERIFY(errors.messages().isEmpty());
      QCOMPARE(entered.size(), 1);
      const auto birth = entered[0][0].value<Birth>();
      QCOMPARE(birth.date.days(), c.birthDate);
      QVERIFY(std::abs(birth.time.days() - c.birthTime) < 1e-9);
    }
  }

  // A new user types the date as soon as the window is up, and the time
  // after Tab: the preset texts are replaced, with no select-all first.
  void typingAsTheWindowOpensReplacesThePresetTexts() {
    StartedWindows app;
    QVERIFY(app.ok());
    QCOMPARE(QApplication::focusWidget(), Form1->Year);
    QTest::keyClicks(Form1->Year, QStringLiteral("06082008"));
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("06.08.2008"));
    // Backtab: the old-style mark, the place of birth, then Hours, come before Year.
    QTest::keyClick(Form1->Year, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Form1->Hours);
    QTest::keyClicks(Form1->Hours, QStringLiteral("1230"));
    QCOMPARE(Form1->Hours->maskedText(), QStringLiteral("12:30"));
    // A click puts the caret where it clicks: nothing is selected.
    QTest::mouseClick(Form1->Year, Qt::LeftButton, {}, QPoint(2, Form1->Year->height() / 2));
    QVERIFY(!Form1->Year->hasSelectedText());
  }

  void keyboardAloneReachesTheChart() {
    StartedWindows app;
    QVERIFY(app.ok());
    playKeys(Form1->Year, QStringLiteral("^06082008T"));        // to Memo1
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to Button1
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    QTest::keyClick(Form1->Button1, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(fmMain->Edit2->text(), QStringLiteral("Крыса"));
  }

  void textsThatDoNotConvertAreReportedAndTheChartStaysAway() {
    const struct {
      const char16_t* year;
      const char16_t* hours;
      const char16_t* message;
      bool dateHandedOn;  // the date converted before the time failed
    } kCases[] = {
        {u"31022000", u"1230", u"'31.02.2000' is not a valid date and time.", false},
        {u"  031985", u"1230", u"'  .03.1985' is not a valid date and time.", false},
        // The date converts; the time does not: the new date is handed on all the same.
        {u"06082008", u"2400", u"'24:00' is not a valid date and time.", true},
        {u"06082008", u"1260", u"'12:60' is not a valid date and time.", true},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      QSignalSpy entered(&form, &TForm1::birthEntered);
      QSignalSpy dated(&form, &TForm1::dateEntered);
      retype(form.Year, QString::fromUtf16(c.year));
      retype(form.Hours, QString::fromUtf16(c.hours));
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QCoreApplication::sendPostedEvents();
      QCOMPARE(errors.messages(), QStringList{QString::fromUtf16(c.message)});
      QCOMPARE(entered.size(), 0);
      QCOMPARE(dated.size(), c.dateHandedOn ? 1 : 0);
    }
  }

  // With both windows: after a time that fails, the chart window holds the
  // new date and the old time, and stays hidden until it is next shown.
  void aBadTimeLeavesTheNewDateInTheChartWindow() {
    StartedWindows app;
    QVERIFY(app.ok());
    ErrorCapture errors;
    retype(Form1->Year, QStringLiteral("15031985"));
    retype(Form1->Hours, QStringLiteral("1230"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(fmMain));
    const DateValue oldTime = fmMain->BirthTime;
    fmMain->hide();
    QVERIFY(activate(Form1));
    retype(Form1->Year, QStringLiteral("06082008"));
    retype(Form1->Hours, QStringLiteral("2400"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(errors.messages(),
             QStringList{QStringLiteral("'24:00' is not a valid date and time.")});
    QCOMPARE(fmMain->BirthDate, *parseDate("06.08.2008"));
    QCOMPARE(fmMain->BirthTime, oldTime);
    QVERIFY(!fmMain->isVisible());
  }

  // After the error box the caret is back in the refused field, on the part
  // to correct, so the user can retype it at once.
  void refusedTextGetsTheCaretBackWhereItIsWrong() {
    const struct {
      const char16_t* year;
      const char16_t* hours;
      bool inYear;  // which field is refused
      int caret;
    } kCases[] = {
        {u"31022000", u"1230", true, 0},  // each part could stand alone: the day is wrong
        {u"  031985", u"1230", true, 0},  // the day left blank
        {u"06132008", u"1230", true, 3},  // no thirteenth month
        {u"06080000", u"1230", true, 6},  // no year 0
        {u"06082008", u"2400", false, 0}, {u"06082008", u"1260", false, 3},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      retype(form.Year, QString::fromUtf16(c.year));
      retype(form.Hours, QString::fromUtf16(c.hours));
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QCoreApplication::sendPostedEvents();
      QCOMPARE(errors.messages().size(), 1);
      MaskedEdit* refused = c.inYear ? form.Year : form.Hours;
      QVERIFY(refused->hasFocus());
      QCOMPARE(refused->cursorPosition(), c.caret);
    }
  }

  // Enter in either field is "Ввод", the keypad's Enter too (Tab keeps its order).
  void enterInAFieldPressesTheButton() {
    const struct {
      bool inYear;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } kCases[] = {
        {true, Qt::Key_Return, Qt::NoModifier},
        {false, Qt::Key_Return, Qt::NoModifier},
        {true, Qt::Key_Enter, Qt::KeypadModifier},
        {false, Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      QSignalSpy entered(&form, &TForm1::birthEntered);
      retype(form.Year, QStringLiteral("06082008"));
      retype(form.Hours, QStringLiteral("1230"));
      MaskedEdit* field = c.inYear ? form.Year : form.Hours;
      field->setFocus(Qt::TabFocusReason);
      QTest::keyClick(field, c.key, c.modifiers);
      QVERIFY(errors.messages().isEmpty());
      QCOMPARE(entered.size(), 1);
      QCOMPARE(entered[0][0].value<Birth>().date.days(), 39666.0);
    }
  }

  // Ctrl+K brings up "Картотека" from here as the chart window's button does.
  void ctrlKOpensTheCardFile() {
    const QString file = QDir(dir_.path()).filePath(QStringLiteral("cards.sqlite"));
    StartedWindows app;
    QVERIFY(app.ok());
    fmMain->setCardFileUrl(QStringLiteral("sqlite:") + file);
    QTest::keyClick(Form1->Year, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(app.errors().messages().isEmpty());
    QVERIFY(fmMain->cardFileWindow() != nullptr);
    QVERIFY(fmMain->cardFileWindow()->isVisible());
    QVERIFY(!fmMain->isVisible());
  }

  // ... and from the chart window, wherever its focus is.
  void ctrlKOpensTheCardFileFromTheChartWindow() {
    const QString file = QDir(dir_.path()).filePath(QStringLiteral("cards.sqlite"));
    StartedWindows app;
    QVERIFY(app.ok());
    fmMain->setCardFileUrl(QStringLiteral("sqlite:") + file);
    retype(Form1->Year, QStringLiteral("06082008"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr && focused->window() == fmMain);
    QTest::keyClick(focused, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(app.errors().messages().isEmpty());
    QVERIFY(fmMain->cardFileWindow() != nullptr);
    QVERIFY(fmMain->cardFileWindow()->isVisible());
  }

  void badTimeKeepsTheShownChartUntilTheNextActivation() {
    StartedWindows app;
    QVERIFY(app.ok());
    retype(Form1->Year, QStringLiteral("06082008"));
    retype(Form1->Hours, QStringLiteral("1230"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(activate(Form1));
    retype(Form1->Year, QStringLiteral("01012000"));  // a year of the Dragon
    retype(Form1->Hours, QStringLiteral("2400"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(app.errors().messages().size(), 1);
    // Until it is activated the chart window shows 2008's chart; then it
    // charts the new date with the time that was entered before.
    QCOMPARE(fmMain->Edit2->text(), QStringLiteral("Крыса"));
    QVERIFY(activate(fmMain));
    QCOMPARE(fmMain->BirthDate, *parseDate("01.01.2000"));
    QVERIFY(fmMain->Edit2->text() != QStringLiteral("Крыса"));
    QCOMPARE(fmMain->Edit9->text(), QStringLiteral("Лошадь"));
  }

  void halfFilledFieldStopsEnterWithOneMessage() {
    StartedWindows app;
    QVERIFY(app.ok());
    retype(Form1->Hours, QStringLiteral("12"));
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(
        app.errors().messages(),
        QStringList{QStringLiteral("Invalid input value.  Use escape key to abandon changes.")});
    QVERIFY(!fmMain->isVisible());
    QVERIFY(Form1->Hours->hasFocus());
  }

  void f1ExplainsTheFieldsWhereHelpIsGiven() {
    StartedWindows app;
    QVERIFY(app.ok());
    Form1->Button1->setFocus();
    QTest::keyClick(Form1->Button1, Qt::Key_F1);
    QVERIFY(Form1->helpWindow() == nullptr || !Form1->helpWindow()->isVisible());
    Form1->Hours->setFocus();
    QTest::keyClick(Form1->Hours, Qt::Key_F1);
    QVERIFY(Form1->helpWindow() != nullptr && Form1->helpWindow()->isVisible());
    const QString help = Form1->helpWindow()->text();
    QVERIFY(help.contains(QStringLiteral("двухчасовых промежутков")));
    QVERIFY(help.contains(QStringLiteral("Ввод не обязателен")));
  }

  void closingTheChartWindowOnlyHidesIt() {
    StartedWindows app;
    QVERIFY(app.ok());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(fmMain->isVisible());
    bool quit = false;
    // The connection ends with this test: the application outlives `quit`, and
    // a later test's last window would otherwise write into a dead stack slot.
    const QObject scope;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &scope, [&] { quit = true; });
    fmMain->close();
    QCoreApplication::sendPostedEvents();
    QVERIFY(!fmMain->isVisible());
    QVERIFY(Form1->isVisible());
    QVERIFY(!quit);
    QVERIFY(fmMain->isEnabled());
  }

  void closingTheBirthWindowEndsTheProgram() {
    StartedWindows app;
    QVERIFY(app.ok());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);  // the chart window is open too
    QTimer::singleShot(0, [] { Form1->close(); });
    QTimer watchdog;  // ends the loop if closing does not
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
  }
};

ZENTARILE_GUI_TEST(BirthWindowTest)

}  // namespace
}  // namespace zentarile::gui

#include "BirthWindowTest.moc"
