// Dates and times as typed: a text is a date, a time or neither, never both;
// what is read is in range and splits back to itself; a refusal quotes the
// text without a raw control character. The first eight bytes are also
// taken as a raw double, which every DateValue must survive.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Chart.h"
#include "core/Csv.h"
#include "core/DateTimeText.h"
#include "core/DaySign.h"

namespace {

using namespace zentarile;

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// One line, nothing that moves the cursor or changes the terminal.
void checkPrintable(const std::string& message) {
  check(isValidUtf8(message));
  for (char c : message) {
    const auto b = static_cast<unsigned char>(c);
    check(b >= 0x20 && b != 0x7F);
  }
}

void checkValue(DateValue v) {
  check(std::isfinite(v.days()));
  check(v.days() > DateValue::kFirstDay - 1.0 && v.days() < DateValue::kLastDay + 1.0);
  check(daySign(v).sign.ok());
  (void)v.date();
  (void)v.timeOfDay();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Expected<DateValue> date = parseDate(text);
  const Expected<DateValue> time = parseTime(text);
  check(!(date && time));
  if (date) {
    check(date->days() == std::trunc(date->days()));
    checkValue(*date);
    const CivilDate c = date->date();
    check(DateValue::fromCivil(c.year, c.month, c.day) == *date);
  } else {
    check(date.error().ends_with("' is not a valid date"));
    checkPrintable(date.error());
  }
  if (time) {
    check(time->days() >= 0 && time->days() < 1);
    checkValue(*time);
    const TimeOfDay t = time->timeOfDay();
    check(DateValue::fromTime(t.hour, t.minute, t.second, t.millisecond)->days() == time->days());
  } else {
    check(time.error().ends_with("' is not a valid time"));
    checkPrintable(time.error());
  }

  // DATE,TIME as a birth: either both convert and a chart follows, or nothing.
  const std::size_t comma = text.find(',');
  if (comma != std::string_view::npos) {
    const Expected<Birth> birth = readBirth(text.substr(0, comma), text.substr(comma + 1));
    if (birth) (void)computeChart(birth->date, birth->time);
  }

  // Any double at all: NaN, infinities, huge, tiny, negative zero.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    const DateValue v(raw);
    checkValue(v);
    check(DateValue::fromValue(raw).has_value() == (v.days() == raw));
    (void)computeChart(v, v);
  }
  return 0;
}
