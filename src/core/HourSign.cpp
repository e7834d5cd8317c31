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

// Both entry points in one body; kRecord chooses at compile time whether the
// steps are written.
template <bool kRecord>
std::optional<Sign> hourSignOf(TimeOfDay birthTime, [[maybe_unused]] HourSignSteps* steps) {
  constexpr double kPerMinute = 1.0 / 60;
  const double hours = birthTime.hour + birthTime.minute * kPerMinute;
  if constexpr (kRecord)
    *steps = {birthTime.hour, birthTime.minute, 0, 0, HourUndetermined::No, Sign(1)};
  if (hours == 0) {
    if constexpr (kRecord) steps->undetermined = HourUndetermined::NotGiven;
    return std::nullopt;
  }
  for (const HourBand& band : kHourBands) {
    if (band.lower < hours && hours < band.upper) {
      if constexpr (kRecord) {
        steps->bandLower = band.lower;
        steps->bandUpper = band.upper;
        steps->sign = Sign(band.sign);
      }
      return Sign(band.sign);
    }
  }
  // Only a whole even hour falls between the bands: the bound itself.
  if constexpr (kRecord) steps->undetermined = HourUndetermined::OnBoundary;
  return std::nullopt;
}

}  // namespace

std::optional<Sign> hourSign(TimeOfDay birthTime) {
  return hourSignOf<false>(birthTime, nullptr);
}

std::optional<Sign> hourSign(TimeOfDay birthTime, HourSignSteps& steps) {
  return hourSignOf<true>(birthTime, &steps);
}

}  // namespace zentarile
