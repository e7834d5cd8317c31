#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "SheetTestSupport.h"
#include "sheet/SheetPrinter.h"

namespace zentarile::sheet {
namespace {

// A printer that prints into a PDF file stands in for a real one: the pages
// reach it exactly as they would reach paper.
TEST(SheetPrinter, PrintsOnePageASheetOnA4) {
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("printed.pdf"));
  const QList<ChartSheet> sheets = {sampleSheet(test::kSampleCharts[0], "Анна"),
                                    sampleSheet(test::kSampleCharts[2], "Иван")};
  QString error;
  ASSERT_TRUE(printSheets(printer, sheets, &error)) << error.toStdString();
  EXPECT_EQ(printer.docName(), "Вирантная карта");
  EXPECT_EQ(test::pdfInfo(dir.filePath("printed.pdf"), "Pages"), "2");
  EXPECT_TRUE(test::pdfInfo(dir.filePath("printed.pdf"), "Page size").endsWith("(A4)"));
  EXPECT_TRUE(test::pdfText(dir.filePath("printed.pdf"), 2).contains("изъят"));
}

TEST(SheetPrinter, APrinterThatCannotStartGivesAnError) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/proc/zentarile-printed.pdf");  // fails for root too
  QString error;
  EXPECT_FALSE(printSheets(printer, {sampleSheet(test::kSampleCharts[0])}, &error));
  EXPECT_EQ(error, "cannot print to '/proc/zentarile-printed.pdf'");
}

}  // namespace
}  // namespace zentarile::sheet
