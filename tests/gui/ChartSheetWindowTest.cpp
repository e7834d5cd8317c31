// The chart window's picture and its "Печать" and "Экспорт" buttons.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTest.h"
#include "gui/CardFileWindow.h"
#include "gui/ChartPictureView.h"
#include "gui/MaskedEdit.h"
#include "gui/SheetDialogs.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"
#include "store/CardStore.h"
#include "support/ChartCard.h"

namespace zentarile::gui {
namespace {

// Reads at most the given number of bytes from the start of the file. A file that can't be opened
// gives an empty array, so a startsWith check against a signature also fails when the export wrote
// nothing.
QByteArray head(const QString& file, int bytes) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

// The text of a PDF, as poppler's pdftotext reads it.
QString pdfText(const QString& file) {
  // The "-" argument sends the text to standard output, where it is read as UTF-8 so that Cyrillic
  // names compare correctly. If the tool doesn't start, the result is an empty string.
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  pdftotext.waitForFinished();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Saves a card of the given birth under the given name.
bool saveCard(store::CardStore& cards, int year, unsigned month, unsigned day, unsigned hour,
              const QString& name, const QString& familyName) {
  // Both optionals are dereferenced unchecked, so the caller must pass a real date and hour.
  // Minutes are fixed at zero: hour 13 gives a birth at 13:00.
  store::NatalCard card =
      test::chartCard(*DateValue::fromCivil(year, month, day), *DateValue::fromTime(hour, 0));
  card.name = name;
  card.familyName = familyName;
  return cards.append(card).ok();
}

// QtTest runs each private slot as a test of its own, and each one builds its own StartedWindows
// and checks ok() before it touches the shared fmMain pointer. Dialogs are answered by a
// DialogAnswers object that has to exist before the click that opens them. As Q_OBJECT stands in a
// .cpp file, the .moc include at the end has to follow this class.
class ChartSheetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void pictureShowsEachNewChart() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    ChartPictureView* picture = fmMain->Picture;
    QVERIFY(picture->isVisible());
    QVERIFY(picture->chart().has_value());
    QCOMPARE(picture->chart()->daySign.number(), 9);
    QCOMPARE(picture->chart()->hourSign->number(), 7);
    // The rendered pixels are kept, not just the chart, so that the last check proves the widget
    // was really repainted for the second birth and not merely given new data.
    const QImage worked = picture->grab().toImage();

    enter("06082008", "0000");  // the hour now undetermined
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QVERIFY(picture->chart()->hourUndetermined());
    QVERIFY(picture->grab().toImage() != worked);
  }

  void buttonsAndPictureStandClearOfEverythingElse() {
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    QCOMPARE(fmMain->PrintButton->text(), QStringLiteral("Печать"));
    QCOMPARE(fmMain->ExportButton->text(), QStringLiteral("Экспорт"));
    // geometry() is in the parent's coordinates, so comparing it with fmMain->rect() and with the
    // siblings below is only right while these three are direct children of fmMain.
    const QList<QWidget*> mine = {fmMain->PrintButton, fmMain->ExportButton, fmMain->Picture};
    for (QWidget* w : mine) {
      QVERIFY2(fmMain->rect().contains(w->geometry()), qPrintable(w->objectName()));
      // Deeper descendants are left out because their geometry is relative to another parent.
      // Hidden siblings are skipped, as they cover nothing on screen.
      for (QWidget* other : fmMain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || !other->isVisible()) continue;
        // Rectangles that merely touch pass: QRect::intersects needs at least one common pixel.
        QVERIFY2(!w->geometry().intersects(other->geometry()),
                 qPrintable(w->objectName() + " / " + other->objectName()));
      }
    }
  }

  void exportWritesTheTypeTheFilterChose() {
    QTemporaryDir dir;
    const struct {
      const char* typed;
      sheet::SheetFormat filter;
      const char* written;
      // The file's first bytes, which show its real type whatever its name says. The hex escape in
      // "\x89PNG" ends at the P, which is no hex digit, so that signature is four bytes long.
      const char* magic;
    } kCases[] = {
        {"karta", sheet::SheetFormat::Pdf, "karta.pdf", "%PDF-"},
        {"karta", sheet::SheetFormat::Png, "karta.png", "\x89PNG"},
        {"KARTA.PDF", sheet::SheetFormat::Pdf, "KARTA.PDF", "%PDF-"},  // its own suffix kept
        // A suffix typed names the type, whatever the filter.
        {"chart2.png", sheet::SheetFormat::Pdf, "chart2.png", "\x89PNG"},
        {"chart3.Pdf", sheet::SheetFormat::Png, "chart3.Pdf", "%PDF-"},
        {"karta.2008", sheet::SheetFormat::Png, "karta.2008.png", "\x89PNG"},  // no type's suffix
    };
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    for (const auto& c : kCases) {
      // New for each case, so the count compared with 1 below belongs to this click alone.
      DialogAnswers answers;
      answers.save = DialogAnswers::SaveAnswer{dir.filePath(c.typed), c.filter};
      QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
      QCOMPARE(answers.saveAsked, 1);
      QVERIFY(answers.pngOffered);
      // Five bytes cover the longer signature, "%PDF-"; for PNG the fifth byte is read but not
      // compared.
      QVERIFY2(head(dir.filePath(c.written), 5).startsWith(c.magic), c.written);
    }
    QVERIFY(app.errors().messages().isEmpty());
  }

  // A name typed for a type the sheet has not is written as the filter's
  // type only when the user says so.
  void exportAsksBeforeANameOfAnotherTypeGetsASuffix() {
    QTemporaryDir dir;
    const struct {
      const char* typed;
      bool answer;  // "Да" to the question, when it comes
      bool asked;
      // All cases write into one folder, so the names differ from row to row; a file left by one
      // case can't satisfy another.
      const char* written;  // nullptr: nothing written
    } kCases[] = {
        {"x.jpg", true, true, "x.jpg.pdf"},
        {"y.jpg", false, true, nullptr},  // "Нет": nothing written, the dialog is done
        {"z.DOCX", true, true, "z.DOCX.pdf"},
        // The end of a date or of a name is no type: no question.
        {"Анна 06.08.2008", false, false, "Анна 06.08.2008.pdf"},
        {"Иванова.Анна", false, false, "Иванова.Анна.pdf"},
        {"karta", false, false, "karta.pdf"},
    };
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    for (const auto& c : kCases) {
      // The error recorder lives as long as app, across all the cases. Without clearing it the
      // second row would find two questions instead of one. The confirm answer has to be set
      // before the click that may ask.
      app.errors().clear();
      app.errors().setConfirmAnswer(c.answer);
      DialogAnswers answers;
      answers.save = DialogAnswers::SaveAnswer{dir.filePath(QString::fromUtf8(c.typed)),
                                               sheet::SheetFormat::Pdf};
      QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
      QCOMPARE(app.errors().questions().size(), c.asked ? 1 : 0);
      if (c.asked) {
        // The question shows the suffix after the last dot in capitals: "x.jpg" gives "JPG" and
        // "z.DOCX" gives "DOCX". The refused case has no written name, so the name it would have
        // got is spelled out below.
        const QString suffix = QFileInfo(QString::fromUtf8(c.typed)).suffix().toUpper();
        QCOMPARE(app.errors().questions().front(),
                 QStringLiteral("Лист сохраняется только как PDF или PNG, не как «%1». Сохранить "
                                "его в «%2»?")
                     .arg(suffix, QString::fromUtf8(c.written ? c.written : "y.jpg.pdf")));
      }
      if (c.written)
        QVERIFY2(head(dir.filePath(QString::fromUtf8(c.written)), 5).startsWith("%PDF-"),
                 c.written);
      else
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("y.jpg.pdf"))));
      // Nothing may appear under the name exactly as typed, whether the suffix was added or the
      // user refused.
      QVERIFY(!QFileInfo::exists(dir.filePath(QString::fromUtf8(c.typed))));
    }
    QVERIFY(app.errors().messages().isEmpty());
  }

  // The next export proposes the folder of the last one.
  void exportRemembersTheLastFolder() {
    QTemporaryDir dir;
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    {
      // This object ends with the block, so the second export meets a fresh one with no answer
      // preset.
      DialogAnswers answers;
      answers.save =
          DialogAnswers::SaveAnswer{dir.filePath(QStringLiteral("karta")), sheet::SheetFormat::Pdf};
      QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
    }
    DialogAnswers answers;  // cancelled: only the proposal counts
    QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
    // The slash is part of the check: without it a sibling folder whose name merely begins with
    // this one's would pass too.
    QVERIFY2(answers.suggested.startsWith(dir.path() + QLatin1Char('/')),
             qPrintable(answers.suggested));
    QVERIFY(app.errors().messages().isEmpty());
  }

  // The proposed name keeps the whole date, and a name given without a
  // suffix gets the chosen type's, even when it ends in a date.
  void exportProposesTheWholeDate() {
    QTemporaryDir dir;
    StartedWindows app;
    QVERIFY(app.ok());
    // Digits are day, month, year: 13021920 is 13.02.1920.
    enter("13021920", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    const struct {
      sheet::SheetFormat filter;
      const char* written;
    } kCases[] = {
        {sheet::SheetFormat::Pdf, "Вирантная карта 13.02.1920.pdf"},
        {sheet::SheetFormat::Png, "Вирантная карта 13.02.1920.png"},
    };
    for (const auto& c : kCases) {
      DialogAnswers answers;
      // QFileInfo would call "1920" the suffix of this name. Were it replaced as one, the file
      // would be "Вирантная карта 13.02.pdf", with the year lost.
      answers.save = DialogAnswers::SaveAnswer{
          dir.filePath(QStringLiteral("Вирантная карта 13.02.1920")), c.filter};
      QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
      // The proposal ends in .pdf in both rounds, also where the preset answer then picks PNG.
      QVERIFY2(answers.suggested.endsWith(QStringLiteral("/Вирантная карта 13.02.1920.pdf")),
               qPrintable(answers.suggested));
      QVERIFY2(QFileInfo::exists(dir.filePath(QString::fromUtf8(c.written))), c.written);
    }
    QVERIFY(app.errors().messages().isEmpty());
  }

  void exportCancelledWritesNothing() {
    QTemporaryDir dir;
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    DialogAnswers answers;  // no answer preset: the dialog is cancelled
    QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
    // Shows that the dialog did come up, so the missing output is due to the cancel and not to a
    // dead button.
    QCOMPARE(answers.saveAsked, 1);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(app.errors().messages().isEmpty());
  }

  void exportFailureIsShownNamingTheFile() {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain");
    // Creates an empty regular file. The export path below uses it as a folder, so opening the
    // target fails whatever rights the user running the test has.
    QFile(plain).open(QIODevice::WriteOnly);
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    DialogAnswers answers;
    answers.save = DialogAnswers::SaveAnswer{plain + "/karta.pdf", sheet::SheetFormat::Pdf};
    QTest::mouseClick(fmMain->ExportButton, Qt::LeftButton);
    QCOMPARE(app.errors().messages().size(), 1);
    // Only the part up to the colon is compared; the reason after it is left open.
    QVERIFY(app.errors().messages().front().startsWith("cannot write '" + plain + "/karta.pdf': "));
  }

  void printPrintsOnThePrinterChosen() {
    QTemporaryDir dir;
    StartedWindows app;
    QVERIFY(app.ok());
    enter("06082008", "1230");
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
    {
      DialogAnswers answers;  // cancelled: nothing printed
      QTest::mouseClick(fmMain->PrintButton, Qt::LeftButton);
      QCOMPARE(answers.printAsked, 1);
    }
    QVERIFY(QDir(dir.path()).isEmpty());
    DialogAnswers answers;
    // A path here stands for the chosen printer, and the printed sheet lands in that file as a
    // PDF.
    answers.printTo = dir.filePath("printed.pdf");
    QTest::mouseClick(fmMain->PrintButton, Qt::LeftButton);
    QCOMPARE(answers.printAsked, 1);
    QVERIFY(head(dir.filePath("printed.pdf"), 5).startsWith("%PDF-"));
    QVERIFY(app.errors().messages().isEmpty());
  }

  void cardFilePrintsAndExportsTheSelectedCard() {
    QTemporaryDir dir;
    const QString url = "sqlite:" + dir.filePath("natal_cards.sqlite");
    {
      // The block closes this store before the windows open the same database file.
      store::CardStore cards(*store::StoreUrl::parse(url));
      QVERIFY(cards.open().ok());
      // Анна is saved first and Иван second, so with the newest on top she is in row 1. Selecting
      // a row other than the first shows that the buttons follow the selection.
      QVERIFY(saveCard(cards, 2008, 8, 6, 13, "Анна", "Петрова"));
      QVERIFY(saveCard(cards, 1582, 10, 31, 13, "Иван", ""));
    }
    StartedWindows app;
    QVERIFY(app.ok());
    fmMain->setCardFileUrl(url);
    CardFileWindow* window = fmMain->cardFileWindow();
    QVERIFY(window != nullptr);
    // Cards are loaded while the event loop runs, so row 1 can't be counted on until reading()
    // turns false.
    QVERIFY(QTest::qWaitFor([window] { return !window->reading(); }));  // read beside the window
    window->show();
    window->table()->selectRow(1);  // newest first: Анна's card

    // One object answers both dialogs, so both answers are set before the first click and each
    // count must end at 1.
    DialogAnswers answers;
    answers.save = DialogAnswers::SaveAnswer{dir.filePath("anna"), sheet::SheetFormat::Pdf};
    answers.printTo = dir.filePath("printed.pdf");
    QTest::mouseClick(window->findChild<QPushButton*>("ExportSheet"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton*>("PrintSheet"), Qt::LeftButton);
    QCOMPARE(answers.saveAsked, 1);
    QCOMPARE(answers.printAsked, 1);
    for (const QString& file : {dir.filePath("anna.pdf"), dir.filePath("printed.pdf")}) {
      const QString text = pdfText(file);
      // This comes before the check that Иван is absent, which an empty text would pass; if
      // pdftotext gave nothing, the test stops here.
      QVERIFY2(text.contains("Анна Петрова"), qPrintable(file));
      QVERIFY2(text.contains("06.08.2008"), qPrintable(file));
      QVERIFY2(!text.contains("Иван"), qPrintable(file));
    }
    QVERIFY(app.errors().messages().isEmpty());
  }
};

ZENTARILE_GUI_TEST(ChartSheetWindowTest)

}  // namespace
}  // namespace zentarile::gui

#include "ChartSheetWindowTest.moc"
