// A birth typed with its place of birth (--zone, a `zone` column): the date
// and time the chart is computed from, after summer time there was taken off
// (see zone/BirthZone.h, which only zentarile-cli-qt carries).
//
//   zonedBirth(readBirth("01.07.1985", "12:30"), "Europe/Moscow")
//   // {zone "Europe/Moscow", first {01.07.1985 11:30, 60}}
//   zonedBirth(readBirth("29.09.1985", "02:30"), "Europe/Moscow")
//   // first {01:30, 60}, repeated {02:30, 0}: the clocks showed 02:30 twice
//   zonedBirth(readBirth("27.03.2005", "03:30"), "Europe/Kiev")
//   // error "03:30 did not exist on 27.03.2005 in Europe/Kiev: the clocks
//   //        went from 03:00 to 04:00"
//   zonedBirth(birth, "")   // {zone "", first {birth, 0}}: no zone, no change
//
// The program without Qt answers every zone with an error saying so.
#pragma once

#include <optional>
#include <string>

#include "core/DateTimeText.h"
#include "core/Expected.h"

namespace zentarile::cli {

struct ZoneShift {
  Birth chart;                // what the chart is computed from
  int summerTimeMinutes = 0;  // taken off the clock reading
};

struct ZonedBirth {
  std::string zone;  // as given; "" when none was
  ZoneShift first;   // the first (or only) time the clocks showed the reading
  // The second time, when the clocks were turned back over the reading.
  std::optional<ZoneShift> repeated;
};

Expected<ZonedBirth> zonedBirth(const Birth& typed, const std::string& zone);

}  // namespace zentarile::cli
