// zentarile-cli group [FILE] [--zone ZONE] [--old-style] [--sign SIGN] [--csv | --json]
// [--counts] [--pdf FILE] [--png FILE] [--arrow TEXT]
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/GroupInput.h"
#include "cli/GroupOutput.h"
#include "cli/Input.h"
#include "core/CsvParser.h"

namespace zentarile::cli {

void installGroupCommand(CLI::App& app, Context& context) {
  struct Options {
    std::string file = "-";
    GroupInputOptions input;
    GroupOutput output;
  };
  // The options outlive this function: CLI11 keeps references to their fields and fills them at
  // parse time, after the return. The callback holds a share of the pointer, and takes context by
  // reference, so the context must outlive the app.
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "group",
      "Every pair's relations in a group of people, sign by sign: CSV records in, one person each "
      "(DATE or DATE,TIME, or named by a header: date, time, name, zone, oldStyle; up to " +
          std::string(kMaxCsvRecordText) + " each; exit 1 if any record was rejected)");
  cmd->add_option("FILE", options->file, "Input file; standard input when absent or '-'");
  cmd->add_option("--zone", options->input.zone,
                  "Place of birth of every record without its own (a zone column named by the "
                  "header), e.g. Europe/Moscow")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_flag("--old-style", options->input.oldStyle,
                std::string(kOldStyleHelp) +
                    ": every record without its own mark (a column oldStyle named by the header)");
  addGroupOutputOptions(cmd, options->output);
  cmd->final_callback([options, &context] {
    if (!checkGroupOutput(context, options->output)) return;
    InputFile stream;
    std::istream* in = openInput(context, options->file, stream);
    if (!in) return;
    GroupPeople people;
    // False only for CSV without a sheet; each birth is then dropped once its chart has joined the
    // group.
    const bool keep = options->output.keepsPeople();
    const GroupInputStats stats =
        readGroupPeople(*in, context.err, options->input, [&](ComparedPerson&& person) {
          people.add(std::move(person), keep);
          return true;
        });
    // Reading ends alike at the end of the input and on a read error, and only bad() tells them
    // apart. A group cut short by an error is not shown.
    if (in->bad()) return context.fail(2, "error while reading '" + options->file + "'");
    // Rejected records do not stop the group from being shown with the rest; max keeps a higher
    // status set earlier.
    if (stats.rejected > 0) context.exitCode = std::max(context.exitCode, 1);
    showGroup(context, people, options->output,
              options->file == "-" ? std::string("the input") : "'" + options->file + "'");
  });
}

}  // namespace zentarile::cli
