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
//   zonedChartJson("01.07.1985", "12:30", "Europe/Moscow", shift, chart)
//   // {"date": "01.07.1985", "time": "12:30", "zone": "Europe/Moscow",
//   //  "summerTimeMinutes": 60, "chartDate": "01.07.1985", "chartTime": "11:30", ...}
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "cli/ZonedBirth.h"
#include "core/Chart.h"

namespace zentarile::cli {

nlohmann::ordered_json chartJson(std::string_view date, std::string_view time, const Chart& chart);
nlohmann::ordered_json zonedChartJson(std::string_view date, std::string_view time,
                                      std::string_view zone, const ZoneShift& shift,
                                      const Chart& chart);

// The chart of `shift`'s date and time as chartJson() or, with a zone,
// zonedChartJson() gives it.
nlohmann::ordered_json zonedBirthJson(std::string_view date, std::string_view time,
                                      std::string_view zone, const ZoneShift& shift);

}  // namespace zentarile::cli
