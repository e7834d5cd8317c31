// Reading birth data typed as text: a date "dd.mm.yyyy" or a time of day
// "hh:mm" / "hh:mm:ss". The separators are always "." and ":", whatever the
// locale, so a chart never depends on the machine's regional settings.
//
//   parseDateTime("15.03.1985")   // the day 1985-03-15 at 00:00 (31121)
//   parseDateTime(" 9:05")        // (9 + 5/60) / 24 of a day
//   parseDateTime("01.01.0085")   // year 85: four digits are taken as written
//   parseDateTime("31.02.2000")   // error "'31.02.2000' is not a valid date and time"
//
// Rules: spaces are skipped before a number and before a separator, and may
// trail the text. A text is read as a date first (day, month, year; the day
// must exist in the proleptic Gregorian calendar, years 1 to 9999); when no
// date can be read the whole text is read as a time (hours 0 to 23, minutes
// and seconds 0 to 59). Anything else fails with the message above, quoting
// the text exactly as given, leading spaces included.
#pragma once

#include <string>
#include <string_view>

#include "DateValue.h"
#include "Expected.h"

namespace zentarile {

Expected<DateValue> parseDateTime(std::string_view text);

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
//   readBirth("06.08.2008", "24:00")   // error "'24:00' is not a valid date and time"
Expected<Birth> readBirth(std::string_view dateText, std::string_view timeText);

// The message a text that is neither a date nor a time fails with.
std::string invalidDateTimeMessage(std::string_view text);

}  // namespace zentarile
