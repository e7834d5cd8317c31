// The comparison sheet: one A4 page for two people. Their names (when given)
// and birth data as A and B, a table of the four signs (Год, Месяц, День,
// Час) with A's sign, B's sign and the relations A → B and B → A, and the
// comparison picture (ComparisonPicture.h). Heading, fonts and margins are
// the chart sheet's (SheetPage.h).
//
//   const ComparisonSheet sheet = comparisonSheet(birthA, birthB, "Анна", "Борис");
//   // birthA, birthB: BirthChart values (core/BirthChart.h)
//   writePagesPdf("pair.pdf", {comparisonPage(sheet)}, &error);
//
// Nothing here fails: any two births give a complete page.
#pragma once

#include <QImage>
#include <QString>

#include "core/BirthChart.h"
#include "core/Comparison.h"
#include "sheet/SheetPage.h"

class QPainter;

namespace zentarile::sheet {

struct ComparisonSheet {
  QString nameA;  // empty: the name line is left out
  QString nameB;
  SheetBirth birthA;  // as typed, with place and summer time (ChartSheet.h)
  SheetBirth birthB;
  Comparison comparison;
};

// The sheet of two typed births, compared by the charts drawn up from them;
// names pass through sheetName().
ComparisonSheet comparisonSheet(const BirthChart& a, const BirthChart& b, const QString& nameA = {},
                                const QString& nameB = {});

// Draws the sheet into `page`, scaled to fit and centred.
void paintComparisonSheet(QPainter& painter, const QRectF& page, const ComparisonSheet& sheet);

// The sheet as a page, for the routines of SheetPage.h and SheetFiles.h.
SheetPage comparisonPage(const ComparisonSheet& sheet);

}  // namespace zentarile::sheet
