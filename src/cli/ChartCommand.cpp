// zentarile-cli chart DATE [TIME] [--json] [--near MINUTES] [--pdf FILE] [--png FILE] [--name TEXT]
// [--lang ru|en]
#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/ChartCandidates.h"
#include "cli/ChartJson.h"
#include "cli/ChartLanguage.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/SheetOutput.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {
namespace {

void printJson(std::ostream& out, const std::string& date, const std::string& time,
               const Chart& chart, const std::vector<Candidate>& candidates) {
  nlohmann::ordered_json j = chartJson(date, time, chart);
  // Only when there are some: a chart far from any boundary reads as before.
  if (!candidates.empty()) j["candidates"] = candidatesJson(candidates);
  out << j.dump(2) << '\n';
}

}  // namespace

void installChartCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string date;
    std::string time = std::string(kDefaultTimeText);
    bool json = false;
    int nearMinutes = kDefaultBoundaryMinutes;
    std::string lang = "ru";
    SheetOutput sheet;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("chart", "Draw up the chart of one birth");
  cmd->add_option("DATE", options->date, "Birth date, dd.mm.yyyy")->required();
  cmd->add_option("TIME", options->time, "Birth time, hh:mm (default 00:00: hour not given)");
  cmd->add_flag("--json", options->json, "Print one JSON object");
  cmd->add_option("--near", options->nearMinutes,
                  "Within this many minutes of a band boundary (a whole even hour), also show "
                  "the charts a minute before and a minute after it (default 15, 0: never)")
      ->check(CLI::Range(0, kMaxBoundaryMinutes));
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
    const Expected<Birth> birth = readBirth(options->date, options->time);
    if (!birth) return context.fail(1, birth.error());
    LanguageHold language;
    if (const auto error = useChartLanguage(options->lang, language))
      return context.fail(2, *error);
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeSheetFiles(*birth, options->sheet)) return context.fail(2, *error);
    // A sheet on standard output is the output; text would corrupt it.
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    const Chart chart = computeChart(birth->date, birth->time);
    const std::vector<Candidate> candidates = chartCandidates(*birth, options->nearMinutes);
    if (options->json) {
      printJson(context.out, options->date, options->time, chart, candidates);
    } else {
      writeChartText(context.out, options->date, options->time, chart);
      writeCandidatesText(context.out, candidates);
    }
  });
}

}  // namespace zentarile::cli
