#include <gtest/gtest.h>

#include "core/DateTimeText.h"

namespace zentarile {
namespace {

TEST(DateTimeText, ReadsDates) {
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
  };
  for (const auto& c : kCases) {
    auto v = parseDate(c.text);
    ASSERT_TRUE(v) << '"' << c.text << "\": " << v.error();
    EXPECT_DOUBLE_EQ(v->days(), c.days) << c.text;
  }
}

TEST(DateTimeText, ReadsTimes) {
  const struct {
    const char* text;
    double days;
  } kCases[] = {
      {"00:00", 0},
      {"14:30", 14.5 / 24},
      {" 9:05", (9 + 5.0 / 60) / 24},  // blank first hour position
      {"23:59:59", (23 * 3600 + 59 * 60 + 59) / 86400.0},
      {"7:5", (7 + 5.0 / 60) / 24},
      {"12 : 30 ", 12.5 / 24},  // blanks before separators and after
  };
  for (const auto& c : kCases) {
    auto v = parseTime(c.text);
    ASSERT_TRUE(v) << '"' << c.text << "\": " << v.error();
    EXPECT_DOUBLE_EQ(v->days(), c.days) << c.text;
  }
}

TEST(DateTimeText, TakesFourDigitYearsAsWritten) {
  auto v = parseDate("01.01.0085");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->date(), (CivilDate{85, 1, 1}));
}

TEST(DateTimeText, RejectsWhatIsNoDateWithTheTextQuotedExactly) {
  const char* kCases[] = {
      "12:30",        // a time is no date (it would be 30.12.1899)
      "00:00",        // nor midnight
      "31.02.2000",   // no such day
      "29.02.1900",   // not a leap year
      "00.01.2000",   // day 0
      "01.13.2000",   // month 13
      "01.01.0000",   // year 0
      "  .03.1985",   // blank day positions
      "15.03.1985x",  // text after the date
      "15/03/1985",   // another separator
      "12.30",        // two numbers are neither
      "",             // nothing at all
      "   ",
      "12345.01.2000",
  };
  for (const char* text : kCases) {
    auto v = parseDate(text);
    ASSERT_FALSE(v) << '"' << text << '"';
    EXPECT_EQ(v.error(), std::string("'") + text + "' is not a valid date");
    EXPECT_EQ(v.errorKind(), ErrorKind::InvalidDate);
  }
}

TEST(DateTimeText, RejectsWhatIsNoTimeWithTheTextQuotedExactly) {
  const char* kCases[] = {
      "06.08.2008",  // a date is no time
      "01.01.0001",  // not even the first day
      "24:00",       // hour 24
      "12:60",       // minute 60
      "12:30:60",    // second 60
      "12:30 x",     // text after the time
      "12",          // an hour alone
      "",
  };
  for (const char* text : kCases) {
    auto v = parseTime(text);
    ASSERT_FALSE(v) << '"' << text << '"';
    EXPECT_EQ(v.error(), std::string("'") + text + "' is not a valid time");
    EXPECT_EQ(v.errorKind(), ErrorKind::InvalidTime);
  }
}

TEST(DateTimeText, QuotesControlCharactersEscaped) {
  const struct {
    std::string text;
    const char* error;
  } kCases[] = {
      {"12:30\r", "'12:30\\r' is not a valid date"},  // a CR would rewrite the message's line
      {"\x1b[2J", "'\\x1b[2J' is not a valid date"},  // ESC would clear the screen
      {std::string("1\0", 2), "'1\\x00' is not a valid date"},
      {"\xff", "'\\xff' is not a valid date"},  // not UTF-8
      {"Обезъяна", "'Обезъяна' is not a valid date"},
  };
  for (const auto& c : kCases) EXPECT_EQ(parseDate(c.text).error(), c.error);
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
    ErrorKind kind;
  } kCases[] = {
      {"06.08.2008", "24:00", "'24:00' is not a valid time", ErrorKind::InvalidTime},
      {"31.02.2000", "12:30", "'31.02.2000' is not a valid date", ErrorKind::InvalidDate},
      // the date's first
      {"31.02.2000", "24:00", "'31.02.2000' is not a valid date", ErrorKind::InvalidDate},
      // swapped columns
      {"12:30", "06.08.2008", "'12:30' is not a valid date", ErrorKind::InvalidDate},
      {"06.08.2008", "06.08.2008", "'06.08.2008' is not a valid time", ErrorKind::InvalidTime},
      {"12:30", "12:30", "'12:30' is not a valid date", ErrorKind::InvalidDate},
  };
  for (const auto& c : kCases) {
    const auto r = readBirth(c.date, c.time);
    ASSERT_FALSE(r) << c.date << ' ' << c.time;
    EXPECT_EQ(r.error(), c.error);
    EXPECT_EQ(r.errorKind(), c.kind);
    BirthParts parts;
    const std::optional<Error> problem = readBirthPartsInto(c.date, c.time, parts);
    ASSERT_TRUE(problem) << c.date << ' ' << c.time;
    EXPECT_EQ(problem->message, c.error);
    EXPECT_EQ(problem->kind, c.kind);
  }
}

// The parts are the numbers the texts name, whatever form the texts take.
TEST(DateTimeText, ReadsABirthIntoItsParts) {
  const struct {
    const char* date;
    const char* time;
    CivilDate civil;
    TimeOfDay clock;
  } kCases[] = {
      {"06.08.2008", "12:30", {2008, 8, 6}, {12, 30, 0, 0}},
      {" 6.8.85 ", "9:05:30", {85, 8, 6}, {9, 5, 30, 0}},
      {"29.02.2000", "00:00", {2000, 2, 29}, {0, 0, 0, 0}},
      {"31.12.9999", "23:59:59", {9999, 12, 31}, {23, 59, 59, 0}},
  };
  for (const auto& c : kCases) {
    BirthParts parts;
    EXPECT_FALSE(readBirthPartsInto(c.date, c.time, parts)) << c.date << ' ' << c.time;
    EXPECT_EQ(parts.date, c.civil) << c.date;
    EXPECT_EQ(parts.time, c.clock) << c.time;
  }
}

TEST(DateTimeText, FormatsWhatItReadsBack) {
  const struct {
    const char* date;
    const char* time;
  } kCases[] = {
      {"06.08.2008", "12:30"},    {"01.01.0001", "00:01"},  // the first day, year in four digits
      {"01.01.0085", "09:05"},                              // a short year keeps its zeros
      {"31.12.9999", "23:59"},                              // the last day
      {"29.02.2000", "23:59:59"},                           // seconds only when there are some
  };
  for (const auto& c : kCases) {
    const auto birth = readBirth(c.date, c.time);
    ASSERT_TRUE(birth) << c.date << ' ' << c.time;
    EXPECT_EQ(formatDate(birth->date), c.date);
    EXPECT_EQ(formatTime(birth->time), c.time);
  }
}

// A text said to be written back as it is, is: formatting what it reads
// gives the text again.
TEST(DateTimeText, AWrittenTextIsWhatFormattingGivesBack) {
  const struct {
    const char* text;
    bool date;  // isWrittenDate
    bool time;  // isWrittenTime
  } kCases[] = {
      {"06.08.2008", true, false},  {"01.01.0001", true, false},    // the first day, zeros kept
      {"31.12.9999", true, false},                                  // the last
      {" 6.08.2008", false, false},                                 // read as 06.08.2008
      {"6.8.2008", false, false},   {"06.08.2008 ", false, false},  // a trailing space
      {"12:30", false, true},       {"00:00", false, true},
      {"23:59", false, true},       {"12:30:00", false, false},  // written "12:30"
      {"9:05", false, false},                                    // written "09:05"
      {"12:30 ", false, false},     {"", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isWrittenDate(c.text), c.date);
    EXPECT_EQ(isWrittenTime(c.text), c.time);
    if (c.date) {
      EXPECT_EQ(formatDate(*parseDate(c.text)), c.text);
    }
    if (c.time) {
      EXPECT_EQ(formatTime(*parseTime(c.text)), c.text);
    }
  }
}

TEST(DateTimeText, WritesABirthsDateAndTimeTogether) {
  const struct {
    Birth birth;
    const char* text;
  } kCases[] = {
      {{*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30)}, "06.08.2008 12:30"},
      {{*DateValue::fromCivil(1, 1, 1), *DateValue::fromTime(0, 0)}, "01.01.0001 00:00"},
      {{*DateValue::fromCivil(1985, 7, 1), *DateValue::fromTime(9, 5, 30)}, "01.07.1985 09:05:30"},
  };
  for (const auto& c : kCases) EXPECT_EQ(formatBirth(c.birth), c.text);
}

}  // namespace
}  // namespace zentarile
