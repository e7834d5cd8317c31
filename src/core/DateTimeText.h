// Reading birth data typed as text: a date "dd.mm.yyyy" or a time of day
// "hh:mm" / "hh:mm:ss". The separators are always "." and ":", whatever the
// locale, so a chart never depends on the machine's regional settings. A
// date is only ever read where a date is asked for and a time where a time
// is: a time typed into the date's place is an error, not 30.12.1899.
//
//   parseDate("15.03.1985")   // the day 1985-03-15 at 00:00 (31121)
//   parseDate("01.01.0085")   // year 85: four digits are taken as written
//   parseDate("31.02.2000")   // error InvalidDate "'31.02.2000' is not a valid date"
//   parseDate("12:30")        // error InvalidDate "'12:30' is not a valid date"
//   parseTime(" 9:05")        // (9 + 5/60) / 24 of a day
//   parseTime("06.08.2008")   // error InvalidTime "'06.08.2008' is not a valid time"
//
// Rules: spaces are skipped before a number and before a separator, and may
// trail the text. A date is day, month and year; the day must exist in the
// proleptic Gregorian calendar, years 1 to 9999. A time is hours 0 to 23,
// minutes and seconds 0 to 59. Anything else fails with the kind and the
// message above (Expected.h), quoting the text as given, leading spaces
// included; control characters and bytes that are not UTF-8 are quoted
// escaped (TerminalText.h), so a message cannot disturb the terminal it is
// shown on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile {

Expected<DateValue> parseDate(std::string_view text);
Expected<DateValue> parseTime(std::string_view text);

// The two values a chart is computed from.
struct Birth {
  DateValue date;
  DateValue time;
};

// Reads a birth date and time. Both texts are converted before anything is
// kept: either both convert, or the first failure comes back (the date's
// before the time's), so a caller never pairs a new date with an old time.
//
//   readBirth("06.08.2008", "12:30")   // {39666, 12.5 / 24}
//   readBirth("06.08.2008", "24:00")   // error InvalidTime "'24:00' is not a valid time"
//   readBirth("12:30", "06.08.2008")   // error InvalidDate "'12:30' is not a valid date"
Expected<Birth> readBirth(std::string_view dateText, std::string_view timeText);

// The same birth read and checked alike into its calendar parts: what
// computeChart(CivilDate, TimeOfDay) (Chart.h) takes, for a caller that
// charts millions of texts and need not go through the values and back.
// The error, or nothing when `into` holds the birth read.
//
//   BirthParts birth;
//   readBirthPartsInto("06.08.2008", "12:30", birth)   // nothing; {{2008, 8, 6}, {12, 30}}
struct BirthParts {
  CivilDate date;
  TimeOfDay time;
};
std::optional<Error> readBirthPartsInto(std::string_view dateText, std::string_view timeText,
                                        BirthParts& into);

// The texts parseDate() and parseTime() read back: "dd.mm.yyyy" and "hh:mm",
// with ":ss" only when there are seconds.
//
//   formatDate(*DateValue::fromCivil(85, 1, 1))   // "01.01.0085"
//   formatTime(*DateValue::fromTime(9, 5))        // "09:05"
//   formatTime(*DateValue::fromTime(9, 5, 30))    // "09:05:30"
std::string formatDate(DateValue date);
std::string formatDate(CivilDate date);
std::string formatTime(DateValue time);

// A birth's date and time as every face writes the two together.
//
//   formatBirth({*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30)})
//   // "06.08.2008 12:30"
std::string formatBirth(const Birth& birth);

// The same texts written in place, for output formatted straight into a
// buffer with room for them: the end of the text comes back.
//
//   char text[kDateTextBytes];
//   std::string_view(text, writeDate(text, {2008, 8, 6}) - text)   // "06.08.2008"
inline constexpr std::size_t kDateTextBytes = 10;    // "dd.mm.yyyy"
inline constexpr std::size_t kMaxTimeTextBytes = 8;  // "hh:mm:ss"
char* writeDate(char* to, CivilDate date);
char* writeTime(char* to, DateValue time);

// A text that, read as a date (a time), is written back as it is: digits in
// the form "dd.mm.yyyy" ("hh:mm"), nothing else. Output that repeats what
// was read can then copy the text instead of formatting the value again.
//
//   isWrittenDate("06.08.2008")   // true
//   isWrittenDate(" 6.8.2008")    // false: read as 06.08.2008
//   isWrittenTime("12:30")        // true;  "12:30:00" is written "12:30"
bool isWrittenDate(std::string_view text);
bool isWrittenTime(std::string_view text);

// The day, month and year of a date text, read as parseDate() reads them
// but checked against no calendar: for a date of the old style (OldStyle.h),
// which may name a day the new style does not have (29.02.1900). Nothing
// when the text is not three numbers "d.m.y"; the parts are up to 9999.
std::optional<CivilDate> readDateParts(std::string_view text);

// The messages a text that is no date, or no time, fails with.
std::string invalidDateMessage(std::string_view text);
std::string invalidTimeMessage(std::string_view text);

}  // namespace zentarile
