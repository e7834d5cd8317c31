// The chart as `zentarile-cli chart --json` prints it, as one JSON object,
// so that every command that shows a chart in JSON shows the same object.
//
//   chartJson("06.08.2008", "12:30", chart).dump(2);
//   // {"date": "06.08.2008", "time": "12:30", "day": "Обезъяна", ...,
//   //  "daySign": 9, "yearSign": 1, "monthSign": 5, "hourSign": 7}
//
// The date and time are echoed as given; hourSign is null when the hour is
// undetermined.
//
// A birth given with its place of birth says, right after the date and time,
// what the chart was computed from:
//
//   birthJson("01.07.1985", "12:30", birth)   // birth: BirthChart, Europe/Moscow
//   // {"date": "01.07.1985", "time": "12:30", "zone": "Europe/Moscow",
//   //  "summerTimeMinutes": 60, "chartDate": "01.07.1985", "chartTime": "11:30", ...}
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/BirthChart.h"
#include "core/Chart.h"

namespace zentarile::cli {

nlohmann::ordered_json chartJson(std::string_view date, std::string_view time, const Chart& chart);

// The chart of a typed birth, its date and time echoed as given: as
// chartJson() gives it, with the zone keys when it has a place of birth,
// and "oldStyle": true when its date is of the old style. Either adds
// "chartDate", the date the chart is of ("chartTime" too with a zone).
nlohmann::ordered_json birthJson(std::string_view date, std::string_view time,
                                 const BirthChart& birth);

}  // namespace zentarile::cli
