// The twelve animal signs. A sign number runs from 1 to 12 and every sign
// computation of the chart yields one, named through kSignNames.
//
//   Sign(9).name();   // "Обезъяна"
//   Sign(13).ok();    // false: no such sign
#pragma once

#include <array>
#include <string_view>

#include "core/ChartTexts.h"

namespace zentarile {

// The names of the signs, by sign number (index 0 is sign 1).
inline constexpr std::array<std::string_view, 12> kSignNames = {
    chartText("Крыса"),     // 1
    chartText("Бык"),       // 2
    chartText("Тигр"),      // 3
    chartText("Кот"),       // 4
    chartText("Дракон"),    // 5
    chartText("Змея"),      // 6
    chartText("Лошадь"),    // 7
    chartText("Коза"),      // 8
    chartText("Обезъяна"),  // 9  (spelt so on purpose)
    chartText("Петух"),     // 10
    chartText("Собака"),    // 11
    chartText("Кабан"),     // 12
};

class Sign {
 public:
  constexpr explicit Sign(int number) : number_(number) {}

  constexpr int number() const { return number_; }
  constexpr bool ok() const { return number_ >= 1 && number_ <= 12; }
  // The sign's name; empty for a number that names no sign.
  constexpr std::string_view name() const {
    return ok() ? kSignNames[static_cast<std::size_t>(number_ - 1)] : std::string_view{};
  }

  friend constexpr bool operator==(Sign, Sign) = default;

 private:
  int number_;
};

}  // namespace zentarile
