#include "sheet/SheetFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "files/OutputFile.h"

namespace zentarile::sheet {

bool writeSheetsPdf(const QString& fileName, const QList<ChartSheet>& sheets, QString* error) {
  QList<SheetPage> pages;
  for (const ChartSheet& sheet : sheets) pages << chartPage(sheet);
  return writePagesPdf(fileName, pages, error);
}

bool writeSheetPng(const QString& fileName, const ChartSheet& sheet, QString* error,
                   int dotsPerInch) {
  return writePagePng(fileName, chartPage(sheet), error, dotsPerInch);
}

bool writePagesPdf(const QString& fileName, const QList<SheetPage>& pages, QString* error,
                   SheetOrientation orientation) {
  if (pages.isEmpty()) {
    *error =
        QCoreApplication::translate("SheetFiles", "cannot write '%1': there is no chart to write")
            .arg(fileName);
    return false;
  }
  files::OutputFile file(fileName);
  if (file.open()) {
    // The PDF goes straight to the file, a page at a time: a thousand sheets
    // never sit in memory at once.
    QPdfWriter pdf(&file.device());
    pdf.setTitle(sheetTitle());
    pdf.setCreator(QStringLiteral("Zentarile"));
    pdf.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        orientation == SheetOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF()));
    if (!paintPages(pdf, pages))
      file.fail(QCoreApplication::translate("SheetFiles", "the PDF could not be drawn"));
  }
  if (file.commit()) return true;
  *error = file.errorString();
  return false;
}

bool writePagePng(const QString& fileName, const SheetPage& page, QString* error, int dotsPerInch,
                  SheetOrientation orientation) {
  // Encoded in memory first: the image library's own reports of a failed
  // write are noise on the terminal and say nothing of the reason; the file's
  // own write says it ("No space left on device").
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(pageImage(page, dotsPerInch, orientation))) {
    *error = QCoreApplication::translate("SheetFiles", "cannot write '%1': %2")
                 .arg(fileName, writer.errorString());
    return false;
  }
  files::OutputFile file(fileName);
  if (file.open()) file.device().write(png);
  if (file.commit()) return true;
  *error = file.errorString();
  return false;
}

SheetFormat sheetFormatOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return SheetFormat::Pdf;
  if (suffix == QLatin1String("png")) return SheetFormat::Png;
  return SheetFormat::Unknown;
}

}  // namespace zentarile::sheet
