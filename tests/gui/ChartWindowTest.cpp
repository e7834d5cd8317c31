#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "GuiTest.h"
#include "core/DateValue.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

// Edit1 to Edit11 for 06.08.2008 at 12:30.
const QStringList kWorkedExample = {
    QStringLiteral("Обезъяна"),    QStringLiteral("Крыса"),       QStringLiteral("Лев"),
    QStringLiteral("Дракон"),      QStringLiteral("Профессор+4"), QStringLiteral("Вектор"),
    QStringLiteral("Профессор+4"), QStringLiteral("Рыцарь+"),     QStringLiteral("Лошадь"),
    QStringLiteral("Рыцарь-"),     QStringLiteral("Вектор"),
};

// The same date with the hour undetermined.
const QStringList kUndeterminedHour = {
    QStringLiteral("Обезъяна"),     QStringLiteral("Крыса"),         QStringLiteral("Лев"),
    QStringLiteral("Дракон"),       QStringLiteral("Профессор+4"),   QStringLiteral("Вектор"),
    QStringLiteral("Профессор+4"),  QStringLiteral("Не определено"), QStringLiteral("Не определен"),
    QStringLiteral("Не определен"), QStringLiteral("Не определен"),
};

QStringList editTexts() {
  QStringList texts;
  for (const QLineEdit* e : fmMain->edits()) texts.append(e->text());
  return texts;
}

// Types the birth data into Form1 and presses "Ввод".
void enter(const QString& date, const QString& time) {
  retype(Form1->Year, date);
  retype(Form1->Hours, time);
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void enterShowsTheChart() {
    const struct {
      const char16_t* date;
      const char16_t* time;
      const QStringList& edits;
      const char16_t* hour;
    } kCases[] = {
        {u"06082008", u"1230", kWorkedExample, u"Лошадь"},
        {u"06082008", u"0000", kUndeterminedHour, u"Не определен"},
        {u"06082008", u"1400", kUndeterminedHour, u"Не определен"},  // any whole even hour
    };
    for (const auto& c : kCases) {
      StartedWindows app;
      QVERIFY(app.ok());
      enter(QString::fromUtf16(c.date), QString::fromUtf16(c.time));
      QVERIFY(QTest::qWaitForWindowActive(fmMain));
      QCOMPARE(editTexts(), c.edits);
      QCOMPARE(fmMain->cardHour, QString::fromUtf16(c.hour));
    }
  }

  void cardMembersKeepTheChart() {
    StartedWindows app;
    QVERIFY(app.ok());
    fmMain->cardName = QStringLiteral("Иван");
    fmMain->cardComment = QStringLiteral("заметка");
    fmMain->cardOwner = true;
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    const struct {
      const QString& member;
      const char16_t* text;
    } kCases[] = {
        {fmMain->cardYear, u"Крыса"},
        {fmMain->cardMonth, u"Дракон"},
        {fmMain->cardDay, u"9"},
        {fmMain->cardHour, u"Лошадь"},
        {fmMain->cardAvers, u"Профессор+4"},
        {fmMain->cardRevers, u"Вектор"},
        {fmMain->cardStressR, u"Профессор+4"},
        {fmMain->cardPosition, u"Рыцарь+"},
        {fmMain->cardZodiak, u"Лев"},
        {fmMain->cardAccept, u"Вектор"},
        {fmMain->cardAltEgo, u"Рыцарь-"},
        // Never written by the chart: they keep what they held.
        {fmMain->cardName, u"Иван"},
        {fmMain->cardFamilyName, u""},
        {fmMain->cardComment, u"заметка"},
    };
    for (const auto& c : kCases) QCOMPARE(c.member, QString::fromUtf16(c.text));
    QVERIFY(fmMain->cardOwner);
  }

  void captionsAndEditsStandAsDesigned() {
    StartedWindows app;
    QVERIFY(app.ok());
    const struct {
      const char* label;
      const char16_t* caption;
      const char* edit;
      int editLeft;
      int editTop;
    } kCases[] = {
        {"Label3", u"Год ", "Edit2", 152, 24},  // trailing space kept
        {"Label6", u"Месяц ", "Edit4", 152, 56},
        {"Label5", u"Зодиак", "Edit3", 152, 104},
        {"Label2", u"День :", "Edit1", 152, 144},
        {"Label12", u"Час", "Edit9", 152, 184},
        {"Label7", u"Аверс", "Edit5", 488, 136},
        {"Label1", u"Синхрон", "Edit10", 488, 184},
        {"Label4", u"Акцепт", "Edit11", 488, 232},
        {"Label8", u"Реверс", "Edit6", 200, 312},
        {"Label10", u"C\u0442рес-реактивность", "Edit7", 200, 352},  // a Latin C first
        {"Label11", u"Позиционирование", "Edit8", 200, 392},
        {"Label13", u"Ваши роли в социуме", nullptr, 0, 0},
        {"Label9", u"Ваши личностные роли", nullptr, 0, 0},
    };
    const DesignScale scale = fmMain->designScale();
    for (const auto& c : kCases) {
      const auto* label = fmMain->findChild<QLabel*>(QString::fromLatin1(c.label));
      QVERIFY2(label != nullptr, c.label);
      QCOMPARE(label->text(), QString::fromUtf16(c.caption));
      QVERIFY2(label->width() >= label->sizeHint().width(), c.label);
      if (c.edit == nullptr) continue;
      const auto* edit = fmMain->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
      QCOMPARE(edit->geometry(), scale.rect({c.editLeft, c.editTop, 153, 24}));
      QVERIFY2(!edit->geometry().intersects(label->geometry()), c.label);
    }
    QCOMPARE(fmMain->Label10->text().front(), QChar(u'C'));
    QVERIFY(fmMain->Edit1->isReadOnly());
    for (int i = 1; i < 11; ++i) QVERIFY(!fmMain->edits()[i]->isReadOnly());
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

  void comingBackFromTheBirthWindowRecomputes() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    fmMain->Edit5->setText(QStringLiteral("typed"));
    QVERIFY(activate(Form1));
    QVERIFY(activate(fmMain));
    QCOMPARE(editTexts(), kWorkedExample);  // the same chart, typed text replaced
    // Each return computes from the members as they are now.
    fmMain->BirthDate = *DateValue::fromCivil(2000, 1, 1);  // a year of the Dragon
    QVERIFY(activate(Form1));
    QVERIFY(activate(fmMain));
    QCOMPARE(fmMain->Edit2->text(), QStringLiteral("Дракон"));
  }

  void otherActivationsDoNotRecompute() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    fmMain->Edit5->setText(QStringLiteral("typed"));
    // Offscreen has no other program to switch to: a window that is not the
    // birth-data window stands in for it, and so does the activation event
    // arriving on its own, as when the whole program is switched back to.
    QWidget elsewhere;
    elsewhere.show();
    QVERIFY(activate(&elsewhere));
    QVERIFY(activate(fmMain));
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(fmMain, &activation);
    QCOMPARE(fmMain->Edit5->text(), QStringLiteral("typed"));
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
    QCOMPARE(editTexts(), kUndeterminedHour);
  }

  void enterWhileOpenBringsTheNewChartToTheFront() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(activate(Form1));
    enter(QStringLiteral("06082008"), QStringLiteral("1400"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(editTexts(), kUndeterminedHour);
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

}  // namespace

std::unique_ptr<QObject> makeChartWindowTest() {
  return std::make_unique<ChartWindowTest>();
}

}  // namespace zentarile::gui

#include "ChartWindowTest.moc"
