/*
 * Checks how a stored card becomes a sheet, and when it is refused. Each case fills a NatalCard
 * with text fields as the store keeps them, passes it to cardSheet and looks at either the value
 * or the error of the Expected that comes back.
 */
#include <gtest/gtest.h>

#include "CardSheet.h"
#include "SheetTestSupport.h"

namespace zentarile::sheet {
namespace {

TEST(CardSheet, DrawsTheSavedBirthUnderTheCardsName) {
  const struct {
    const char* name;
    const char* family;
    const char* sheetName;
  } kCases[] = {
      {"Анна", "Петрова", "Анна Петрова"},
      {" Анна ", "", "Анна"},  // spaces round a part are not part of the name
      {"", "Петрова", "Петрова"},
      {"", "", ""},  // no name: the sheet leaves the line out
  };
  for (const auto& c : kCases) {
    store::NatalCard card;
    card.name = c.name;
    card.familyName = c.family;
    card.birthDate = "2008-08-06";
    card.birthTime = "12:30";
    const Expected<ChartSheet> s = cardSheet(card);
    // Stops the test before s is dereferenced without a value.
    ASSERT_TRUE(s) << s.error();
    EXPECT_EQ(s->name, c.sheetName);
    EXPECT_EQ(s->dateText, "06.08.2008");
    EXPECT_EQ(s->timeText, "12:30");
    // 12:30 lies in the seventh two-hour span counted from midnight: 12 / 2 + 1 = 7.
    EXPECT_EQ(s->chart.hourSign, Sign(7));
  }
}

TEST(CardSheet, CardsWithoutUsableBirthDataHaveNoSheet) {
  const struct {
    const char* date;
    const char* time;
    const char* why;
  } kCases[] = {
      {"", "", "saved in a table without birth columns"},
      {"2008-02-30", "12:30", "not a real date"},
      {"2008-08-06", "25:00", "not a real time"},
  };
  for (const auto& c : kCases) {
    store::NatalCard card;
    card.name = "Анна";
    card.birthDate = c.date;
    card.birthTime = c.time;
    const Expected<ChartSheet> s = cardSheet(card);
    ASSERT_FALSE(s) << c.why;
    // Missing and impossible data share one message.
    EXPECT_EQ(s.error(),
              "the card has no birth date and time saved with it, so its chart cannot be drawn");
  }
}

}  // namespace
}  // namespace zentarile::sheet
