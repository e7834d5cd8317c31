#include "gui/SheetDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStringList>

#include "gui/ErrorDisplay.h"
#include "sheet/SheetPrinter.h"

namespace zentarile::gui {
namespace {

using sheet::SheetFormat;

DialogAnswers* gAnswers = nullptr;

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG (*.png)");

std::optional<DialogAnswers::SaveAnswer> askSaveFile(QWidget* parent, const QString& suggested,
                                                     bool offerPng) {
  if (gAnswers != nullptr) {
    ++gAnswers->saveAsked;
    gAnswers->pngOffered = offerPng;
    return gAnswers->save;
  }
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

// "…/Documents/Вирантная карта Анна Петрова 06.08.2008"
QString suggestedFileName(const sheet::ChartSheet& sheet) {
  QStringList name = {sheet::sheetTitle()};
  if (!sheet.name.isEmpty()) name << sheet.name;
  name << sheet.dateText;
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
         name.join(QLatin1Char(' '));
}

}  // namespace

QString withSuffixFor(const QString& fileName, SheetFormat format) {
  const QString suffix = format == SheetFormat::Png ? QStringLiteral("png") : QStringLiteral("pdf");
  if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) == 0) return fileName;
  return fileName + QLatin1Char('.') + suffix;
}

bool printSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets) {
  QPrinter printer(QPrinter::HighResolution);
  sheet::preparePrinter(printer);
  if (!askPrinter(parent, printer)) return false;
  QString error;
  if (!sheet::printSheets(printer, sheets, &error)) {
    ErrorDisplay::showError(error);
    return false;
  }
  return true;
}

bool exportSheets(QWidget* parent, const QList<sheet::ChartSheet>& sheets) {
  if (sheets.isEmpty()) return false;
  const auto answer = askSaveFile(parent, suggestedFileName(sheets.front()), sheets.size() == 1);
  if (!answer) return false;
  const QString file = withSuffixFor(answer->fileName, answer->filter);
  QString error;
  const bool written = answer->filter == SheetFormat::Png
                           ? sheet::writeSheetPng(file, sheets.front(), &error)
                           : sheet::writeSheetsPdf(file, sheets, &error);
  if (!written) ErrorDisplay::showError(error);
  return written;
}

DialogAnswers::DialogAnswers() : previous_(gAnswers) {
  gAnswers = this;
}

DialogAnswers::~DialogAnswers() {
  gAnswers = previous_;
}

}  // namespace zentarile::gui
