// A typed birth drawn up as every command draws it up (core/BirthChart.h):
// zentarile-cli-qt goes through the zone room (zone/BirthRoad.h), which
// checks the place of birth and takes summer time off; the lean
// zentarile-cli, which hands every birth with a place of birth over to it,
// has core alone and answers a zone with an error saying so.
//
//   drawUp(*readTypedBirth("29.09.1985", "02:30", "Europe/Moscow"))
//   // chartBirth 01:30, summerTimeMinutes 60, candidates {RepeatedHour 02:30}
//   drawUp(*readTypedBirth("01.07.1985", "12:30", "Moscow"))
//   // error "unknown time zone 'Moscow'; did you mean 'Europe/Moscow'?"
#pragma once

#include <optional>

#include "core/BirthChart.h"
#include "core/Expected.h"

namespace zentarile::cli {

Expected<BirthChart> drawUp(const TypedBirth& typed, const BirthChartOptions& options = {});

// The same into a value the caller keeps, for a batch drawing up row after
// row without a new value each time: the error, or nothing when `into`
// holds the birth drawn up.
std::optional<Error> drawUpInto(const TypedBirth& typed, const BirthChartOptions& options,
                                BirthChart& into);

}  // namespace zentarile::cli
