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

nlohmann::ordered_json zonedChartJson(std::string_view date, std::string_view time,
                                      std::string_view zone, const ZoneShift& shift,
                                      const Chart& chart) {
  nlohmann::ordered_json j;
  j["date"] = date;
  j["time"] = time;
  j["zone"] = zone;
  j["summerTimeMinutes"] = shift.summerTimeMinutes;
  j["chartDate"] = formatDate(shift.chart.date);
  j["chartTime"] = formatTime(shift.chart.time);
  addChart(j, chart);
  return j;
}

nlohmann::ordered_json zonedBirthJson(std::string_view date, std::string_view time,
                                      std::string_view zone, const ZoneShift& shift) {
  const Chart chart = computeChart(shift.chart.date, shift.chart.time);
  if (zone.empty()) return chartJson(date, time, chart);
  return zonedChartJson(date, time, zone, shift, chart);
}

}  // namespace zentarile::cli
