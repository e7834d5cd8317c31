// Cards as CSV: the file that `zentarile-cli cards export` and the card-file
// window write, and the rows that `cards import` reads back.
//
//   date,time,name,family,comment,owner,year,month,day,hour,zodiac,avers,revers,stressR,position,altEgo,accept,zone,oldStyle,groups
//   06.08.2008,12:30,Анна,Иванова,"клиент, с 2020",true,Крыса,Дракон,9,Лошадь,Лев,...,,false,Отдел
//   продаж; Семья Ивановых
//
// Dates are dd.mm.yyyy and times hh:mm, as they are typed everywhere else.
// A card saved in a table without birth data has empty date and time and
// keeps its stored chart texts.
//
// Every cell goes through the one CSV writer (Csv.h), which guards a cell a
// spreadsheet would run as a formula ("=HYPERLINK(...)" is written
// "'=HYPERLINK(...)"); the one reader takes the guard off again, so export
// then import gives back every text exactly.
//
// The last column holds the card's groups (CardGroups.h), parted by "; ".
//
// Reading needs only the date column; time, name, family, comment, owner,
// zone, oldStyle and groups are optional, and the chart is always computed afresh from the date and
// time, so the chart columns are read only for cards without a date. Column
// names are matched without regard to letter case.
//
//   readCardHeader({"date", "name"});          // {BirthDate, Name}
//   readCard(header, {"31.02.2000", "Анна"});  // error "'31.02.2000' is not a valid date"
//   readCard(header, {"12:30", "Анна"});       // error "'12:30' is not a valid date"
//
// Texts from the file that a message quotes are escaped (TerminalText.h).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Expected.h"
#include "store/NatalCard.h"

namespace zentarile::store {

// A column's text in a file: the date as dd.mm.yyyy, the owner as true/false.
std::string fileText(const NatalCard& card, CardColumn column);

// The header line and one line per card, in the order given.
void writeCardsCsv(std::ostream& out, const std::vector<NatalCard>& cards);
// The same a line at a time, for cards streamed from the card file.
void writeCardsCsvHeader(std::ostream& out);
void writeCardCsvRow(std::ostream& out, const NatalCard& card);

// The columns a file's header names, in its order.
struct CardHeader {
  // Each field's card column; none for the groups' field.
  std::vector<std::optional<CardColumn>> fields;

  bool empty() const { return fields.empty(); }
  // Where a column stands among the fields, if it does; none for the groups.
  std::optional<std::size_t> place(std::optional<CardColumn> column) const;
};

// The column of each header field; fails on an unknown name or a missing date.
Expected<CardHeader> readCardHeader(const std::vector<std::string>& fields);

// One card from one record read under that header: computed from the date
// and time, or taken as stored when there is no date. The place of birth is
// the record's zone, else `zone` (--zone), else none; its summer time is taken
// off (zone/BirthZone.h: an unknown zone or a skipped hour is an error, a
// repeated hour gives the chart of its first time). The date is of the old
// style when the record's oldStyle says so (true or false), else when
// `oldStyle` (--old-style) does; core/OldStyle.h refuses one out of range.
// The groups are the record's own, each name checked (CardGroups.h).
Expected<NatalCard> readCard(const CardHeader& header, const std::vector<std::string>& fields,
                             const std::string& zone = {}, bool oldStyle = false);

}  // namespace zentarile::store
