#include "core/HourSign.h"

#include <array>

namespace zentarile {
namespace {

// Open bands: a time strictly between the bounds lies in the band.
struct HourBand {
  int lower;
  int upper;
  int sign;
};

constexpr std::array<HourBand, 12> kHourBands = {{
    {6, 8, 10},   // Петух
    {8, 10, 9},   // Обезъяна
    {10, 12, 8},  // Коза
    {12, 14, 7},  // Лошадь
    {14, 16, 6},  // Змея
    {16, 18, 5},  // Дракон
    {18, 20, 4},  // Кот
    {20, 22, 3},  // Тигр
    {22, 24, 2},  // Бык
    {0, 2, 1},    // Крыса
    {2, 4, 12},   // Кабан
    {4, 6, 11},   // Собака
}};

// The band of each even hour: kBandFrom[h / 2] is the band from h to h + 2.
constexpr std::array<const HourBand*, 12> kBandFrom = [] {
  std::array<const HourBand*, 12> from{};
  for (const HourBand& band : kHourBands) from[static_cast<std::size_t>(band.lower / 2)] = &band;
  return from;
}();

// Both entry points in one body; kRecord chooses at compile time whether the
// steps are written.
template <bool kRecord>
std::optional<Sign> hourSignOf(TimeOfDay birthTime, [[maybe_unused]] HourSignSteps* steps) {
  if constexpr (kRecord)
    *steps = {birthTime.hour, birthTime.minute, 0, 0, HourUndetermined::No, Sign(1)};
  // The time in hours is hour + minute / 60, and a band is open at both
  // ends: a time lies in the band from the even hour at or below it, unless
  // it is that even hour itself. Said in whole numbers, with no search.
  const unsigned hour = birthTime.hour;
  const unsigned minute = birthTime.minute;
  if (hour > 23 || minute > 59 || (minute == 0 && hour % 2 == 0)) {
    if constexpr (kRecord) {
      steps->undetermined =
          hour == 0 && minute == 0 ? HourUndetermined::NotGiven : HourUndetermined::OnBoundary;
    }
    return std::nullopt;
  }
  const HourBand& band = *kBandFrom[hour / 2];
  if constexpr (kRecord) {
    steps->bandLower = band.lower;
    steps->bandUpper = band.upper;
    steps->sign = Sign(band.sign);
  }
  return Sign(band.sign);
}

}  // namespace

std::optional<Sign> hourSign(TimeOfDay birthTime) {
  return hourSignOf<false>(birthTime, nullptr);
}

std::optional<Sign> hourSign(TimeOfDay birthTime, HourSignSteps& steps) {
  return hourSignOf<true>(birthTime, &steps);
}

}  // namespace zentarile
