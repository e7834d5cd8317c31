// The people of `zentarile-cli group`, one CSV record each: "DATE" or
// "DATE,TIME", or under a first record naming its columns in any order
// (RecordLayout.h) date, time, name, zone and oldStyle:
//
//   name,date,time,zone
//   Анна,06.08.2008,12:30,
//   Борис,29.09.1985,02:30,Europe/Moscow
//
// Each is drawn up by the road every command takes (BirthRoad.h). As in
// `batch`, a bad record is reported to `err` as "line N: message" and
// skipped; a repeated hour is drawn up on its first time, with a note.
// The file is read once, as a stream; blank lines are skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "cli/ComparisonText.h"

namespace zentarile::cli {

struct GroupInputOptions {
  std::string zone;       // the place of birth of records without one
  bool oldStyle = false;  // the mark of records without their own
};

struct GroupInputStats {
  std::size_t accepted = 0;
  std::size_t rejected = 0;
};

// Hands every person read to `take`, in input order: the date and time as
// given ("00:00" when none), the name (`who`; empty when none, or when it
// would show nothing) and the birth drawn up. Stops early, after the
// person, when `take` returns false.
GroupInputStats readGroupPeople(std::istream& in, std::ostream& err,
                                const GroupInputOptions& options,
                                const std::function<bool(ComparedPerson&&)>& take);

}  // namespace zentarile::cli
