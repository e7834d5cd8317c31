#include "SheetFiles.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace zentarile::sheet {
namespace {

QString cannotWrite(const QString& fileName, const QString& reason) {
  return QStringLiteral("cannot write '%1': %2").arg(fileName, reason);
}

// Opens the temporary file that will become `fileName`.
bool openSaveFile(QSaveFile& file, QString* error) {
  if (QFileInfo(file.fileName()).isDir()) {
    *error = cannotWrite(file.fileName(), QStringLiteral("it is a folder"));
    return false;
  }
  if (!file.open(QIODevice::WriteOnly)) {
    *error = cannotWrite(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

bool commit(QSaveFile& file, QString* error) {
  if (!file.commit()) {
    *error = cannotWrite(file.fileName(), file.errorString());
    return false;
  }
  return true;
}

}  // namespace

bool writeSheetsPdf(const QString& fileName, const QList<ChartSheet>& sheets, QString* error) {
  if (sheets.isEmpty()) {
    *error = cannotWrite(fileName, QStringLiteral("there is no chart to write"));
    return false;
  }
  QSaveFile file(fileName);
  if (!openSaveFile(file, error)) return false;
  {
    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Вирантная карта"));
    pdf.setCreator(QStringLiteral("Zentarile"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!paintSheets(pdf, sheets)) {
      file.cancelWriting();
      *error = cannotWrite(fileName, file.errorString());
      return false;
    }
  }
  return commit(file, error);
}

bool writeSheetPng(const QString& fileName, const ChartSheet& sheet, QString* error,
                   int dotsPerInch) {
  QSaveFile file(fileName);
  if (!openSaveFile(file, error)) return false;
  QImageWriter writer(&file, "png");
  if (!writer.write(sheetImage(sheet, dotsPerInch))) {
    file.cancelWriting();
    *error = cannotWrite(fileName, writer.errorString());
    return false;
  }
  return commit(file, error);
}

SheetFormat sheetFormatOf(const QString& fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return SheetFormat::Pdf;
  if (suffix == QLatin1String("png")) return SheetFormat::Png;
  return SheetFormat::Unknown;
}

}  // namespace zentarile::sheet
