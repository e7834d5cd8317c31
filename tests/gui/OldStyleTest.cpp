// Old-style dates in the windows: the check box beside the place of birth,
// the line above the picture, "Как получено" and a card reopened.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "GuiTest.h"
#include "core/BirthChart.h"
#include "gui/ErrorDisplay.h"
#include "gui/ExplanationWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/PlacePicker.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "store/NatalCard.h"

namespace zentarile::gui {
namespace {

// The chart of a new-style date typed without the mark.
Chart chartOf(const char* date, const char* time) {
  const TypedBirth typed = *readTypedBirth(date, time);
  return drawUpBirth(typed, noZoneReading(typed), {0, false}).chart;
}

class OldStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void checkBoxSitsBesideThePlaceOfBirthUncheckedByDefault() {
    StartedWindows app;
    QVERIFY(app.ok());
    QCheckBox* box = Form1->OldStyle;
    QVERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    QCOMPARE(box->text(), QStringLiteral("По старому стилю (до 14.02.1918)"));
    // On the place of birth's row, right of it, whole and inside the window.
    QVERIFY(Form1->rect().contains(box->geometry()));
    QVERIFY2(box->width() >= box->sizeHint().width(),
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(box->sizeHint().width())));
    QVERIFY(box->geometry().left() > Form1->BirthZone->geometry().right());
    QVERIFY(box->geometry().center().y() >= Form1->BirthZone->geometry().top());
    QVERIFY(box->geometry().center().y() <= Form1->BirthZone->geometry().bottom());
    // Tab reaches it after the place of birth.
    Form1->BirthZone->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
  }

  // Typed as the document gives it, the box ticked: the chart is of the
  // new-style day, and every face says so.
  void oldStyleDateIsChartedOnItsNewStyleDay() {
    const struct {
      QString typed;
      const char* newStyle;  // the day the chart is of
      QString line;          // the start of the line above the picture
      QString heading;       // the first step of "Как получено"
    } kCases[] = {
        // Read as Julian by the chart itself: charted as typed, both dates stated.
        {QStringLiteral("12101582"), "12.10.1582",
         QStringLiteral("12.10.1582 ст. ст. = 22.10.1582"),
         QStringLiteral("Старый стиль: 12.10.1582 ст. ст. = 22.10.1582 (+10 дн.)")},
        // A day the chart calls removed unmarked, a real one here (Edit1 below).
        {QStringLiteral("21101582"), "31.10.1582",
         QStringLiteral("21.10.1582 ст. ст. = 31.10.1582"),
         QStringLiteral("Старый стиль: 21.10.1582 ст. ст. = 31.10.1582 (+10 дн.)")},
        {QStringLiteral("26051799"), "06.06.1799",
         QStringLiteral("26.05.1799 ст. ст. = 06.06.1799"),
         QStringLiteral("Старый стиль: 26.05.1799 ст. ст. = 06.06.1799 (+11 дн.)")},
        // A leap day only the old style has.
        {QStringLiteral("29021900"), "13.03.1900",
         QStringLiteral("29.02.1900 ст. ст. = 13.03.1900"),
         QStringLiteral("Старый стиль: 29.02.1900 ст. ст. = 13.03.1900 (+12 дн.)")},
    };
    for (const auto& c : kCases) {
      StartedWindows app;
      QVERIFY(app.ok());
      QTest::mouseClick(Form1->OldStyle, Qt::LeftButton);
      QVERIFY(Form1->OldStyle->isChecked());
      enter(c.typed, QStringLiteral("1230"));
      QVERIFY(QTest::qWaitForWindowActive(fmMain));
      QCOMPARE(app.errors().messages(), QStringList{});
      QCOMPARE(QString::fromStdString(formatDate(fmMain->BirthDate)),
               QString::fromLatin1(c.newStyle));
      QVERIFY(fmMain->BirthOldStyle.has_value());
      QVERIFY2(fmMain->ShownBirth->text().startsWith(c.line),
               qPrintable(fmMain->ShownBirth->text()));
      const Chart expected = chartOf(c.newStyle, "12:30");
      QCOMPARE(fmMain->cardDay, QString::fromUtf8(cardDayText(expected).data()));
      QCOMPARE(fmMain->Edit1->text(), QString::fromUtf8(expected.daySign.name().data()));
      QCOMPARE(fmMain->cardHour, QString::fromUtf8(expected.hourText.data()));
      QTest::mouseClick(fmMain->ExplainButton, Qt::LeftButton);
      ExplanationWindow* window = fmMain->explanationWindow();
      QVERIFY(window != nullptr && window->isVisible());
      QVERIFY2(window->text().trimmed().startsWith(c.heading), qPrintable(window->text()));
      // The card saved keeps the date as typed and the mark.
      const store::NatalCard card = fmMain->card();
      QVERIFY(card.oldStyle);
      QCOMPARE(store::displayBirthDate(card), c.line.left(10));
    }
  }

  void outOfRangeOrUnmarkedIsRefused() {
    const struct {
      QString typed;
      bool marked;
      QString message;
    } kCases[] = {
        // The new style had begun: the reason, and the caret on the year.
        {QStringLiteral("01021918"), true,
         QStringLiteral("старый стиль — с 05.10.1582 по 31.01.1918: новый стиль в России — с "
                        "14.02.1918.")},
        // Too early to need the mark: the reason names 1582, not 1918.
        {QStringLiteral("04101582"), true,
         QStringLiteral("старый стиль — с 05.10.1582: более ранняя дата не отмечается, карта и "
                        "так читает её по юлианскому календарю.")},
        // Unmarked, the date is the new style's, which has no 29.02.1900.
        {QStringLiteral("29021900"), false,
         QStringLiteral("'29.02.1900' is not a valid date and time.")},
    };
    for (const auto& c : kCases) {
      ErrorCapture errors;
      TForm1 form;
      form.show();
      QVERIFY(activate(&form));
      QSignalSpy entered(&form, &TForm1::birthEntered);
      form.OldStyle->setChecked(c.marked);
      retype(form.Year, c.typed);
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      QCOMPARE(errors.messages(), QStringList{c.message});
      QCOMPARE(entered.size(), 0);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Year));
    }
  }

  // Without the mark nothing changes: the date typed is the chart's.
  void unmarkedDateIsChartedAsTyped() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("26051799"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(QString::fromStdString(formatDate(fmMain->BirthDate)), QStringLiteral("26.05.1799"));
    QVERIFY(!fmMain->BirthOldStyle.has_value());
    QVERIFY(fmMain->ShownBirth->text().startsWith(QStringLiteral("26.05.1799 12:30")));
    QVERIFY(!fmMain->ShownBirth->text().contains(QStringLiteral("ст. ст.")));
  }

  // A card reopened from the card file ticks the box again.
  void reopenedCardBringsItsMarkBack() {
    StartedWindows app;
    QVERIFY(app.ok());
    const TypedBirth typed = *readTypedBirth("29.02.1900", "12:30", {}, DateStyle::Old);
    const store::NatalCard card =
        store::cardFromBirthChart(drawUpBirth(typed, noZoneReading(typed), {0, false}));
    QVERIFY(card.oldStyle);
    emit fmMain->reopenBirth(store::displayBirthDate(card), card.birthTime, card.birthZone,
                             card.oldStyle);
    QVERIFY(Form1->OldStyle->isChecked());
    QCOMPARE(Form1->Year->maskedText(), QStringLiteral("29.02.1900"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(QString::fromStdString(formatDate(fmMain->BirthDate)), QStringLiteral("13.03.1900"));
    QVERIFY(
        fmMain->ShownBirth->text().startsWith(QStringLiteral("29.02.1900 ст. ст. = 13.03.1900")));
    // A card of the new style unticks it.
    emit fmMain->reopenBirth(QStringLiteral("13.03.1900"), QStringLiteral("12:30"), QString(),
                             false);
    QVERIFY(!Form1->OldStyle->isChecked());
    QVERIFY(!fmMain->BirthOldStyle.has_value());
  }
};

ZENTARILE_GUI_TEST(OldStyleTest)

}  // namespace
}  // namespace zentarile::gui

#include "OldStyleTest.moc"
