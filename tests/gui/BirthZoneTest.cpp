// The place of birth: the picker in the birth-data window and the summer-time
// note in the chart window's line above the picture.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "GuiTest.h"
#include "gui/ErrorDisplay.h"
#include "gui/MaskedEdit.h"
#include "gui/PlacePicker.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "store/NatalCard.h"

namespace zentarile::gui {
namespace {

void enterWithZone(const QString& date, const QString& time, const QString& zone) {
  Form1->setBirthZone(zone);
  enter(date, time);
}

class BirthZoneTest : public QObject {
  Q_OBJECT

 private slots:
  void pickerSitsBelowTheDesignedControlsEmptyByDefault() {
    StartedWindows app;
    QVERIFY(app.ok());
    QVERIFY(Form1->BirthZone->isVisible());
    QCOMPARE(Form1->BirthZone->currentText(), QString());
    QCOMPARE(Form1->birthZone(), QString());
    QCOMPARE(Form1->BirthZoneLabel->buddy(), Form1->BirthZone);
    QVERIFY(Form1->BirthZoneLabel->width() >= Form1->BirthZoneLabel->sizeHint().width());
    for (QWidget* w :
         {static_cast<QWidget*>(Form1->BirthZone), static_cast<QWidget*>(Form1->BirthZoneLabel)}) {
      QVERIFY(Form1->rect().contains(w->geometry()));
      QVERIFY(w->geometry().top() > Form1->Memo2->geometry().bottom());
    }
    // Tab reaches it after the time, the last of the designed fields.
    Form1->Hours->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(Form1->BirthZone->isAncestorOf(QApplication::focusWidget()) ||
            QApplication::focusWidget() == Form1->BirthZone);
  }

  void pickerShowsEachZoneWithItsCountryAndFiltersAsTyped() {
    StartedWindows app;
    QVERIFY(app.ok());
    Form1->BirthZone->ensureListed();
    const int moscow = Form1->BirthZone->findData(QStringLiteral("Europe/Moscow"));
    QVERIFY(moscow > 0);
    QCOMPARE(Form1->BirthZone->itemText(moscow), QStringLiteral("Europe/Moscow — Москва, Россия"));

    const struct {
      QString typed;
      QString mustList;  // an entry the search must show
    } kCases[] = {
        {QStringLiteral("Росс"), QStringLiteral("Europe/Moscow — Москва, Россия")},    // by country
        {QStringLiteral("моск"), QStringLiteral("Europe/Moscow — Москва, Россия")},    // by city
        {QStringLiteral("Moscow"), QStringLiteral("Europe/Moscow — Москва, Россия")},  // in English
        {QStringLiteral("new_y"), QStringLiteral("America/New_York — Нью-Йорк, Соединенные Штаты")},
        {QStringLiteral("KYIV"), QStringLiteral("Europe/Kyiv — Киев, Украина")},  // any case
        {QStringLiteral("Киёв"), QStringLiteral("Europe/Kyiv — Киев, Украина")},  // ё as е
    };
    for (const auto& c : kCases)
      QVERIFY2(Form1->BirthZone->matchesOf(c.typed).contains(c.mustList), qPrintable(c.typed));
    // Typed as a person types: the list of what it finds opens under the box.
    Form1->BirthZone->setFocus();
    // Key by key, as a Russian keyboard sends them (keyClicks takes ASCII only).
    for (const QChar c : QStringLiteral("моск"))
      QTest::sendKeyEvent(QTest::Click, Form1->BirthZone->lineEdit(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    QTRY_VERIFY(Form1->BirthZone->completer()->popup()->isVisible());
    QCOMPARE(Form1->BirthZone->completer()->popup()->model()->index(0, 0).data().toString(),
             QStringLiteral("Europe/Moscow — Москва, Россия"));
    QTest::keyClick(Form1->BirthZone->completer()->popup(), Qt::Key_Escape);
    // A city alone names its zone when it names one.
    Form1->BirthZone->setEditText(QStringLiteral("Москва"));
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    // Any letter case: the database's spelling.
    Form1->BirthZone->setEditText(QStringLiteral("europe/moscow"));
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    // A picked entry and a typed id name the same zone.
    Form1->BirthZone->setCurrentIndex(moscow);
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    Form1->BirthZone->setEditText(QStringLiteral(" Europe/Moscow "));
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));

    // Enter in the box presses "Ввод", as in the date and time fields.
    QSignalSpy entered(Form1, &TForm1::birthEntered);
    Form1->BirthZone->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered[0][1].toString(), QStringLiteral("Europe/Moscow"));
  }

  // "Ввод" with a place of birth: the chart of the time less its summer time,
  // and the line above the picture says so.
  void chartWindowSaysWhatSummerTimeWasTakenOff() {
    const struct {
      QString date, time, zone;
      QString note;  // in the line above the picture; empty: none
      QString hour;  // the chart's hour sign
    } kCases[] = {
        {QStringLiteral("01071985"), QStringLiteral("1230"), QStringLiteral("Europe/Moscow"),
         QStringLiteral("Летнее время: −1 ч, расчёт по 11:30"), QStringLiteral("Коза")},
        // Year-round standard time since 2011: nothing taken off.
        {QStringLiteral("01072012"),
         QStringLiteral("1230"),
         QStringLiteral("Europe/Moscow"),
         {},
         QStringLiteral("Лошадь")},
        // Britain's double summer time in the war.
        {QStringLiteral("01061941"), QStringLiteral("1230"), QStringLiteral("Europe/London"),
         QStringLiteral("Летнее время: −2 ч, расчёт по 10:30"), QStringLiteral("Коза")},
        {QStringLiteral("01071985"),
         QStringLiteral("1230"),
         {},
         {},
         QStringLiteral("Лошадь")},  // no place: as typed
    };
    for (const auto& c : kCases) {
      StartedWindows app;
      QVERIFY(app.ok());
      ErrorCapture errors;
      enterWithZone(c.date, c.time, c.zone);
      QVERIFY(QTest::qWaitForWindowActive(fmMain));
      QCOMPARE(errors.messages(), QStringList());
      const QString line = fmMain->ShownBirth->text();
      // The birth as typed comes first, as before.
      QVERIFY2(line.startsWith(c.date.left(2) + u'.' + c.date.mid(2, 2) + u'.' + c.date.mid(4)),
               qPrintable(line));
      QVERIFY2(
          c.note.isEmpty() ? !line.contains(QStringLiteral("Летнее время")) : line.contains(c.note),
          qPrintable(line));
      QCOMPARE(fmMain->cardHour, c.hour);
      QCOMPARE(fmMain->BirthZone, c.zone);
      // The card keeps the clock reading and the place.
      const store::NatalCard card = fmMain->card();
      QCOMPARE(card.birthZone, c.zone);
      QCOMPARE(card.birthTime, c.time.left(2) + u':' + c.time.mid(2));
    }
  }

  void repeatedHourShowsTheFirstTimeAndSaysSo() {
    StartedWindows app;
    QVERIFY(app.ok());
    enterWithZone(QStringLiteral("29091985"), QStringLiteral("0230"),
                  QStringLiteral("Europe/Moscow"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(fmMain->ShownBirth->text().contains(
        QStringLiteral("Летнее время: −1 ч, расчёт по 01:30    Это время было дважды: показан "
                       "первый раз")));
    QCOMPARE(fmMain->cardHour, QStringLiteral("Крыса"));  // 01:30
  }

  // A time the clocks skipped, or a place that is no zone, is refused where
  // it was typed, like a date that does not exist: no chart.
  void skippedHourAndUnknownZoneAreInputErrors() {
    const struct {
      QString date, time, zone;
      QString message;
      const char* focus;  // where the caret goes to correct it
    } kCases[] = {
        {QStringLiteral("27032005"), QStringLiteral("0330"), QStringLiteral("Europe/Kiev"),
         QStringLiteral(
             "Времени 03:30 27.03.2005 в Europe/Kiev не было: часы перевели с 03:00 на 04:00."),
         "Hours"},
        {QStringLiteral("01071985"), QStringLiteral("1230"), QStringLiteral("Mars/Olympus"),
         QStringLiteral("Часовой пояс «Mars/Olympus» неизвестен."), "BirthZone"},
        // A city's English name is no zone id: refused, the id suggested.
        {QStringLiteral("01071985"), QStringLiteral("1230"), QStringLiteral("Moscow"),
         QStringLiteral("Часовой пояс «Moscow» неизвестен (может быть, «Europe/Moscow»)"),
         "BirthZone"},
        // A POSIX rule, which Qt alone would take for a zone.
        {QStringLiteral("01071985"), QStringLiteral("1230"), QStringLiteral("<+03>-3"),
         QStringLiteral("Часовой пояс «<+03>-3» неизвестен."), "BirthZone"},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      QSignalSpy entered(&form, &TForm1::birthEntered);
      retype(form.Year, c.date);
      retype(form.Hours, c.time);
      form.setBirthZone(c.zone);
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QCOMPARE(errors.messages(), QStringList{c.message});
      QCOMPARE(entered.size(), 0);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused != nullptr);
      const QWidget* owner = qobject_cast<QLineEdit*>(focused) && focused->parentWidget() &&
                                     qobject_cast<QComboBox*>(focused->parentWidget())
                                 ? focused->parentWidget()
                                 : focused;
      QCOMPARE(owner->objectName(), QString::fromLatin1(c.focus));
    }
  }

  // A card reopened from the card file brings its place back into the
  // birth-data window, and its chart is computed with it again.
  void reopenedCardBringsItsPlaceBack() {
    StartedWindows app;
    QVERIFY(app.ok());
    store::NatalCard card =
        store::cardFromChart({}, *DateValue::fromCivil(1985, 7, 1), *DateValue::fromTime(12, 30));
    card.birthZone = QStringLiteral("Europe/Moscow");
    QSignalSpy reopened(fmMain, &TfmMain::reopenBirth);
    emit fmMain->reopenBirth(store::displayBirthDate(card), card.birthTime, card.birthZone);
    QCOMPARE(Form1->birthZone(), QStringLiteral("Europe/Moscow"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(fmMain->BirthZone, QStringLiteral("Europe/Moscow"));
    QCOMPARE(fmMain->cardHour, QStringLiteral("Коза"));
    // A card without a place empties the list again.
    emit fmMain->reopenBirth(QStringLiteral("01.07.1985"), QStringLiteral("12:30"), QString());
    QCOMPARE(Form1->birthZone(), QString());
    QCOMPARE(fmMain->cardHour, QStringLiteral("Лошадь"));
  }
};

ZENTARILE_GUI_TEST(BirthZoneTest)

}  // namespace
}  // namespace zentarile::gui

#include "BirthZoneTest.moc"
