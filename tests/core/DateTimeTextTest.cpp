#include <gtest/gtest.h>

#include "DateTimeText.h"

namespace zentarile {
namespace {

TEST(DateTimeText, ReadsDatesAndTimes) {
  const struct {
    const char* text;
    double days;
  } kCases[] = {
      {"15.03.1985", 31121},
      {"01.01.0001", DateValue::kFirstDay},  // the window's preset
      {"31.12.9999", DateValue::kLastDay},
      {"6.8.2008", 39666},       // one-digit day and month
      {" 6. 8.2008", 39666},     // blanks before numbers
      {"06 .08 .2008", 39666},   // and before separators
      {"06.08.2008   ", 39666},  // trailing blanks
      {"29.02.2000", 36585},
      {"00:00", 0},
      {"14:30", 14.5 / 24},
      {" 9:05", (9 + 5.0 / 60) / 24},  // blank first hour position
      {"23:59:59", (23 * 3600 + 59 * 60 + 59) / 86400.0},
      {"7:5", (7 + 5.0 / 60) / 24},
  };
  for (const auto& c : kCases) {
    auto v = parseDateTime(c.text);
    ASSERT_TRUE(v) << '"' << c.text << "\": " << v.error();
    EXPECT_DOUBLE_EQ(v->days(), c.days) << c.text;
  }
}

TEST(DateTimeText, TakesFourDigitYearsAsWritten) {
  auto v = parseDateTime("01.01.0085");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->date(), (CivilDate{85, 1, 1}));
}

TEST(DateTimeText, RejectsWithTheTextQuotedExactly) {
  const char* kCases[] = {
      "31.02.2000",   // no such day
      "29.02.1900",   // not a leap year
      "00.01.2000",   // day 0
      "01.13.2000",   // month 13
      "01.01.0000",   // year 0
      "  .03.1985",   // blank day positions
      "24:00",        // hour 24
      "12:60",        // minute 60
      "12:30:60",     // second 60
      "12:30 x",      // text after the time
      "15.03.1985x",  // text after the date
      "15/03/1985",   // another separator
      "12.30",        // two numbers are neither
      "",             // nothing at all
      "   ",
      "12345.01.2000",
  };
  for (const char* text : kCases) {
    auto v = parseDateTime(text);
    ASSERT_FALSE(v) << '"' << text << '"';
    EXPECT_EQ(v.error(), std::string("'") + text + "' is not a valid date and time");
  }
}

TEST(DateTimeText, ReadsABirthOnlyWhenBothTextsConvert) {
  const auto ok = readBirth("06.08.2008", "12:30");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->date.days(), 39666);
  EXPECT_EQ(ok->time.days(), 12.5 / 24);

  const struct {
    const char* date;
    const char* time;
    const char* error;
  } kCases[] = {
      {"06.08.2008", "24:00", "'24:00' is not a valid date and time"},
      {"31.02.2000", "12:30", "'31.02.2000' is not a valid date and time"},
      {"31.02.2000", "24:00", "'31.02.2000' is not a valid date and time"},  // the date's first
  };
  for (const auto& c : kCases) {
    const auto r = readBirth(c.date, c.time);
    ASSERT_FALSE(r) << c.date << ' ' << c.time;
    EXPECT_EQ(r.error(), c.error);
  }
}

}  // namespace
}  // namespace zentarile
