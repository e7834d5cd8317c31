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
    slotText("Крыса"),     // 1
    slotText("Бык"),       // 2
    slotText("Тигр"),      // 3
    slotText("Кот"),       // 4
    slotText("Дракон"),    // 5
    slotText("Змея"),      // 6
    slotText("Лошадь"),    // 7
    slotText("Коза"),      // 8
    slotText("Обезъяна"),  // 9  (spelt so on purpose)
    slotText("Петух"),     // 10
    slotText("Собака"),    // 11
    slotText("Кабан"),     // 12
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
