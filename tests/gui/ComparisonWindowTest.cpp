// The comparison window: its fields, its picture, "Печать" and "Экспорт".
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTest.h"
#include "gui/ComparisonWindow.h"
#include "gui/ErrorDisplay.h"
#include "gui/SheetDialogs.h"
#include "zone/BirthRoad.h"

namespace zentarile::gui {
namespace {

using Column = ComparisonWindow::Column;

// Both results are dereferenced unchecked, so the date, time and zone passed must be ones that
// read cleanly and yield a chart. An empty zone means no place of birth is given.
ComparedBirth person(const char* name, const char* date, const char* time, const char* zone = "") {
  return {QString::fromUtf8(name), *zone::drawUpBirth(*readTypedBirth(date, time, zone)).chart};
}

// The "-" sends pdftotext's output to stdout. Line breaks and runs of spaces become single spaces,
// so a search doesn't depend on how the page wraps. If the tool can't run, the result is empty and
// the callers' contains() checks fail.
QString pdfText(const QString& file) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput()).replace('\n', ' ').simplified();
}

// A file that can't be opened gives an empty array, so a startsWith() check on it fails like one
// on wrong content.
QByteArray head(const QString& file, int bytes) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

// Qt Test runs each private slot as a test of its own, and each builds its own window. Q_OBJECT in
// a .cpp needs the .moc include at the end of the file.
class ComparisonWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsBothPeopleAndEveryRelation() {
    ComparisonWindow window;
    QVERIFY(!window.PrintButton->isEnabled());  // nothing to print yet
    window.setPeople(person("Анна", "06.08.2008", "12:30"), person("Борис", "15.03.1985", "09:05"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.PersonA->text(), QStringLiteral("A: Анна 06.08.2008 12:30"));
    QCOMPARE(window.PersonB->text(), QStringLiteral("B: Борис 15.03.1985 09:05"));
    // A place of birth and its summer time, as the chart window and the sheet say them.
    window.setPeople(person("Анна", "29.09.1985", "02:30", "Europe/Moscow"),
                     person("Борис", "15.03.1985", "09:05"));
    // The line keeps the time as typed, 02:30, and adds the note: one hour of summer time off
    // gives 01:30, the time reckoned with.
    QCOMPARE(window.PersonA->text(),
             QStringLiteral("A: Анна 29.09.1985 02:30, Europe/Moscow; Летнее время: −1 ч, расчёт "
                            "по 01:30"));
    // The sheet holds the note apart from the name, date and place that the window joins to it in
    // one line.
    QCOMPARE(window.sheet()->birthA.note, QStringLiteral("Летнее время: −1 ч, расчёт по 01:30"));
    // Back to the first pair, since the rows below hold for A born on 06.08.2008 at 12:30.
    window.setPeople(person("Анна", "06.08.2008", "12:30"), person("Борис", "15.03.1985", "09:05"));
    const struct {
      FieldId sign;
      const char* a;
      const char* b;
      const char* ab;
      const char* ba;
    } kRows[] = {
        {FieldId::Year, "Крыса", "Бык", "Шут+", "Шут-"},
        {FieldId::Month, "Дракон", "Кабан", "Вектор", "Вн.Вектор"},
        {FieldId::Day, "Обезъяна", "Петух", "Шут+", "Шут-"},
        {FieldId::Hour, "Лошадь", "Обезъяна", "Рыцарь+", "Рыцарь-"},
    };
    // The two directions differ in every row, for example "Шут+" from A to B and "Шут-" from B to
    // A for the year, so swapped columns would fail.
    for (const auto& r : kRows) {
      QCOMPARE(window.cell(r.sign, Column::A)->text(), QString::fromUtf8(r.a));
      QCOMPARE(window.cell(r.sign, Column::B)->text(), QString::fromUtf8(r.b));
      QCOMPARE(window.cell(r.sign, Column::AtoB)->text(), QString::fromUtf8(r.ab));
      QCOMPARE(window.cell(r.sign, Column::BtoA)->text(), QString::fromUtf8(r.ba));
    }
    QVERIFY(window.PrintButton->isEnabled());
    QCOMPARE(window.PrintButton->text(), QStringLiteral("Печать"));
    QCOMPARE(window.ExportButton->text(), QStringLiteral("Экспорт"));
  }

  void fieldsCanBeCopiedButNotChanged() {
    ComparisonWindow window;
    window.setPeople(person("", "06.08.2008", "12:30"), person("", "06.08.2008", "00:00"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QLineEdit* hour = window.cell(FieldId::Hour, Column::AtoB);
    QCOMPARE(hour->text(), QStringLiteral("Не определен"));  // B's hour is undetermined
    hour->setFocus();
    // Copying comes before typing, while the whole text is selected. In a field that took input,
    // "xyz" would replace the selection and Backspace would leave "xy".
    QTest::keyClick(hour, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(hour, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClicks(hour, "xyz");
    QTest::keyClick(hour, Qt::Key_Backspace);
    QCOMPARE(hour->text(), QStringLiteral("Не определен"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Не определен"));
    // No name: the person's line is the birth data alone; no time was typed.
    QCOMPARE(window.PersonB->text(), QStringLiteral("B: 06.08.2008 время не указано"));
  }

  void pictureFollowsThePeople() {
    ComparisonWindow window;
    window.setPeople(person("", "06.08.2008", "12:30"), person("", "15.03.1985", "09:05"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage first = window.Picture->grab().toImage();
    // A stays the same, so a different picture can only come from the new B.
    window.setPeople(person("", "06.08.2008", "12:30"), person("", "31.10.1582", "13:00"));
    QVERIFY(window.Picture->grab().toImage() != first);
    QCOMPARE(window.cell(FieldId::Day, Column::B)->text(), QStringLiteral("изъят"));
  }

  void exportWritesTheSheetWhereTheUserSays() {
    QTemporaryDir dir;
    ComparisonWindow window;
    window.setPeople(person("Анна", "06.08.2008", "12:30"), person("Борис", "15.03.1985", "09:05"));
    {
      DialogAnswers answers;  // no answer preset: the dialog is cancelled
      QTest::mouseClick(window.ExportButton, Qt::LeftButton);
      QCOMPARE(answers.saveAsked, 1);
      QVERIFY(answers.pngOffered);  // one page: PNG too
    }
    QVERIFY(QDir(dir.path()).isEmpty());
    {
      DialogAnswers answers;
      // The name is given without a suffix, yet the file is read back as pair.pdf: the chosen
      // format supplies the ending.
      answers.save = DialogAnswers::SaveAnswer{dir.filePath("pair"), sheet::SheetFormat::Pdf};
      QTest::mouseClick(window.ExportButton, Qt::LeftButton);
    }
    const QString text = pdfText(dir.filePath("pair.pdf"));
    for (const char* expected : {"Анна", "Борис", "15.03.1985", "Вн.Вектор", "Рыцарь-"})
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    DialogAnswers answers;
    answers.save = DialogAnswers::SaveAnswer{dir.filePath("pair"), sheet::SheetFormat::Png};
    QTest::mouseClick(window.ExportButton, Qt::LeftButton);
    // For a missing or unreadable image size() is invalid, so this also proves that pair.png was
    // written.
    QCOMPARE(QImageReader(dir.filePath("pair.png")).size(), QSize(1240, 1754));
  }

  void exportFailureIsShownNamingTheFile() {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain");
    // Opening for writing creates an empty file, and the temporary QFile closes it at once. A path
    // below a plain file can't be created, so the export has to fail.
    QFile(plain).open(QIODevice::WriteOnly);
    // Must exist before the click: it records the message that would otherwise open a modal box
    // and hold up the test.
    ErrorCapture errors;
    ComparisonWindow window;
    window.setPeople(person("Анна", "06.08.2008", "12:30"), person("Борис", "15.03.1985", "09:05"));
    DialogAnswers answers;
    answers.save = DialogAnswers::SaveAnswer{plain + "/pair.pdf", sheet::SheetFormat::Pdf};
    QTest::mouseClick(window.ExportButton, Qt::LeftButton);
    QCOMPARE(errors.messages().size(), 1);
    // Only the start is compared; the reason after the colon is left open. The name already ends
    // in .pdf and gets no second suffix.
    QVERIFY(errors.messages().front().startsWith("cannot write '" + plain + "/pair.pdf': "));
  }

  void printPrintsOnThePrinterChosen() {
    QTemporaryDir dir;
    ComparisonWindow window;
    window.setPeople(person("Анна", "06.08.2008", "12:30"), person("Борис", "15.03.1985", "09:05"));
    {
      DialogAnswers answers;  // cancelled: nothing printed
      QTest::mouseClick(window.PrintButton, Qt::LeftButton);
      QCOMPARE(answers.printAsked, 1);
    }
    QVERIFY(QDir(dir.path()).isEmpty());
    DialogAnswers answers;
    // Printing goes to a PDF file, so the test can read back what was printed.
    answers.printTo = dir.filePath("printed.pdf");
    QTest::mouseClick(window.PrintButton, Qt::LeftButton);
    // Five bytes are exactly the length of "%PDF-", the signature a PDF file begins with.
    QVERIFY(head(dir.filePath("printed.pdf"), 5).startsWith("%PDF-"));
    QVERIFY(pdfText(dir.filePath("printed.pdf")).contains(QStringLiteral("Борис")));
  }
};

ZENTARILE_GUI_TEST(ComparisonWindowTest)

}  // namespace
}  // namespace zentarile::gui

#include "ComparisonWindowTest.moc"
