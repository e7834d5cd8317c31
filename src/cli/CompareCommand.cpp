// zentarile-cli compare A B [--json] [--pdf FILE] [--png FILE] [--name-a TEXT] [--name-b TEXT]
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/SheetOutput.h"
#include "core/DateTimeText.h"

namespace zentarile::cli {

void installCompareCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string a, b;
    bool json = false;
    ComparisonSheetOutput sheet;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand("compare", "Compare the charts of two people, sign by sign");
  cmd->add_option("A", options->a, "First person: \"dd.mm.yyyy\" or \"dd.mm.yyyy hh:mm\"")
      ->required();
  cmd->add_option("B", options->b, "Second person, written the same way")->required();
  cmd->add_flag("--json", options->json, "Print one JSON object");
  addSheetFileOptions(cmd, options->sheet.pdf, options->sheet.png, "comparison sheet");
  CLI::Option* nameA = cmd->add_option("--name-a", options->sheet.nameA,
                                       "First person's name for the sheet (with --pdf/--png)")
                           ->check(kUtf8Text);
  CLI::Option* nameB = cmd->add_option("--name-b", options->sheet.nameB,
                                       "Second person's name for the sheet (with --pdf/--png)")
                           ->check(kUtf8Text);
  cmd->final_callback([options, nameA, nameB, &context] {
    if ((nameA->count() > 0 || nameB->count() > 0) && !options->sheet.wanted())
      return context.fail(2, "--name-a and --name-b are used only with --pdf or --png");
    const ComparedPerson a = personFromArgument(options->a);
    const ComparedPerson b = personFromArgument(options->b);
    const Expected<Birth> birthA = readBirth(a.date, a.time);
    if (!birthA) return context.fail(1, "A: " + birthA.error());
    const Expected<Birth> birthB = readBirth(b.date, b.time);
    if (!birthB) return context.fail(1, "B: " + birthB.error());
    // Files first: when one cannot be written, nothing is printed either.
    if (const auto error = writeComparisonFiles(*birthA, *birthB, options->sheet))
      return context.fail(2, *error);
    if (options->sheet.pdf == "-" || options->sheet.png == "-") return;
    const Comparison comparison = compareBirths(*birthA, *birthB);
    if (options->json) {
      printComparisonJson(context.out, a, b, comparison);
    } else {
      printComparisonText(context.out, a, b, comparison);
    }
  });
}

}  // namespace zentarile::cli
