// The zodiac sign and the month sign: two lookups on the birth month and day
// that change on the same boundary day of each month. The year plays no part.
//
//   zodiacMonth({1985, 3, 19});   // {"Рыбы", Sign(12)}
//   zodiacMonth({1985, 3, 20});   // {"Овен", Sign(1)}: the boundary day is the later part
//   zodiacMonth({2008, 8, 6});    // {"Лев", Sign(5)}
#pragma once

#include <string_view>

#include "core/ChartTrace.h"
#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

struct ZodiacMonthResult {
  std::string_view zodiac;  // the zodiac sign's name; it has no number
  Sign monthSign;
};

ZodiacMonthResult zodiacMonth(CivilDate birth);
// The same, recording in `steps` the numbers it used.
ZodiacMonthResult zodiacMonth(CivilDate birth, ZodiacMonthSteps& steps);

}  // namespace zentarile
