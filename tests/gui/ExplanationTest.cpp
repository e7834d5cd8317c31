// "Как получено" and F1 on the chart window's result boxes: the steps shown
// are those of the chart the boxes show.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "GuiTest.h"
#include "core/Chart.h"
#include "core/ChartExplanation.h"
#include "core/DateValue.h"
#include "gui/ExplanationWindow.h"
#include "gui/HelpWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "gui/WindowText.h"

namespace zentarile::gui {
namespace {

constexpr char kNoCardFile[] = "sqlite:/nonexistent/never-opened.sqlite";

// The step core words for `field` of this birth, as the window must show it.
QString coreStep(const Birth& birth, FieldId field) {
  ChartTrace trace;
  computeChart(birth.date, birth.time, trace);
  for (const ExplanationStep& step : explainChart(trace)) {
    if (std::find(step.fields.begin(), step.fields.end(), field) == step.fields.end()) continue;
    QString text = fromUtf8(step.heading);
    for (const std::string& line : step.lines) text += QLatin1Char('\n') + fromUtf8(line);
    return text;
  }
  return {};
}

Birth birthOf(int year, unsigned month, unsigned day, unsigned hour, unsigned minute) {
  return {*DateValue::fromCivil(year, month, day), *DateValue::fromTime(hour, minute)};
}

class ExplanationTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OnEachResultBoxMarksItsStep() {
    const struct {
      Birth birth;
      const char16_t* says;  // in the step of the box that shows it
      int box;               // Edit1 is 0
    } kCases[] = {
        {birthOf(2008, 8, 6, 12, 30), u"строго между 12:00 и 14:00", 8},
        // Julian: every correction and the change.
        {birthOf(1, 1, 1, 0, 0), u"+12.", 0},
        // A removed day keeps its number for the roles.
        {birthOf(1582, 10, 31, 14, 0), u"вместо имени «изъят»; номер 9", 0},
        // The January rule, Кабан's boundary on the 15th.
        {birthOf(2007, 1, 14, 2, 1), u"до 15-го — знак прошлого года; 14 < 15", 1},
        // A zodiac boundary: 22 July is the later part.
        {birthOf(1985, 7, 22, 22, 0), u"Месяц 7 делится на 22-е число", 2},
        {birthOf(1985, 7, 22, 22, 0), u"ровно граница полос 20–22 и 22–24", 8},
        // No time given: the hour-based roles take their fixed texts.
        {birthOf(2008, 8, 6, 0, 0), u"Час не определен → «Не определено».", 7},
    };
    for (const auto& c : kCases) {
      TfmMain chart(QString::fromLatin1(kNoCardFile));
      chart.showBirth(c.birth);
      QVERIFY(QTest::qWaitForWindowActive(&chart));
      for (std::size_t i = 0; i < chart.edits().size(); ++i) {
        QLineEdit* box = chart.edits()[i];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_F1);
        ExplanationWindow* window = chart.explanationWindow();
        QVERIFY(window != nullptr && window->isVisible());
        const std::optional<FieldId> field = chart.fieldOfBox(box);
        QVERIFY(field.has_value());
        // The marked step is core's step of this box, and it names what the
        // box shows.
        QCOMPARE(window->markedText(), coreStep(c.birth, *field));
        QVERIFY2(window->markedText().section(QLatin1Char('\n'), 0, 0).contains(box->text()),
                 qPrintable(window->markedText()));
        if (static_cast<int>(i) == c.box)
          QVERIFY2(window->markedText().contains(QString::fromUtf16(c.says)),
                   qPrintable(window->markedText()));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(activate(&chart));
      }
    }
  }

  void buttonShowsEveryStepReadOnlyAndCopyable() {
    TfmMain chart(QString::fromLatin1(kNoCardFile));
    const Birth birth = birthOf(2008, 8, 6, 12, 30);
    chart.showBirth(birth);
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    QTest::mouseClick(chart.ExplainButton, Qt::LeftButton);
    ExplanationWindow* window = chart.explanationWindow();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->markedText(), QString());
    QCOMPARE(window->browser()->verticalScrollBar()->value(), 0);
    for (FieldId f : {FieldId::Day, FieldId::Year, FieldId::Zodiac, FieldId::Hour, FieldId::Revers,
                      FieldId::Accept}) {
      const QString heading = coreStep(birth, f).section(QLatin1Char('\n'), 0, 0);
      QVERIFY2(window->text().contains(heading), qPrintable(heading));
    }
    QVERIFY(window->browser()->isReadOnly());
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->browser()->setFocus();
    QTest::keyClick(window->browser(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->browser(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Реверс: Вектор")));
    // Typing changes nothing.
    const QString before = window->text();
    QTest::keyClicks(window->browser(), QStringLiteral("x"));
    QCOMPARE(window->text(), before);
  }

  void f1ElsewhereShowsEveryStepAndFollowsANewChart() {
    TfmMain chart(QString::fromLatin1(kNoCardFile));
    chart.showBirth(birthOf(2008, 8, 6, 12, 30));
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    chart.CompareButton->setFocus();
    QTest::keyClick(chart.CompareButton, Qt::Key_F1);
    ExplanationWindow* window = chart.explanationWindow();
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->markedText(), QString());
    // A new chart while the window is open: the steps are the new chart's.
    const Birth other = birthOf(2009, 1, 12, 14, 0);
    chart.showBirth(other);
    QVERIFY(
        window->text().contains(coreStep(other, FieldId::Year).section(QLatin1Char('\n'), 1, 1)));
    QVERIFY(!window->text().contains(QStringLiteral("Время 12:30")));
  }

  // The window and `zentarile-cli chart --explain` give the same words for
  // the same birth, step by step, the steps before the chart's own included.
  void theCommandLineExplainsInTheWindowsWords() {
    const struct {
      Birth birth;
      const char* zone;
      const char* why;
    } kCases[] = {
        {birthOf(1985, 9, 29, 2, 30), "Europe/Moscow", "summer time, a repeated hour"},
        {birthOf(1985, 7, 1, 1, 0), "Europe/Moscow", "summer time takes the time to midnight"},
        {birthOf(2008, 8, 6, 14, 0), "", "on a band boundary"},
        {birthOf(2008, 8, 6, 0, 0), "", "no time given"},
    };
    for (const auto& c : kCases) {
      TfmMain chart(QString::fromLatin1(kNoCardFile));
      chart.showBirth(c.birth, QString::fromLatin1(c.zone));
      chart.showExplanation();
      const QStringList shown =
          chart.explanationWindow()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QStringList args{QStringLiteral("chart"), QString::fromStdString(formatDate(c.birth.date)),
                       QString::fromStdString(formatTime(c.birth.time)),
                       QStringLiteral("--explain")};
      if (c.zone[0] != 0) args << QStringLiteral("--zone") << QString::fromLatin1(c.zone);
      QProcess cli;
      cli.start(QStringLiteral(ZENTARILE_CLI_PATH), args);
      QVERIFY(cli.waitForFinished(30000));
      QCOMPARE(cli.exitCode(), 0);
      QStringList printed;
      for (const QString& line :
           QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n')))
        printed << line.trimmed();
      // Every line the window shows, in the window's order, among the printed lines.
      qsizetype at = 0;
      for (const QString& line : shown) {
        at = printed.indexOf(line.trimmed(), at);
        QVERIFY2(at >= 0,
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(c.why), line)));
      }
      QVERIFY2(shown.size() > 11, c.why);
    }
  }

  // F1 in the birth-data window is still its help, never the explanation.
  void f1InTheBirthWindowStillShowsHelp() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(activate(Form1));
    Form1->Hours->setFocus();
    QTest::keyClick(Form1->Hours, Qt::Key_F1);
    QVERIFY(Form1->helpWindow() != nullptr && Form1->helpWindow()->isVisible());
    QVERIFY(fmMain->explanationWindow() == nullptr);
  }
};

ZENTARILE_GUI_TEST(ExplanationTest)

}  // namespace
}  // namespace zentarile::gui

#include "ExplanationTest.moc"
