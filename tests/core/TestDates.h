// Shorthands for building date values in tests.
#pragma once

#include <stdexcept>

#include "core/DateValue.h"

namespace zentarile::test {

inline DateValue day(int y, unsigned m, unsigned d) {
  auto v = DateValue::fromCivil(y, m, d);
  if (!v) throw std::invalid_argument("not a date");
  return *v;
}

inline DateValue clock(unsigned h, unsigned m) {
  return *DateValue::fromTime(h, m);
}

}  // namespace zentarile::test
