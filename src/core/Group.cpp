/*
 * Turns each chart into a row of four optional signs, then answers every relation query by passing
 * two rows' entries to relateSigns. The tallies go through the same single-field lookup, so they
 * need people added first and keep no pairs.
 */
#include "core/Group.h"

#include <algorithm>

namespace zentarile {
namespace {

// Yields kComparedSigns.size() when the field is not a compared one; callers must test for that
// before indexing.
std::size_t placeOf(FieldId field) {
  return static_cast<std::size_t>(std::find(kComparedSigns.begin(), kComparedSigns.end(), field) -
                                  kComparedSigns.begin());
}

}  // namespace

void Group::add(const Chart& chart) {
  std::array<std::optional<Sign>, 4> signs;
  for (std::size_t i = 0; i < kComparedSigns.size(); ++i)
    signs[i] = comparedSignOf(chart, kComparedSigns[i]);
  signs_.push_back(signs);
}

Relations Group::relations(std::size_t a, std::size_t b, FieldId field) const {
  const std::size_t place = placeOf(field);
  if (place >= kComparedSigns.size()) return {};
  return relateSigns(signs_[a][place], signs_[b][place]);
}

std::array<Relations, 4> Group::relations(std::size_t a, std::size_t b) const {
  std::array<Relations, 4> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = relateSigns(signs_[a][i], signs_[b][i]);
  return rows;
}

std::vector<RelationCounts> countRelations(const Group& group, FieldId field) {
  std::vector<RelationCounts> counts(group.size());
  // Each pair once: a's text towards b is b's text from a, and back.
  for (std::size_t a = 0; a < group.size(); ++a) {
    for (std::size_t b = a + 1; b < group.size(); ++b) {
      const Relations r = group.relations(a, b, field);
      const std::size_t ab = relationIndex(r.ab), ba = relationIndex(r.ba);
      // Without a place in kRelationTexts, either index would run past the count arrays, so the
      // whole pair is skipped.
      if (ab >= kRelationTexts.size() || ba >= kRelationTexts.size()) continue;
      // With ab "Шут+" and ba "Шут-", a gains towards "Шут+" and from "Шут-", b the reverse.
      ++counts[a].towards[ab];
      ++counts[b].from[ab];
      ++counts[b].towards[ba];
      ++counts[a].from[ba];
    }
  }
  return counts;
}

}  // namespace zentarile
