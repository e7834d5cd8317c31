#include "core/YearSign.h"

#include <array>

namespace zentarile {
namespace {

// One row per remainder r = (year - 2008) mod 12. A row with a January
// boundary gives way to the sign before it for a birth in January on a day
// strictly below the boundary.
struct YearRow {
  int sign;
  int januaryBelow;  // 0: no January boundary
  int thenSign;
};

constexpr std::array<YearRow, 12> kYearTable = {{
    // sign  Jan. day below  then
    {1, 0, 0},     // r = 0   Крыса
    {2, 13, 1},    // r = 1   Бык      -> Крыса
    {3, 0, 0},     // r = 2   Тигр
    {4, 13, 3},    // r = 3   Кот      -> Тигр
    {5, 0, 0},     // r = 4   Дракон
    {6, 13, 5},    // r = 5   Змея     -> Дракон
    {7, 0, 0},     // r = 6   Лошадь
    {8, 13, 7},    // r = 7   Коза     -> Лошадь
    {9, 0, 0},     // r = 8   Обезъяна
    {10, 13, 9},   // r = 9   Петух    -> Обезъяна
    {11, 0, 0},    // r = 10  Собака
    {12, 15, 11},  // r = 11  Кабан    -> Собака (the one boundary on the 15th)
}};

// Both entry points in one body; kRecord chooses at compile time whether the
// steps are written.
template <bool kRecord>
Sign yearSignOf(CivilDate birth, [[maybe_unused]] YearSignSteps* steps) {
  const int r = ((birth.year - 2008) % 12 + 12) % 12;  // [0, 11], also before 2008
  const YearRow& row = kYearTable[static_cast<std::size_t>(r)];
  const bool january = birth.month == 1 && birth.day < row.januaryBelow;
  const Sign sign(january ? row.thenSign : row.sign);
  if constexpr (kRecord) *steps = {birth.year, r, Sign(row.sign), row.januaryBelow, january, sign};
  return sign;
}

}  // namespace

Sign yearSign(CivilDate birth) {
  return yearSignOf<false>(birth, nullptr);
}

Sign yearSign(CivilDate birth, YearSignSteps& steps) {
  return yearSignOf<true>(birth, &steps);
}

}  // namespace zentarile
