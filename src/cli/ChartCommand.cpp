// zentarile-cli chart DATE [TIME] [--zone ZONE] [--old-style] [--json] [--near MINUTES] [--explain]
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
#include "cli/DrawUp.h"
#include "cli/SheetOutput.h"
#include "core/ChartExplanation.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {
namespace {

// The chart as typed, with its place of birth and what summer time did.
void printText(std::ostream& out, const std::string& date, const BirthChart& birth) {
  const ExplanationLanguage language = explanationOutputLanguage();
  writeLabelled(out, chartOutputText("Дата рождения"),
                birth.typed.oldStyle() ? typedDateText(birth.typed, language) : date);
  if (birth.typed.oldStyle())
    writeLabelled(out, chartOutputText("Новый стиль"), formatDate(birth.typed.newStyleDay()));
  writeLabelled(out, chartOutputText("Время"), typedTimeText(birth.typed, language));
  if (!birth.typed.zone.empty()) {
    const ZoneFacts facts = zoneFacts(birth, language);
    writeLabelled(out, chartOutputText("Часовой пояс"), facts.zone);
    writeLabelled(out, chartOutputText("Летнее время"),
                  facts.summerTime.empty() ? chartOutputText("нет") : facts.summerTime);
    writeLabelled(out, chartOutputText("Расчёт по"), facts.chartBirth);
  }
  writeChartResults(out, birth.chart);
}

}  // namespace

void installChartCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string date;
    std::string time = std::string(kDefaultTimeText);
    std::string zone;
    bool oldStyle = false;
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
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_flag("--old-style", options->oldStyle, kOldStyleHelp);
  cmd->add_flag("--json", options->json, "Print one JSON object");
  cmd->add_option("--near", options->nearMinutes,
                  "Within this many minutes of a band boundary (a whole even hour), also show "
                  "the charts a minute before and a minute after it (default 15, 0: never)")
      ->check(kNotEmpty)
      ->check(CLI::Range(0, kMaxBoundaryMinutes));
  cmd->add_flag("--explain", options->explain,
                "After the chart, print how each result was reached (text output only)");
  addSheetFileOptions(cmd, options->sheet.pdf, options->sheet.png, "chart sheet");
  CLI::Option* name = cmd->add_option("--name", options->sheet.name,
                                      "Person's name for the sheet (with --pdf/--png)")
                          ->check(kVisibleName)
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
    const Expected<TypedBirth> typed =
        readTypedBirth(options->date, options->time, options->zone, dateStyle(options->oldStyle));
    if (!typed) return context.fail(1, typed.error());
    const Expected<BirthChart> birth = drawUp(*typed, {options->nearMinutes, options->explain});
    if (!birth) return context.fail(1, birth.error());
    LanguageHold language;
    if (const auto error = useChartLanguage(options->lang, language))
      return context.fail(2, *error);
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeSheetFiles(*birth, options->sheet)) return context.fail(2, *error);
    // A sheet on standard output is the output; text would corrupt it.
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    if (options->json) {
      nlohmann::ordered_json j = birthJson(options->date, options->time, *birth);
      // Only when there are some: a chart far from any boundary reads as before.
      if (!birth->candidates.empty()) j["candidates"] = candidatesJson(*birth);
      context.out << j.dump(2) << '\n';
    } else {
      // The steps follow the chart they explain; the candidates come after.
      printText(context.out, options->date, *birth);
      if (options->explain)
        context.out << '\n' << explanationText(explainBirth(*birth, explanationOutputLanguage()));
      writeCandidatesText(context.out, *birth);
    }
  });
}

}  // namespace zentarile::cli
