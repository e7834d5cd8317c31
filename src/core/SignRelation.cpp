#include "core/SignRelation.h"

#include <array>

#include "core/ChartTexts.h"

namespace zentarile {
namespace {

// By difference d = first - second, from -11 to +11.
constexpr std::array<std::string_view, 23> kByDifference = {
    slotText("Шут-"),         // -11  (as +1, not "Шут+")
    slotText("Рыцарь-"),      // -10  (as +2)
    slotText("Аристократ+"),  // -9   (as -3)
    slotText("Профессор+"),   // -8   (no digit)
    slotText("Вождь+"),       // -7   (no digit)
    slotText("Ферзь"),        // -6
    slotText("Вождь+5"),      // -5
    slotText("Профессор+4"),  // -4
    slotText("Аристократ+"),  // -3
    slotText("Рыцарь+"),      // -2
    slotText("Шут+"),         // -1
    slotText("КОРОЛЬ"),       //  0
    slotText("Шут-"),         // +1
    slotText("Рыцарь-"),      // +2
    slotText("Аристократ-"),  // +3
    slotText("Профессор-4"),  // +4
    slotText("Вождь-5"),      // +5
    slotText("Ферзь"),        // +6
    slotText("Вождь-"),       // +7   (no digit)
    slotText("Профессор-"),   // +8   (no digit)
    slotText("Аристократ-"),  // +9   (as +3)
    slotText("Рыцарь+"),      // +10  (as -2)
    slotText("Шут-"),         // +11  (as +1)
};

constexpr std::string_view kVector = slotText("Вектор");
constexpr std::string_view kInnerVector = slotText("Вн.Вектор");

struct PairRow {
  int first;
  int second;
  std::string_view text;
};

// The pairs that override their difference's text, in the order of checking.
constexpr std::array<PairRow, 24> kPairs = {{
    {7, 1, kVector},      {9, 1, kInnerVector},    // replace "Ферзь", "Профессор-"
    {3, 2, kVector},      {11, 2, kInnerVector},   // "Шут-", "Аристократ-"
    {8, 3, kVector},      {2, 3, kInnerVector},    // "Вождь-5", "Шут+"
    {10, 4, kVector},     {5, 4, kInnerVector},    // "Ферзь", "Шут-"
    {4, 5, kVector},      {12, 5, kInnerVector},   // "Шут+", "Вождь-"
    {9, 6, kVector},      {8, 6, kInnerVector},    // "Аристократ-", "Рыцарь-"
    {1, 7, kInnerVector}, {12, 7, kVector},        // "Ферзь", "Вождь-5"
    {6, 8, kVector},      {3, 8, kInnerVector},    // "Рыцарь+", "Вождь+5"
    {1, 9, kVector},      {6, 9, kInnerVector},    // "Профессор+", "Аристократ+"
    {11, 10, kVector},    {4, 10, kInnerVector},   // "Шут-", "Ферзь"
    {2, 11, kVector},     {10, 11, kInnerVector},  // "Аристократ+", "Шут+"
    {5, 12, kVector},     {7, 12, kInnerVector},   // "Вождь+", "Вождь+5"
}};

using RelationGrid = std::array<std::array<std::string_view, 12>, 12>;

// Both tables folded into one grid at compile time, so a lookup is one index.
constexpr RelationGrid buildGrid() {
  RelationGrid grid{};
  for (int first = 1; first <= 12; ++first) {
    for (int second = 1; second <= 12; ++second) {
      grid[first - 1][second - 1] = kByDifference[first - second + 11];
    }
  }
  for (const PairRow& row : kPairs) grid[row.first - 1][row.second - 1] = row.text;
  return grid;
}

constexpr RelationGrid kGrid = buildGrid();

}  // namespace

std::string_view SignRelation(Sign first, Sign second) {
  if (!first.ok() || !second.ok()) return {};
  return kGrid[static_cast<std::size_t>(first.number() - 1)]
              [static_cast<std::size_t>(second.number() - 1)];
}

std::string_view SignRelation(Sign first, Sign second, RelationSteps& steps) {
  steps = RelationSteps{};
  steps.first = first;
  steps.second = second;
  steps.text = SignRelation(first, second);
  if (!first.ok() || !second.ok()) return steps.text;
  steps.difference = first.number() - second.number();  // [-11, 11]
  steps.differenceText = kByDifference[static_cast<std::size_t>(steps.difference + 11)];
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    if (kPairs[i].first == first.number() && kPairs[i].second == second.number())
      steps.pairRow = static_cast<int>(i) + 1;
  }
  return steps.text;
}

}  // namespace zentarile
