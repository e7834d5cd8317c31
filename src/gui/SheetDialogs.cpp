/*
 * Turns chart sheets into pages and sends them to a printer or into a PDF or PNG file. The
 * functions taking sheets convert them with pagesOf and pass them to those taking pages, which ask
 * the user, do the work and report failures through ErrorDisplay. Both questions first look at
 * gAnswers, so a living DialogAnswers replies in place of the system dialogs. An export settles
 * the format from the typed name, or else from the filter, before anything is written.
 */
#include "gui/SheetDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include "gui/ErrorDisplay.h"
#include "sheet/SheetPrinter.h"

namespace zentarile::gui {
namespace {

using sheet::SheetFormat;

// The most recently constructed DialogAnswers still in force, or null when real dialogs should
// open. Not owned: the objects register and unregister themselves.
DialogAnswers* gAnswers = nullptr;

constexpr const char* kExportFolderKey = "export/folder";

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG (*.png)");

std::optional<DialogAnswers::SaveAnswer> askSaveFile(QWidget* parent, const QString& suggested,
                                                     bool offerPng) {
  if (gAnswers != nullptr) {
    ++gAnswers->saveAsked;
    gAnswers->pngOffered = offerPng;
    gAnswers->suggested = suggested;
    return gAnswers->save;
  }
  // Passed in and out: it preselects PDF, and on return holds the filter the user picked. That
  // text is compared with kPngFilter below, so the list offered must be built from the same
  // constants.
  QString filter = kPdfFilter;
  const QString filters = offerPng ? kPdfFilter + QStringLiteral(";;") + kPngFilter : kPdfFilter;
  const QString name = QFileDialog::getSaveFileName(
      parent, QCoreApplication::translate("SheetDialogs", "Экспорт"), suggested, filters, &filter);
  if (name.isEmpty()) return std::nullopt;
  return DialogAnswers::SaveAnswer{name,
                                   filter == kPngFilter ? SheetFormat::Png : SheetFormat::Pdf};
}

bool askPrinter(QWidget* parent, QPrinter& printer) {
  if (gAnswers != nullptr) {
    ++gAnswers->printAsked;
    if (!gAnswers->printTo) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*gAnswers->printTo);
    return true;
  }
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QCoreApplication::translate("SheetDialogs", "Печать"));
  return dialog.exec() == QDialog::Accepted;
}

// "Вирантная карта Анна Петрова 06.08.2008", in the program's language
QString suggestedName(const sheet::ChartSheet& sheet) {
  QStringList name = {sheet::sheetTitle()};
  if (!sheet.name.isEmpty()) name << sheet.name;
  name << sheet.birth.date;
  return name.join(QLatin1Char(' '));
}

QList<sheet::SheetPage> pagesOf(const QList<sheet::ChartSheet>& sheets) {
  QList<sheet::SheetPage> pages;
  for (const sheet::ChartSheet& s : sheets) pages << sheet::chartPage(s);
  return pages;
}

// A suffix that names a type of file ("jpg", "docx"), not the end of a date
// or of a name ("2008", "Петрова").
bool namesAFileType(const QString& suffix) {
  if (suffix.isEmpty() || suffix.size() > 5) return false;
  bool letter = false;
  for (const QChar c : suffix) {
    // One character that is not an ASCII letter or digit rules the suffix out, so a suffix with a
    // space or a Cyrillic letter names no type.
    if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
    letter = letter || c.isLetter();
  }
  // Digits alone are not enough, but one letter is: "mp3" passes, "2008" does not.
  return letter;
}

}  // namespace

std::optional<SheetFormat> formatOfName(const QString& fileName, bool pngOffered) {
  const QString suffix = QFileInfo(fileName).suffix();
  if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return SheetFormat::Pdf;
  if (pngOffered && suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
    return SheetFormat::Png;
  return std::nullopt;
}

QString withSuffixFor(const QString& fileName, SheetFormat format) {
  const QString suffix = format == SheetFormat::Png ? QStringLiteral("png") : QStringLiteral("pdf");
  // The suffix is appended, not swapped: "Анна 06.08.2008" becomes "Анна 06.08.2008.pdf" with the
  // year intact, while "x.PDF" is returned as typed.
  if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return fileName;
  return fileName + QLatin1Char('.') + suffix;
}

bool printSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets) {
  return printSheetPages(parent, pagesOf(sheets));
}

bool exportSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets) {
  // Checked before front() below, which needs at least one sheet.
  if (sheets.isEmpty()) return false;
  return exportSheetPages(parent, pagesOf(sheets), suggestedName(sheets.front()));
}

bool printSheetPages(QWidget* parent, const QList<sheet::SheetPage>& pages) {
  QPrinter printer(QPrinter::HighResolution);
  sheet::preparePrinter(printer);
  if (!askPrinter(parent, printer)) return false;
  QString error;
  if (!sheet::printPages(printer, pages, &error)) {
    ErrorDisplay::showError(error);
    return false;
  }
  return true;
}

bool exportSheetPages(QWidget* parent, const QList<sheet::SheetPage>& pages, const QString& name) {
  if (pages.isEmpty()) return false;
  // Proposed with its suffix: the dialog takes whatever follows the last dot
  // for one and swaps it when the filter changes, which would cut the year
  // off "… 13.02.1920".
  // The folder of the last export, else the documents folder.
  QSettings settings;
  QString folder = settings.value(QLatin1String(kExportFolderKey)).toString();
  // The remembered folder may have been removed or renamed since the last export, so it is used
  // only if it is still a directory.
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString suggested = folder + QLatin1Char('/') + withSuffixFor(name, SheetFormat::Pdf);
  // A PNG takes one page, the front() written below; offering it for more would drop the others.
  const bool pngOffered = pages.size() == 1;
  const auto answer = askSaveFile(parent, suggested, pngOffered);
  if (!answer) return false;
  // A suffix the user typed names the type; the filter only fills one in.
  const SheetFormat format = formatOfName(answer->fileName, pngOffered).value_or(answer->filter);
  const QString file = withSuffixFor(answer->fileName, format);
  // A name typed for another type ("x.jpg") is not quietly made "x.jpg.pdf".
  const QString typedSuffix = QFileInfo(answer->fileName).suffix();
  // "x.jpg" under the PDF filter becomes "x.jpg.pdf" and asks first; "x" becomes "x.pdf" without
  // asking. With several pages "x.png" asks too, because PNG was not offered and the file would be
  // "x.png.pdf".
  if (file != answer->fileName && namesAFileType(typedSuffix)) {
    const QString question =
        pngOffered
            ? QCoreApplication::translate(
                  "SheetDialogs",
                  "Лист сохраняется только как PDF или PNG, не как «%1». Сохранить его в «%2»?")
            : QCoreApplication::translate(
                  "SheetDialogs",
                  "Листы сохраняются только как PDF, не как «%1». Сохранить их в «%2»?");
    if (!ErrorDisplay::confirm(question.arg(typedSuffix.toUpper(), QFileInfo(file).fileName())))
      return false;
  }
  QString error;
  const bool written = format == SheetFormat::Png ? sheet::writePagePng(file, pages.front(), &error)
                                                  : sheet::writePagesPdf(file, pages, &error);
  if (!written) ErrorDisplay::showError(error);
  // Only a successful export moves the remembered folder; a cancelled or failed one leaves the
  // setting as it was.
  if (written) settings.setValue(QLatin1String(kExportFolderKey), QFileInfo(file).absolutePath());
  return written;
}

// Keeps the earlier registration so that objects can nest: the inner one answers while it lives,
// then its destructor hands back to the outer. They must therefore be destroyed in reverse order
// of construction, as local variables are.
DialogAnswers::DialogAnswers() : previous_(gAnswers) {
  gAnswers = this;
}

DialogAnswers::~DialogAnswers() {
  gAnswers = previous_;
}

}  // namespace zentarile::gui
