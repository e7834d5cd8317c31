// zentarile-cli chart DATE [TIME] [--zone ZONE] [--json] [--near MINUTES] [--explain]
//                     [--pdf FILE] [--png FILE] [--name TEXT] [--lang ru|en]
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ChartCandidates.h"
#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/SheetOutput.h"
#include "cli/ZonedBirth.h"
#include "core/ChartExplanation.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {
namespace {

// "−1 ч", "−30 мин", "нет".
std::string summerTimeText(int minutes) {
  if (minutes == 0) return chartOutputText("нет");
  std::string text = "\u2212";
  if (minutes >= 60) text += std::to_string(minutes / 60) + ' ' + chartOutputText("ч");
  if (minutes >= 60 && minutes % 60 != 0) text += ' ';
  if (minutes % 60 != 0) text += std::to_string(minutes % 60) + ' ' + chartOutputText("мин");
  return text;
}

// "Летнее время: −1 ч (Europe/Moscow); расчёт по 01.07.1985 11:30": the
// explanation's first step when summer time was taken off.
std::vector<std::string> summerTimeSteps(const ZonedBirth& zoned) {
  const ZoneShift& shift = zoned.first;
  if (shift.summerTimeMinutes == 0) return {};
  return {chartOutputText("Летнее время") + ": " + summerTimeText(shift.summerTimeMinutes) + " (" +
          zoned.zone + "); " + chartOutputText("расчёт по") + ' ' + formatDate(shift.chart.date) +
          ' ' + formatTime(shift.chart.time)};
}

// The chart as typed, with its place of birth; `trace`, when given, records
// how each result was reached.
void printText(std::ostream& out, const std::string& date, const std::string& time,
               const ZonedBirth& zoned, ChartTrace* trace) {
  writeLabelled(out, chartOutputText("Дата рождения"), date);
  writeLabelled(out, chartOutputText("Время"), time);
  const ZoneShift& shift = zoned.first;
  if (!zoned.zone.empty()) {
    writeLabelled(out, chartOutputText("Часовой пояс"), zoned.zone);
    writeLabelled(out, chartOutputText("Летнее время"), summerTimeText(shift.summerTimeMinutes));
    writeLabelled(out, chartOutputText("Расчёт по"),
                  formatDate(shift.chart.date) + ' ' + formatTime(shift.chart.time));
  }
  writeChartResults(out, trace ? computeChart(shift.chart.date, shift.chart.time, *trace)
                               : computeChart(shift.chart.date, shift.chart.time));
}

}  // namespace

void installChartCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string date;
    std::string time = std::string(kDefaultTimeText);
    std::string zone;
    bool json = false;
    bool explain = false;
    int nearMinutes = kDefaultBoundaryMinutes;
    std::string lang = "ru";
    SheetOutput sheet;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("chart", "Draw up the chart of one birth");
  cmd->add_option("DATE", options->date, "Birth date, dd.mm.yyyy")->required();
  cmd->add_option("TIME", options->time, "Birth time, hh:mm (default 00:00: hour not given)");
  cmd->add_option("--zone", options->zone,
                  "Place of birth as a time zone, e.g. Europe/Moscow: summer time in force "
                  "there is taken off the time")
      ->check(kUtf8Text);
  cmd->add_flag("--json", options->json, "Print one JSON object");
  cmd->add_option("--near", options->nearMinutes,
                  "Within this many minutes of a band boundary (a whole even hour), also show "
                  "the charts a minute before and a minute after it (default 15, 0: never)")
      ->check(CLI::Range(0, kMaxBoundaryMinutes));
  cmd->add_flag("--explain", options->explain,
                "After the chart, print how each result was reached (text output only)");
  addSheetFileOptions(cmd, options->sheet.pdf, options->sheet.png, "chart sheet");
  CLI::Option* name = cmd->add_option("--name", options->sheet.name,
                                      "Person's name for the sheet (with --pdf/--png)")
                          ->check(kUtf8Text);
  cmd->add_option("--lang", options->lang,
                  "Language of the text and the sheet: ru (default) or en; JSON values stay as "
                  "the card file keeps them")
      ->check(CLI::IsMember({"ru", "en"}));
  cmd->final_callback([options, name, &context] {
    if (name->count() > 0 && !options->sheet.wanted())
      return context.fail(2, "--name is used only with --pdf or --png");
    // The explanation is text for a reader; JSON is data for a script and
    // stays the same whatever the options, so the two are not mixed.
    if (options->explain && options->json)
      return context.fail(2, "--explain prints text; it cannot be used with --json");
    if (options->explain && (options->sheet.pdf == "-" || options->sheet.png == "-"))
      return context.fail(
          2, "--explain prints text; it cannot be used with a sheet on standard output");
    const Expected<Birth> birth = readBirth(options->date, options->time);
    if (!birth) return context.fail(1, birth.error());
    const Expected<ZonedBirth> zoned = zonedBirth(*birth, options->zone);
    if (!zoned) return context.fail(1, zoned.error());
    LanguageHold language;
    if (const auto error = useChartLanguage(options->lang, language))
      return context.fail(2, *error);
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeSheetFiles(zoned->first.chart, options->sheet))
      return context.fail(2, *error);
    // A sheet on standard output is the output; text would corrupt it.
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    const std::vector<Candidate> candidates = chartCandidates(*zoned, options->nearMinutes);
    if (options->json) {
      nlohmann::ordered_json j =
          zonedBirthJson(options->date, options->time, zoned->zone, zoned->first);
      // Only when there are some: a chart far from any boundary reads as before.
      if (!candidates.empty()) j["candidates"] = candidatesJson(candidates);
      context.out << j.dump(2) << '\n';
    } else {
      // The steps follow the chart they explain; the candidates come after.
      ChartTrace trace;
      printText(context.out, options->date, options->time, *zoned,
                options->explain ? &trace : nullptr);
      if (options->explain) {
        context.out << '\n'
                    << explanationText(explainChart(trace, explanationOutputLanguage(),
                                                    summerTimeSteps(*zoned)));
      }
      writeCandidatesText(context.out, candidates);
    }
  });
}

}  // namespace zentarile::cli
