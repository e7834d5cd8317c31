// A group of people (a family, a team, a class): every pair's relations,
// sign by sign and both ways, exactly as a comparison of the two gives them
// (Comparison.h), and per person how often each relation text occurs.
//
//   Group group;
//   group.add(computeChart(06.08.2008, 12:30));  // 0: Крыса, Дракон, Обезъяна, Лошадь
//   group.add(computeChart(15.03.1985, 09:05));  // 1: Бык, Кабан, Петух, Обезъяна
//   group.add(computeChart(06.08.2008, 00:00));  // 2: the hour not given
//   group.relations(0, 1, FieldId::Year);   // {"Шут+", "Шут-"}: as compare A B
//   group.relations(1, 0, FieldId::Year);   // {"Шут-", "Шут+"}
//   group.relations(0, 2, FieldId::Hour);   // {"Не определен", "Не определен"}
//
//   const std::vector<RelationCounts> counts = countRelations(group, FieldId::Year);
//   counts[0].towards[relationIndex("Шут+")];   // 1: towards Борис
//   counts[0].from[relationIndex("Шут-")];      // 1: Борис towards Анна
//
// A group keeps the four compared signs of each person and nothing per
// pair: a pair's relations are looked up when asked for, so that a group
// of ten thousand holds ten thousand people, not a hundred million pairs.
// The charts are drawn up by whoever adds them (the one road from a typed
// birth, BirthChart.h); a person's place is the order of adding, from 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "core/Comparison.h"
#include "core/Sign.h"

namespace zentarile {

class Group {
 public:
  // Adds a person by their chart; their place is size() before the call.
  void add(const Chart& chart);
  std::size_t size() const { return signs_.size(); }

  // How person `a` relates to person `b` on `field` (one of kComparedSigns)
  // and `b` to `a`: compareSign(chart a, chart b, field)'s ab and ba. Both
  // places must be below size(); a person with themselves reads "КОРОЛЬ"
  // (or "Не определен" for an undetermined hour), as compare does.
  Relations relations(std::size_t a, std::size_t b, FieldId field) const;
  // The four rows of the pair, in the order of kComparedSigns.
  std::array<Relations, 4> relations(std::size_t a, std::size_t b) const;

 private:
  // The compared signs of each person, in the order of kComparedSigns.
  std::vector<std::array<std::optional<Sign>, 4>> signs_;
};

// Per person, on one sign, how many of the others they relate to with each
// text (towards) and how many of the others relate so to them (from), by
// the text's place in kRelationTexts. Every count sums to size() - 1.
struct RelationCounts {
  std::array<std::uint32_t, kRelationTexts.size()> towards{};
  std::array<std::uint32_t, kRelationTexts.size()> from{};
};

// The counts of every person on `field`, in their order: time of every pair
// once, memory of the people alone.
std::vector<RelationCounts> countRelations(const Group& group, FieldId field);

}  // namespace zentarile
