// Cards in files: the CSV and JSON that `cards export` writes and the CSV
// rows that `cards import` reads.
//
//   date,time,name,family,comment,owner,year,month,day,hour,zodiac,avers,revers,stressR,position,altEgo,accept
//   06.08.2008,12:30,Анна,Иванова,"клиент, с 2020",true,Крыса,Дракон,9,Лошадь,Лев,...
//
// Dates are dd.mm.yyyy and times hh:mm, as the rest of the command line
// takes them. A card saved in a table without birth data has empty date and
// time and keeps its stored chart texts.
//
// Import needs only the date column; time, name, family, comment and owner
// are optional, and the chart is always computed afresh from the date and
// time, so the chart columns of an export are read only for cards without a
// date. Column names are matched without regard to letter case.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"
#include "NatalCard.h"

namespace zentarile::cli {

// The key each column goes by in files and JSON, in the files' column order.
struct CardKey {
  store::CardColumn column;
  std::string_view key;
};

inline constexpr CardKey kCardKeys[] = {
    {store::CardColumn::BirthDate, "date"},    {store::CardColumn::BirthTime, "time"},
    {store::CardColumn::Name, "name"},         {store::CardColumn::FamilyName, "family"},
    {store::CardColumn::Comment, "comment"},   {store::CardColumn::Owner, "owner"},
    {store::CardColumn::Year, "year"},         {store::CardColumn::Month, "month"},
    {store::CardColumn::Day, "day"},           {store::CardColumn::Hour, "hour"},
    {store::CardColumn::Zodiak, "zodiac"},     {store::CardColumn::Avers, "avers"},
    {store::CardColumn::Revers, "revers"},     {store::CardColumn::StressR, "stressR"},
    {store::CardColumn::Position, "position"}, {store::CardColumn::AltEgo, "altEgo"},
    {store::CardColumn::Accept, "accept"},
};

// Writes cards, oldest first, to a stream in one file format.
using CardWriter = void (*)(std::ostream& out, const std::vector<store::NatalCard>& cards);

struct CardFormat {
  std::string_view name;  // as --format takes it
  CardWriter write;
};

void writeCardsCsv(std::ostream& out, const std::vector<store::NatalCard>& cards);
void writeCardsJson(std::ostream& out, const std::vector<store::NatalCard>& cards);

inline constexpr CardFormat kCardFormats[] = {
    {"csv", writeCardsCsv},
    {"json", writeCardsJson},
};

// The column of each header field; fails on an unknown name or a missing date.
Expected<std::vector<store::CardColumn>> readCardHeader(const std::vector<std::string>& fields);

// One card from one CSV record read under that header: computed from the
// date and time, or taken as stored when there is no date.
Expected<store::NatalCard> readCard(const std::vector<store::CardColumn>& header,
                                    const std::vector<std::string>& fields);

// A card's birth date as dd.mm.yyyy, or empty.
std::string displayDate(const store::NatalCard& card);

}  // namespace zentarile::cli
