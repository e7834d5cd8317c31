// One natal card: a row of the table natal_cards, as a plain value apart from
// any model or window. The fifteen columns every card file has, plus the birth
// date and time that let a card be reopened and its chart recomputed.
//
//   const Chart chart = computeChart(date, time);  // 06.08.2008 12:30
//   NatalCard card = cardFromChart(chart, date, time);
//   card.year;       // "Крыса"
//   card.day;        // "9": the day sign's number
//   card.birthDate;  // "2008-08-06"
//   card.birthTime;  // "12:30"
//   cardBirth(card); // the two date values again
//
// A card read from a fifteen-column table has empty birthDate and birthTime;
// cardBirth() then gives nothing and the card can only be shown as stored.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "core/Chart.h"
#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile::store {

enum class CardColumn {
  Year,
  Revers,
  Avers,
  Name,
  FamilyName,
  Position,
  StressR,
  Zodiak,
  Accept,
  AltEgo,
  Month,
  Day,
  Hour,
  Owner,
  Comment,
  BirthDate,
  BirthTime,
};

struct CardColumnName {
  CardColumn column;
  const char* name;  // as the table names it; found without regard to letter case
};

// The fifteen columns in the order the append sets them. The append sets Year
// a second time, between Month and Day, with the same value; a row holds one
// Year, so the repeat changes nothing and is not listed.
inline constexpr std::array<CardColumnName, 15> kCardColumns = {{
    {CardColumn::Year, "Year"},
    {CardColumn::Revers, "REVERS"},
    {CardColumn::Avers, "AVERS"},
    {CardColumn::Name, "Name"},
    {CardColumn::FamilyName, "Family Name"},
    {CardColumn::Position, "Position"},
    {CardColumn::StressR, "StressR"},
    {CardColumn::Zodiak, "Zodiak"},
    {CardColumn::Accept, "Accept"},
    {CardColumn::AltEgo, "AltEgo"},
    {CardColumn::Month, "Month"},
    {CardColumn::Day, "Day"},
    {CardColumn::Hour, "Hour"},
    {CardColumn::Owner, "Owner"},
    {CardColumn::Comment, "Comment"},
}};

// The two columns that make a card reopenable. A table without them still
// works: the append then writes the fifteen and nothing else.
inline constexpr std::array<CardColumnName, 2> kBirthColumns = {{
    {CardColumn::BirthDate, "BirthDate"},
    {CardColumn::BirthTime, "BirthTime"},
}};

// All seventeen, the fifteen first.
inline constexpr auto kAllCardColumns = [] {
  std::array<CardColumnName, kCardColumns.size() + kBirthColumns.size()> all{};
  std::size_t i = 0;
  for (const CardColumnName& c : kCardColumns) all[i++] = c;
  for (const CardColumnName& c : kBirthColumns) all[i++] = c;
  return all;
}();

// The generated key of the tables this program creates.
inline constexpr const char* kKeyColumn = "id";

const char* columnName(CardColumn column);

// Name, family name, comment and owner: what a person adds to a card, and
// all that may be changed once it is saved.
bool isPersonalColumn(CardColumn column);
// The eleven texts of the computed chart, Year to Hour.
bool isChartColumn(CardColumn column);

struct NatalCard {
  qint64 id = 0;  // the row's key; 0 for a card not (yet) stored or without a key

  QString year;
  QString revers;
  QString avers;
  QString name;
  QString familyName;
  QString position;
  QString stressR;
  QString zodiak;
  QString accept;
  QString altEgo;
  QString month;
  QString day;  // the day sign's number, "1" to "12"
  QString hour;
  bool owner = false;
  QString comment;
  QString birthDate;  // "yyyy-mm-dd"; empty for a card from a fifteen-column table
  QString birthTime;  // "hh:mm"

  // A text column's value; Owner reads "1" or "0".
  QString text(CardColumn column) const;
  // Sets a text column; Owner takes "1"/"true" as true, anything else as false.
  void setText(CardColumn column, const QString& value);

  bool hasBirthData() const { return !birthDate.isEmpty(); }

  friend bool operator==(const NatalCard&, const NatalCard&) = default;
};

// Sets the birth columns from the two date values ("yyyy-mm-dd", "hh:mm").
void setBirth(NatalCard& card, DateValue birthDate, DateValue birthTime);

// The birth date as it is typed, "dd.mm.yyyy"; empty for a card without one.
QString displayBirthDate(const NatalCard& card);

// The card of a computed chart: the eleven chart texts and the birth data;
// name, family name, comment and owner stay empty and false.
NatalCard cardFromChart(const Chart& chart, DateValue birthDate, DateValue birthTime);

struct CardBirth {
  DateValue date;
  DateValue time;
};

// The birth data a card was saved with, or nothing when the card has none or
// its texts are not a real date ("yyyy-mm-dd") and time ("hh:mm").
std::optional<CardBirth> cardBirth(const NatalCard& card);
// The same, for callers that must draw or compute the card's chart: without
// usable birth data the error says why there is no chart.
Expected<CardBirth> requireCardBirth(const NatalCard& card);

}  // namespace zentarile::store
