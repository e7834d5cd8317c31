#include "cli/ChartJson.h"

#include <string>

#include "core/ChartFields.h"

namespace zentarile::cli {

nlohmann::ordered_json chartJson(std::string_view date, std::string_view time, const Chart& chart) {
  nlohmann::ordered_json j;
  j["date"] = date;
  j["time"] = time;
  for (const ChartField& f : kChartFields) j[std::string(f.key)] = fieldText(chart, f.id);
  j["daySign"] = chart.daySign.number();
  j["yearSign"] = chart.yearSign.number();
  j["monthSign"] = chart.monthSign.number();
  j["hourSign"] = chart.hourSign ? nlohmann::ordered_json(chart.hourSign->number()) : nullptr;
  return j;
}

}  // namespace zentarile::cli
