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
// A card saved with a place of birth keeps it in birthZone ("Europe/Moscow"),
// and cardBirth() gives the date and time its chart was computed from, the
// summer time there taken off (zone/BirthZone.h). A card of an old-style
// date (core/OldStyle.h) keeps the date as typed ("1900-02-29", a day only
// the old style has) and the mark in oldStyle; its chart is of the new-style
// day. A table from before the mark reads false for every card.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string_view>

#include "core/BirthChart.h"
#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile::store {

// The columns of natal_cards, in the order the table has them.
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
  BirthZone,
  OldStyle,
};

// What a column holds, which decides who writes it and how it is stored.
enum class ColumnKind {
  Chart,     // a text of the computed chart, written once when the card is saved
  Personal,  // a text the person adds (name, comment); may be changed later
  Owner,     // yes or no: the card is the card file owner's own; may be changed later
  Birth,     // the birth date or time; a table may lack these two
  Zone,      // the place of birth, a time zone; nullable, and a table may lack it
  Style,     // the birth date is of the old style; nullable (false), and a table may lack it
};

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
  QString birthDate;      // "yyyy-mm-dd"; empty for a card from a fifteen-column table
  QString birthTime;      // "hh:mm"
  QString birthZone;      // "Europe/Moscow"; empty when none was given (NULL in the table)
  bool oldStyle = false;  // birthDate is of the old style (NULL in the table: false)
  // The named groups it belongs to (CardGroups.h), each once and sorted:
  // read with the card where the card file keeps groups, saved with it by
  // append(), restore() and an import. Not a column of natal_cards.
  QStringList groups;

  // A text column's value; Owner and OldStyle read "1" or "0".
  QString text(CardColumn column) const;
  // Sets a text column; Owner and OldStyle take "1"/"true" as true, anything else as false.
  void setText(CardColumn column, const QString& value);

  bool hasBirthData() const { return !birthDate.isEmpty(); }

  friend bool operator==(const NatalCard&, const NatalCard&) = default;
};

// Everything the program knows about a column, in one row: its name in the
// database, its key in CSV and JSON files, its header in the card-file window,
// what it holds, and where it stands in files and in the window. The schema,
// the statements, the file readers and writers and the window's headers are
// all made from this table.
struct CardColumnInfo {
  CardColumn column;
  const char* name;         // as the table names it; found without regard to letter case
  std::string_view key;     // in CSV and JSON files
  std::string_view header;  // in the card-file window; empty: the chart field's label
  ColumnKind kind;
  FieldId field;             // the chart field a Chart column holds (Day: its sign's number)
  int filePlace;             // 0-based place among the files' columns
  int tablePlace;            // 0-based place among the window's columns
  QString NatalCard::*text;  // the member that holds it; null for Owner and OldStyle
};

// The translation context of the headers (the windows show them translated).
inline constexpr char kColumnHeaderContext[] = "CardColumn";

inline constexpr std::array<CardColumnInfo, 19> kCardColumnTable = {{
    // clang-format off
    //  column                  name           key        header           kind                 field              file table member
    {CardColumn::Year,       "Year",        "year",     {},              ColumnKind::Chart,    FieldId::Year,     6,  5, &NatalCard::year},
    {CardColumn::Revers,     "REVERS",      "revers",   {},              ColumnKind::Chart,    FieldId::Revers,   12, 12, &NatalCard::revers},
    {CardColumn::Avers,      "AVERS",       "avers",    {},              ColumnKind::Chart,    FieldId::Avers,    11, 9, &NatalCard::avers},
    {CardColumn::Name,       "Name",        "name",     QT_TRANSLATE_NOOP("CardColumn", "Имя"),           ColumnKind::Personal, {},                2,  0, &NatalCard::name},
    {CardColumn::FamilyName, "Family Name", "family",   QT_TRANSLATE_NOOP("CardColumn", "Фамилия"),       ColumnKind::Personal, {},                3,  1, &NatalCard::familyName},
    {CardColumn::Position,   "Position",    "position", {},              ColumnKind::Chart,    FieldId::Position, 14, 14, &NatalCard::position},
    {CardColumn::StressR,    "StressR",     "stressR",  {},              ColumnKind::Chart,    FieldId::StressR,  13, 13, &NatalCard::stressR},
    {CardColumn::Zodiak,     "Zodiak",      "zodiac",   {},              ColumnKind::Chart,    FieldId::Zodiac,   10, 7, &NatalCard::zodiak},
    {CardColumn::Accept,     "Accept",      "accept",   {},              ColumnKind::Chart,    FieldId::Accept,   16, 11, &NatalCard::accept},
    {CardColumn::AltEgo,     "AltEgo",      "altEgo",   {},              ColumnKind::Chart,    FieldId::AltEgo,   15, 10, &NatalCard::altEgo},
    {CardColumn::Month,      "Month",       "month",    {},              ColumnKind::Chart,    FieldId::Month,    7,  6, &NatalCard::month},
    {CardColumn::Day,        "Day",         "day",      {},              ColumnKind::Chart,    FieldId::Day,      8,  4, &NatalCard::day},
    {CardColumn::Hour,       "Hour",        "hour",     {},              ColumnKind::Chart,    FieldId::Hour,     9,  8, &NatalCard::hour},
    {CardColumn::Owner,      "Owner",       "owner",    QT_TRANSLATE_NOOP("CardColumn", "Владелец"),      ColumnKind::Owner,    {},                5,  15, nullptr},
    {CardColumn::Comment,    "Comment",     "comment",  QT_TRANSLATE_NOOP("CardColumn", "Комментарий"),   ColumnKind::Personal, {},                4,  16, &NatalCard::comment},
    {CardColumn::BirthDate,  "BirthDate",   "date",     QT_TRANSLATE_NOOP("CardColumn", "Дата рождения"), ColumnKind::Birth,    {},                0,  2, &NatalCard::birthDate},
    {CardColumn::BirthTime,  "BirthTime",   "time",     QT_TRANSLATE_NOOP("CardColumn", "Время"),         ColumnKind::Birth,    {},                1,  3, &NatalCard::birthTime},
    {CardColumn::BirthZone,  "BirthZone",   "zone",     QT_TRANSLATE_NOOP("CardColumn", "Место рождения"), ColumnKind::Zone,    {},                17, 17, &NatalCard::birthZone},
    {CardColumn::OldStyle,   "OldStyle",    "oldStyle", QT_TRANSLATE_NOOP("CardColumn", "Ст. ст."),       ColumnKind::Style,    {},                18, 18, nullptr},
    // clang-format on
}};

inline constexpr std::size_t kCardColumnCount = kCardColumnTable.size();

constexpr const CardColumnInfo& columnInfo(CardColumn column) {
  return kCardColumnTable[static_cast<std::size_t>(column)];
}

// The columns in the order of one of the places above.
template <int CardColumnInfo::*Place>
inline constexpr std::array<CardColumn, kCardColumnCount> kColumnsBy = [] {
  std::array<CardColumn, kCardColumnCount> order{};
  for (const CardColumnInfo& c : kCardColumnTable)
    order[static_cast<std::size_t>(c.*Place)] = c.column;
  return order;
}();
// The files' column order: date, time, name, ..., accept.
inline constexpr const auto& kFileColumns = kColumnsBy<&CardColumnInfo::filePlace>;
// The card-file window's column order: name, family name, date, ...
inline constexpr const auto& kTableColumns = kColumnsBy<&CardColumnInfo::tablePlace>;

// The generated key of the tables this program creates.
inline constexpr const char* kKeyColumn = "id";

const char* columnName(CardColumn column);

// Name, family name, comment and owner: what a person adds to a card, and
// all that may be changed once it is saved.
bool isPersonalColumn(CardColumn column);
// The eleven texts of the computed chart, Year to Hour.
bool isChartColumn(CardColumn column);

// Sets the birth columns from the two date values ("yyyy-mm-dd", "hh:mm").
void setBirth(NatalCard& card, DateValue birthDate, DateValue birthTime);
// Sets the birth columns from a typed birth: the date as typed, the time,
// the place of birth and the old-style mark.
void setBirth(NatalCard& card, const TypedBirth& typed);

// What to call the person of a card: name and family name, each trimmed,
// the empty ones left out ("Анна", " Петрова " -> "Анна Петрова"; "", "" -> "").
QString personName(const QString& name, const QString& familyName);
QString personName(const NatalCard& card);

// The birth date as it is typed, "dd.mm.yyyy"; empty for a card without one.
QString displayBirthDate(const NatalCard& card);

// The card of a computed chart: the eleven chart texts and the birth data as
// typed; name, family name, comment, owner and place of birth stay empty and false.
NatalCard cardFromChart(const Chart& chart, DateValue birthDate, DateValue birthTime);

// The card of a typed birth's chart: its chart texts, the birth data as
// typed and its place of birth (the database's spelling).
NatalCard cardFromBirthChart(const BirthChart& birth);

// The birth the card keeps, as typed, with its place of birth and its
// old-style mark; nothing when its texts are not a real date ("yyyy-mm-dd";
// of the old style when marked, within its range) and time ("hh:mm").
std::optional<TypedBirth> cardTypedBirth(const NatalCard& card);

// The card's birth drawn up as the windows draw up a typed one
// (zone/BirthRoad.h); the error says why there is no chart: no birth data,
// or a place of birth that gives no time (an unknown zone, a skipped hour).
Expected<BirthChart> cardBirthChart(const NatalCard& card, const BirthChartOptions& options = {});

struct CardBirth {
  DateValue date;
  DateValue time;
};

// The date and time the card's chart is computed from: its birth data, less
// the summer time at its place of birth when it has one (the first time for
// an hour the clocks showed twice). Nothing when the card has no birth data,
// its texts are not a real date ("yyyy-mm-dd") and time ("hh:mm"), or its
// place of birth gives no time (an unknown zone, a skipped hour).
std::optional<CardBirth> cardBirth(const NatalCard& card);
// The birth data as saved, the clock reading at the place of birth: what the
// birth-data window shows again when the card is reopened. An old-style
// date comes as its new-style day; cardTypedBirth() has it as typed.
std::optional<CardBirth> savedCardBirth(const NatalCard& card);
// The same as cardBirth(), for callers that must draw or compute the card's chart: without
// usable birth data the error says why there is no chart.
Expected<CardBirth> requireCardBirth(const NatalCard& card);

}  // namespace zentarile::store
