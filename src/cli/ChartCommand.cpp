// zentarile-cli chart DATE [TIME] [--json] [--explain] [--pdf FILE] [--png FILE] [--name TEXT]
//                     [--lang ru|en]
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/SheetOutput.h"
#include "core/ChartExplanation.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {
namespace {

// The order the command line prints: day, year, month, zodiac and hour, then
// the social roles (Аверс, Синхрон, Акцепт) and the personal ones.
constexpr FieldId kPrintOrder[] = {
    FieldId::Day,    FieldId::Year,    FieldId::Month,    FieldId::Zodiac,
    FieldId::Hour,   FieldId::Avers,   FieldId::AltEgo,   FieldId::Accept,
    FieldId::Revers, FieldId::StressR, FieldId::Position,
};

void printText(std::ostream& out, const std::string& date, const std::string& time,
               const Chart& chart) {
  writeLabelled(out, chartOutputText("Дата рождения"), date);
  writeLabelled(out, chartOutputText("Время"), time);
  for (FieldId id : kPrintOrder)
    writeLabelled(out, chartOutputText(chartField(id).label),
                  chartOutputText(fieldText(chart, id)));
}

// How each result was reached, after the chart and a blank line.
// leadingSteps: what was done to the birth data before the chart was
// computed from it (summer time taken off), in the language chosen.
void printExplanation(std::ostream& out, const ChartTrace& trace,
                      const std::vector<std::string>& leadingSteps = {}) {
  out << '\n' << explanationText(explainChart(trace, explanationOutputLanguage(), leadingSteps));
}

void printJson(std::ostream& out, const std::string& date, const std::string& time,
               const Chart& chart) {
  out << chartJson(date, time, chart).dump(2) << '\n';
}

}  // namespace

void installChartCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string date;
    std::string time = std::string(kDefaultTimeText);
    bool json = false;
    bool explain = false;
    std::string lang = "ru";
    SheetOutput sheet;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("chart", "Draw up the chart of one birth");
  cmd->add_option("DATE", options->date, "Birth date, dd.mm.yyyy")->required();
  cmd->add_option("TIME", options->time, "Birth time, hh:mm (default 00:00: hour not given)");
  cmd->add_flag("--json", options->json, "Print one JSON object");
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
    LanguageHold language;
    if (const auto error = useChartLanguage(options->lang, language))
      return context.fail(2, *error);
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeSheetFiles(*birth, options->sheet)) return context.fail(2, *error);
    // A sheet on standard output is the output; text would corrupt it.
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    if (options->json) {
      printJson(context.out, options->date, options->time, computeChart(birth->date, birth->time));
    } else if (options->explain) {
      ChartTrace trace;
      printText(context.out, options->date, options->time,
                computeChart(birth->date, birth->time, trace));
      printExplanation(context.out, trace);
    } else {
      printText(context.out, options->date, options->time, computeChart(birth->date, birth->time));
    }
  });
}

}  // namespace zentarile::cli
