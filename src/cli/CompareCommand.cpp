// zentarile-cli compare A B [--zone ZONE] [--zone-a ZONE] [--zone-b ZONE] [--old-style-a]
// [--old-style-b] [--json] [--pdf FILE] [--png FILE] [--name-a TEXT] [--name-b TEXT]
#include <CLI/CLI.hpp>
#include <memory>
#include <tuple>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/DrawUp.h"
#include "cli/SheetOutput.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {

// Registers the options now and does the work later, in the callback that parsing runs. There each
// argument is split into date and time, read with its zone and calendar style, and drawn up as a
// chart; then come the sheet files, and last the text or JSON. The first failure ends the
// callback, so a bad A is reported without looking at B.
void installCompareCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string a, b;
    std::string zone, zoneA, zoneB;
    bool oldStyleA = false, oldStyleB = false;
    bool json = false;
    ComparisonSheetOutput sheet;
  };
  // CLI11 writes the parsed values into these fields after this function has returned. The
  // callback's copy of the pointer keeps them alive until then; `context` is held by reference and
  // must outlive the parse.
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("compare", "Compare the charts of two people, sign by sign");
  cmd->add_option("A", options->a, "First person: \"dd.mm.yyyy\" or \"dd.mm.yyyy hh:mm\"")
      ->required();
  cmd->add_option("B", options->b, "Second person, written the same way")->required();
  cmd->add_option("--zone", options->zone,
                  "Place of birth of both, as a time zone (e.g. Europe/Moscow): summer time "
                  "in force there is taken off")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_option("--zone-a", options->zoneA, "First person's place of birth (instead of --zone)")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_option("--zone-b", options->zoneB, "Second person's place of birth (instead of --zone)")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_flag("--old-style-a", options->oldStyleA, std::string("First person: ") + kOldStyleHelp);
  cmd->add_flag("--old-style-b", options->oldStyleB,
                std::string("Second person: ") + kOldStyleHelp);
  cmd->add_flag("--json", options->json, "Print one JSON object");
  addSheetFileOptions(cmd, options->sheet.pdf, options->sheet.png, "comparison sheet");
  CLI::Option* nameA = cmd->add_option("--name-a", options->sheet.nameA,
                                       "First person's name for the sheet (with --pdf/--png)")
                           ->check(kVisibleName)
                           ->check(kUtf8Text);
  CLI::Option* nameB = cmd->add_option("--name-b", options->sheet.nameB,
                                       "Second person's name for the sheet (with --pdf/--png)")
                           ->check(kVisibleName)
                           ->check(kUtf8Text);
  cmd->final_callback([options, nameA, nameB, &context] {
    // Asks whether the options were given, not what they hold. This comes before the births are
    // read, so a misplaced name gives status 2 even when a date is wrong too.
    if ((nameA->count() > 0 || nameB->count() > 0) && !options->sheet.wanted())
      return context.fail(2, "--name-a and --name-b are used only with --pdf or --png");
    // Splitting reports no errors of its own; whatever is wrong with a date or time comes back
    // from readTypedBirth() below.
    ComparedPerson a = personFromArgument(options->a);
    ComparedPerson b = personFromArgument(options->b);
    // The elements of an initializer list are const, so each tuple carries a pointer to its
    // person, through which the loop fills in `a` and `b` themselves. A person's own zone wins
    // over the shared one: with --zone Europe/Moscow --zone-b Asia/Omsk, A gets Moscow and B gets
    // Omsk.
    for (auto& [letter, person, zone, oldStyle] :
         {std::tuple{"A", &a, &(options->zoneA.empty() ? options->zone : options->zoneA),
                     options->oldStyleA},
          std::tuple{"B", &b, &(options->zoneB.empty() ? options->zone : options->zoneB),
                     options->oldStyleB}}) {
      const Expected<TypedBirth> typed =
          readTypedBirth(person->date, person->time, *zone, dateStyle(oldStyle));
      // Bad birth data is status 1, unlike the usage and file errors, which are 2. The letter
      // tells which of the two arguments was refused.
      if (!typed) return context.fail(1, std::string(letter) + ": " + typed.error());
      // Compared is the chart itself: no boundary candidates are asked for.
      Expected<BirthChart> birth = drawUp(*typed, {0, false});
      if (!birth) return context.fail(1, std::string(letter) + ": " + birth.error());
      person->birth = std::move(*birth);
      // A repeated hour: the first time (summer time) is compared, and said so.
      if (person->birth.hourRepeated())
        context.err << kProgramName << ": " << letter
                    << ": the clocks showed this time twice; compared is the first time, on "
                       "summer time\n";
    }
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeComparisonFiles(a.birth, b.birth, options->sheet))
      return context.fail(2, *error);
    // With "-" for either sheet nothing more is printed, not even with --json.
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    const Comparison comparison = compareCharts(a.birth.chart, b.birth.chart);
    if (options->json) {
      printComparisonJson(context.out, a, b, comparison);
    } else {
      printComparisonText(context.out, a, b, comparison);
    }
  });
}

}  // namespace zentarile::cli
