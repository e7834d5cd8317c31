// The chart as `zentarile-cli chart --json` prints it, as one JSON object,
// so that every command that shows a chart in JSON shows the same object.
//
//   chartJson("06.08.2008", "12:30", chart).dump(2);
//   // {"date": "06.08.2008", "time": "12:30", "day": "Обезъяна", ...,
//   //  "daySign": 9, "yearSign": 1, "monthSign": 5, "hourSign": 7}
//
// The date and time are echoed as given; hourSign is null when the hour is
// undetermined.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "core/Chart.h"

namespace zentarile::cli {

nlohmann::ordered_json chartJson(std::string_view date, std::string_view time, const Chart& chart);

}  // namespace zentarile::cli
