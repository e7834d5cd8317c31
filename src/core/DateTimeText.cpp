#include "core/DateTimeText.h"

#include <optional>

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

std::optional<CivilDate> readDateParts(std::string_view text) {
  const auto civil = [](unsigned day, unsigned month, unsigned year) {  // each [0, 9999]
    return CivilDate{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day)};
  };
  if (isPlainDate(text))
    return civil(twoDigits(text, 0), twoDigits(text, 3),
                 twoDigits(text, 6) * 100 + twoDigits(text, 8));
  Scanner s(text);
  const auto day = s.number();
  if (!day || !s.separator('.')) return std::nullopt;
  const auto month = s.number();
  if (!month || !s.separator('.')) return std::nullopt;
  const auto year = s.number();
  if (!year || !s.atEnd()) return std::nullopt;
  return civil(*day, *month, *year);
}

namespace {

std::optional<DateValue> readDate(std::string_view text) {
  const std::optional<CivilDate> d = readDateParts(text);
  if (!d) return std::nullopt;
  return DateValue::fromCivil(d->year, d->month, d->day);
}

std::optional<DateValue> readTime(std::string_view text) {
  if (isPlainTime(text)) return DateValue::fromTime(twoDigits(text, 0), twoDigits(text, 3));
  Scanner s(text);
  const auto hour = s.number();
  if (!hour || !s.separator(':')) return std::nullopt;
  const auto minute = s.number();
  if (!minute) return std::nullopt;
  unsigned second = 0;
  if (s.separator(':')) {
    const auto sec = s.number();
    if (!sec) return std::nullopt;
    second = *sec;
  }
  if (!s.atEnd()) return std::nullopt;
  return DateValue::fromTime(*hour, *minute, second);
}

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

std::string invalidDateMessage(std::string_view text) {
  return '\'' + terminalText(text) + "' is not a valid date";
}

std::string invalidTimeMessage(std::string_view text) {
  return '\'' + terminalText(text) + "' is not a valid time";
}

Expected<DateValue> parseDate(std::string_view text) {
  if (auto date = readDate(text)) return *date;
  return Error{invalidDateMessage(text)};
}

Expected<DateValue> parseTime(std::string_view text) {
  if (auto time = readTime(text)) return *time;
  return Error{invalidTimeMessage(text)};
}

Expected<Birth> readBirth(std::string_view dateText, std::string_view timeText) {
  const Expected<DateValue> date = parseDate(dateText);
  if (!date) return Error{date.error()};
  const Expected<DateValue> time = parseTime(timeText);
  if (!time) return Error{time.error()};
  return Birth{*date, *time};
}

}  // namespace zentarile
