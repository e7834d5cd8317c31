// The group sheet: A4 pages for a group of people. Title "Вирантная карта:
// группа" and the sign, the people numbered with their birth data, the
// matrix of the sign (a row per person A, a column per person B, each cell
// A → B) and the group's picture (GroupPicture.h), a page for each sign.
//
// A group too wide for a portrait page turns the pages on their side; one
// too large for a page goes on several: first the people (their table's
// head on every page), then for each sign its matrix in pieces of as many
// columns and rows as a page takes, the people's numbers and names heading
// the rows and columns of every piece, and the picture where it fits.
// Black and white, in the fonts and margins of the other sheets.
//
//   GroupSheet sheet;
//   sheet.add(birthA, "Анна");   // BirthChart values (core/BirthChart.h)
//   sheet.add(birthB, "Борис");
//   sheet.add(birthC);           // no name: the number alone
//   sheet.signs = {FieldId::Year};
//   const GroupPages pages = groupPages(sheet);   // one portrait page
//   writePagesPdf("group.pdf", pages.pages, &error, pages.orientation);
//
// Nothing here fails: any group gives complete pages (a group of one, a
// matrix of one cell).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/BirthChart.h"
#include "core/ChartFields.h"
#include "core/Group.h"
#include "sheet/SheetPage.h"

namespace zentarile::sheet {

struct GroupSheet {
  QStringList names;         // through sheetName(); empty for none
  QList<SheetBirth> births;  // as typed, with place and summer time (ChartSheet.h)
  Group group;
  // The signs, each with pages of its own; all four unless chosen.
  std::vector<FieldId> signs = {kComparedSigns.begin(), kComparedSigns.end()};
  // The relations drawn as arrows in the picture (kRelationTexts).
  QStringList arrows = {QStringLiteral("Вектор")};

  // Adds a person, drawn up as every birth is (the one road).
  void add(const BirthChart& birth, const QString& name = {});
};

struct GroupPages {
  QList<SheetPage> pages;
  SheetOrientation orientation = SheetOrientation::Portrait;
};

GroupPages groupPages(const GroupSheet& sheet);

// "Вирантная карта: группа" in the program's language.
QString groupSheetTitle();

}  // namespace zentarile::sheet
