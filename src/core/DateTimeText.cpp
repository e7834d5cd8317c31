#include "core/DateTimeText.h"

#include <optional>
#include <utility>

#include "core/TerminalText.h"

namespace zentarile {
namespace {

// A cursor over the text with the two scanning steps both readings share.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  // Up to four digits after optional spaces; more digits are no number of ours.
  std::optional<unsigned> number() {
    skipSpaces();
    unsigned value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (++digits > 4) return std::nullopt;
      value = value * 10 + static_cast<unsigned>(text_[pos_] - '0');
      ++pos_;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }

  bool separator(char c) {
    skipSpaces();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool atEnd() {
    skipSpaces();
    return pos_ == text_.size();
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of the two digits at text[i], which the caller has checked.
unsigned twoDigits(std::string_view text, std::size_t i) {
  return static_cast<unsigned>(text[i] - '0') * 10 + static_cast<unsigned>(text[i + 1] - '0');
}

// "dd.mm.yyyy" exactly, as this program writes dates and nearly every file
// holds them: read without the scanner, to the same numbers it would find.
bool isPlainDate(std::string_view t) {
  return t.size() == 10 && isDigit(t[0]) && isDigit(t[1]) && t[2] == '.' && isDigit(t[3]) &&
         isDigit(t[4]) && t[5] == '.' && isDigit(t[6]) && isDigit(t[7]) && isDigit(t[8]) &&
         isDigit(t[9]);
}

// "hh:mm" exactly, likewise.
bool isPlainTime(std::string_view t) {
  return t.size() == 5 && isDigit(t[0]) && isDigit(t[1]) && t[2] == ':' && isDigit(t[3]) &&
         isDigit(t[4]);
}

}  // namespace

namespace {

// The readers fill a value and say whether they could: they run for every
// line of a batch, and an optional of a few bytes made the compiler store
// its flag and read the whole back, a stall on every call.
bool scanDate(std::string_view text, CivilDate& date) {  // parts up to 9999, unchecked
  const auto civil = [&](unsigned day, unsigned month, unsigned year) {  // each [0, 9999]
    date = CivilDate{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day)};
    return true;
  };
  if (isPlainDate(text))
    return civil(twoDigits(text, 0), twoDigits(text, 3),
                 twoDigits(text, 6) * 100 + twoDigits(text, 8));
  Scanner s(text);
  const auto day = s.number();
  if (!day || !s.separator('.')) return false;
  const auto month = s.number();
  if (!month || !s.separator('.')) return false;
  const auto year = s.number();
  if (!year || !s.atEnd()) return false;
  return civil(*day, *month, *year);
}

// A date's parts checked against the calendar, a time's against the clock.
bool scanDay(std::string_view text, CivilDate& date) {
  return scanDate(text, date) && DateValue::isCivil(date.year, date.month, date.day);
}

bool scanTime(std::string_view text, TimeOfDay& time) {
  const auto clock = [&](unsigned hour, unsigned minute, unsigned second) {
    if (!DateValue::isTimeOfDay(hour, minute, second)) return false;
    time = TimeOfDay{static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute),
                     static_cast<std::uint16_t>(second), 0};
    return true;
  };
  if (isPlainTime(text)) return clock(twoDigits(text, 0), twoDigits(text, 3), 0);
  Scanner s(text);
  const auto hour = s.number();
  if (!hour || !s.separator(':')) return false;
  const auto minute = s.number();
  if (!minute) return false;
  unsigned second = 0;
  if (s.separator(':')) {
    const auto sec = s.number();
    if (!sec) return false;
    second = *sec;
  }
  if (!s.atEnd()) return false;
  return clock(*hour, *minute, second);
}

// The values of parts the readers have checked.
DateValue valueOf(CivilDate d) {
  return DateValue::fromCheckedCivil(d);
}

DateValue valueOf(TimeOfDay t) {
  return *DateValue::fromTime(t.hour, t.minute, t.second);
}

}  // namespace

std::optional<CivilDate> readDateParts(std::string_view text) {
  CivilDate date;
  if (!scanDate(text, date)) return std::nullopt;
  return date;
}

namespace {

// `value` in `width` digits, zeros first (its last `width` digits if it has more).
char* putDigits(char* to, unsigned value, int width) {
  for (int i = width - 1; i >= 0; --i, value /= 10) to[i] = static_cast<char>('0' + value % 10);
  return to + width;
}

}  // namespace

char* writeDate(char* to, CivilDate d) {
  to = putDigits(to, d.day, 2);
  *to++ = '.';
  to = putDigits(to, d.month, 2);
  *to++ = '.';
  return putDigits(to, d.year, 4);
}

char* writeTime(char* to, DateValue time) {
  const TimeOfDay t = time.timeOfDay();
  to = putDigits(to, t.hour, 2);
  *to++ = ':';
  to = putDigits(to, t.minute, 2);
  if (t.second == 0) return to;
  *to++ = ':';
  return putDigits(to, t.second, 2);
}

bool isWrittenDate(std::string_view text) {
  return isPlainDate(text);
}

bool isWrittenTime(std::string_view text) {
  return isPlainTime(text);
}

std::string formatDate(DateValue date) {
  return formatDate(date.date());
}

std::string formatDate(CivilDate d) {
  char text[kDateTextBytes];
  return std::string(text, writeDate(text, d));
}

std::string formatTime(DateValue time) {
  char text[kMaxTimeTextBytes];
  return std::string(text, writeTime(text, time));
}

std::string formatBirth(const Birth& birth) {
  return formatDate(birth.date) + ' ' + formatTime(birth.time);
}

std::string invalidDateMessage(std::string_view text) {
  return '\'' + terminalText(text) + "' is not a valid date";
}

std::string invalidTimeMessage(std::string_view text) {
  return '\'' + terminalText(text) + "' is not a valid time";
}

Expected<DateValue> parseDate(std::string_view text) {
  CivilDate date;
  if (scanDay(text, date)) return valueOf(date);
  return Error{invalidDateMessage(text), ErrorKind::InvalidDate};
}

Expected<DateValue> parseTime(std::string_view text) {
  TimeOfDay time;
  if (scanTime(text, time)) return valueOf(time);
  return Error{invalidTimeMessage(text), ErrorKind::InvalidTime};
}

std::optional<Error> readBirthPartsInto(std::string_view dateText, std::string_view timeText,
                                        BirthParts& into) {
  if (!scanDay(dateText, into.date))
    return Error{invalidDateMessage(dateText), ErrorKind::InvalidDate};
  if (!scanTime(timeText, into.time))
    return Error{invalidTimeMessage(timeText), ErrorKind::InvalidTime};
  return std::nullopt;
}

Expected<Birth> readBirth(std::string_view dateText, std::string_view timeText) {
  BirthParts parts;
  if (std::optional<Error> problem = readBirthPartsInto(dateText, timeText, parts))
    return std::move(*problem);
  return Birth{valueOf(parts.date), valueOf(parts.time)};
}

}  // namespace zentarile
