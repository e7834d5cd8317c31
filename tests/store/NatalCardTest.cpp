/*
 * Checks the card as a plain value, with no database involved. A chart is turned into a card whose
 * columns are read as text, and the saved birth texts are parsed back into a date and time.
 * Parsing has two forms that must agree: cardBirth() gives an empty optional where
 * requireCardBirth() gives an error with a message. The last test joins the name parts for
 * display.
 */
#include <gtest/gtest.h>

#include "store/NatalCard.h"
#include "support/ChartCard.h"

namespace zentarile::store {
namespace {

// The texts are read through text(column), so numbers and flags appear in their text form too: an
// owner that is not set reads "0", and a name not yet typed reads as empty.
TEST(NatalCard, TakesTheChartTextsAndTheBirthData) {
  const NatalCard card = test::chartCard("06.08.2008", "12:30");
  const struct {
    CardColumn column;
    const char* text;
  } kExpected[] = {
      {CardColumn::Year, "Крыса"},
      {CardColumn::Revers, "Вектор"},
      {CardColumn::Avers, "Профессор+4"},
      {CardColumn::Name, ""},
      {CardColumn::FamilyName, ""},
      {CardColumn::Position, "Рыцарь+"},
      {CardColumn::StressR, "Профессор+4"},
      {CardColumn::Zodiak, "Лев"},
      {CardColumn::Accept, "Вектор"},
      {CardColumn::AltEgo, "Рыцарь-"},
      {CardColumn::Month, "Дракон"},
      {CardColumn::Day, "9"},  // the day sign's number
      {CardColumn::Hour, "Лошадь"},
      {CardColumn::Owner, "0"},
      {CardColumn::Comment, ""},
      {CardColumn::BirthDate, "2008-08-06"},
      {CardColumn::BirthTime, "12:30"},
  };
  for (const auto& e : kExpected) {
    EXPECT_EQ(card.text(e.column).toStdString(), e.text) << columnName(e.column);
  }
}

// A date must exist in the calendar and be written year first: 30 February and 06.08.2008 both
// fail. A time of 24:00 is out of range, but an empty time is accepted.
TEST(NatalCard, BirthDataComesBackOnlyFromRealDatesAndTimes) {
  const struct {
    const char* date;
    const char* time;
    bool reopens;
  } kCases[] = {
      {"2008-08-06", "12:30", true},  {"0001-01-01", "00:00", true},
      {"2008-08-06", "", true},  // no time: the preset 00:00
      {"", "12:30", false},      // a card from a fifteen-column table
      {"2008-02-30", "12:30", false}, {"2008-08-06", "24:00", false},
      {"06.08.2008", "12:30", false},
  };
  // Only the two birth texts are set on an otherwise empty card, so the outcome depends on them
  // alone.
  for (const auto& c : kCases) {
    NatalCard card;
    card.birthDate = QString::fromUtf8(c.date);
    card.birthTime = QString::fromUtf8(c.time);
    EXPECT_EQ(cardBirth(card).has_value(), c.reopens) << c.date << ' ' << c.time;
    const Expected<CardBirth> required = requireCardBirth(card);
    EXPECT_EQ(required.ok(), c.reopens);
    if (!required) {
      EXPECT_EQ(required.error(),
                "the card has no birth date and time saved with it, so its chart cannot be drawn");
    }
  }
  const NatalCard saved = test::chartCard("15.03.1985", "09:05");
  const std::optional<CardBirth> birth = cardBirth(saved);
  ASSERT_TRUE(birth);
  EXPECT_EQ(birth->date.date(), (CivilDate{1985, 3, 15}));
  // The text 09:05 comes back as hour 9 and minute 5, with the smaller parts zero.
  EXPECT_EQ(birth->time.timeOfDay(), (TimeOfDay{9, 5, 0, 0}));
}

}  // namespace
TEST(NatalCard, PersonNameJoinsTheNonEmptyParts) {
  const struct {
    const char* name;
    const char* family;
    const char* shown;
  } kCases[] = {
      {"Анна", "Петрова", "Анна Петрова"},
      {" Анна ", "", "Анна"},  // spaces round a part are not part of the name
      {"", "Петрова", "Петрова"},
      {"", "", ""},  // no name: a sheet leaves the line out
  };
  // Parts are trimmed before joining, and the space between them is added only when both are
  // present.
  for (const auto& c : kCases) {
    EXPECT_EQ(personName(QString::fromUtf8(c.name), QString::fromUtf8(c.family)),
              QString::fromUtf8(c.shown));
  }
}

}  // namespace zentarile::store
