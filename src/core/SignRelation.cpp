#include "core/SignRelation.h"

#include <array>

namespace zentarile {
namespace {

// By difference d = first - second, from -11 to +11.
constexpr std::array<std::string_view, 23> kByDifference = {
    "Шут-",         // -11  (as +1, not "Шут+")
    "Рыцарь-",      // -10  (as +2)
    "Аристократ+",  // -9   (as -3)
    "Профессор+",   // -8   (no digit)
    "Вождь+",       // -7   (no digit)
    "Ферзь",        // -6
    "Вождь+5",      // -5
    "Профессор+4",  // -4
    "Аристократ+",  // -3
    "Рыцарь+",      // -2
    "Шут+",         // -1
    "КОРОЛЬ",       //  0
    "Шут-",         // +1
    "Рыцарь-",      // +2
    "Аристократ-",  // +3
    "Профессор-4",  // +4
    "Вождь-5",      // +5
    "Ферзь",        // +6
    "Вождь-",       // +7   (no digit)
    "Профессор-",   // +8   (no digit)
    "Аристократ-",  // +9   (as +3)
    "Рыцарь+",      // +10  (as -2)
    "Шут-",         // +11  (as +1)
};

struct PairRow {
  int first;
  int second;
  std::string_view text;
};

// The pairs that override their difference's text, in the order of checking.
constexpr std::array<PairRow, 24> kPairs = {{
    {7, 1, "Вектор"},    {9, 1, "Вн.Вектор"},    // replace "Ферзь", "Профессор-"
    {3, 2, "Вектор"},    {11, 2, "Вн.Вектор"},   // "Шут-", "Аристократ-"
    {8, 3, "Вектор"},    {2, 3, "Вн.Вектор"},    // "Вождь-5", "Шут+"
    {10, 4, "Вектор"},   {5, 4, "Вн.Вектор"},    // "Ферзь", "Шут-"
    {4, 5, "Вектор"},    {12, 5, "Вн.Вектор"},   // "Шут+", "Вождь-"
    {9, 6, "Вектор"},    {8, 6, "Вн.Вектор"},    // "Аристократ-", "Рыцарь-"
    {1, 7, "Вн.Вектор"}, {12, 7, "Вектор"},      // "Ферзь", "Вождь-5"
    {6, 8, "Вектор"},    {3, 8, "Вн.Вектор"},    // "Рыцарь+", "Вождь+5"
    {1, 9, "Вектор"},    {6, 9, "Вн.Вектор"},    // "Профессор+", "Аристократ+"
    {11, 10, "Вектор"},  {4, 10, "Вн.Вектор"},   // "Шут-", "Ферзь"
    {2, 11, "Вектор"},   {10, 11, "Вн.Вектор"},  // "Аристократ+", "Шут+"
    {5, 12, "Вектор"},   {7, 12, "Вн.Вектор"},   // "Вождь+", "Вождь+5"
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
