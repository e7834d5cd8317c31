/*
 * Builds the JSON object of a chart, alone or with the facts of the birth it came from. Both
 * public functions end in addChart(), so the chart keys are the same in either form. The ordered
 * JSON type prints keys as they were inserted, so the order of the assignments is the order of the
 * output.
 */
#include "cli/ChartJson.h"

#include <string>

#include "core/ChartFields.h"

namespace zentarile::cli {

namespace {

void addChart(nlohmann::ordered_json& j, const Chart& chart) {
  for (const ChartField& f : kChartFields) j[std::string(f.key)] = fieldText(chart, f.id);
  j["daySign"] = chart.daySign.number();
  j["yearSign"] = chart.yearSign.number();
  j["monthSign"] = chart.monthSign.number();
  // The key is written even without an hour sign, as null.
  j["hourSign"] = chart.hourSign ? nlohmann::ordered_json(chart.hourSign->number()) : nullptr;
}

}  // namespace

nlohmann::ordered_json chartJson(std::string_view date, std::string_view time, const Chart& chart) {
  nlohmann::ordered_json j;
  j["date"] = date;
  j["time"] = time;
  addChart(j, chart);
  return j;
}

nlohmann::ordered_json birthJson(std::string_view date, std::string_view time,
                                 const BirthChart& birth) {
  const bool zoned = !birth.typed.zone.empty();
  // A birth with neither a zone nor an old-style date gets the plain object.
  if (!zoned && !birth.typed.oldStyle()) return chartJson(date, time, birth.chart);
  nlohmann::ordered_json j;
  j["date"] = date;
  j["time"] = time;
  if (birth.typed.oldStyle()) j["oldStyle"] = true;
  if (zoned) {
    j["zone"] = birth.typed.zone;
    j["summerTimeMinutes"] = birth.summerTimeMinutes;
  }
  // After every step: the new-style date, then the summer time taken off.
  j["chartDate"] = formatDate(birth.chartBirth.date);
  if (zoned) j["chartTime"] = formatTime(birth.chartBirth.time);
  addChart(j, birth.chart);
  return j;
}

}  // namespace zentarile::cli
