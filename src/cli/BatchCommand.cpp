// zentarile-cli batch [FILE] [--zone ZONE] [--old-style] [--candidates [--near MINUTES]]
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Batch.h"
#include "cli/Commands.h"
#include "cli/Input.h"
#include "core/CsvParser.h"

namespace zentarile::cli {

// Registers the subcommand only; the work happens in the final callback, which CLI11 runs once
// parsing is over. By then this function has returned, so the option targets live in shared
// pointers that the callback copies, while `context` is held by reference and must outlive the
// parse.
void installBatchCommand(CLI::App& app, Context& context) {
  auto file = std::make_shared<std::string>("-");
  auto options = std::make_shared<BatchOptions>();
  CLI::App* cmd = app.add_subcommand("batch",
                                     "Charts for many births: CSV records DATE or DATE,TIME in "
                                     "(up to " +
                                         std::string(kMaxCsvRecordText) +
                                         " each), CSV out (exit 1 if any record was rejected)");
  cmd->add_option("FILE", *file, "Input file; standard input when absent or '-'");
  cmd->add_option("--zone", options->zone,
                  "Place of birth of every record without its own (a zone column named by the "
                  "header, date,time,zone), e.g. Europe/Moscow")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_flag("--old-style", options->oldStyle,
                std::string(kOldStyleHelp) +
                    ": every record without its own mark (a column oldStyle, 1 or 0, true or "
                    "false, named by the "
                    "header)");
  cmd->add_flag("--candidates", options->candidates,
                "Add a column \"near\" and, after a record's row, the rows of its other charts: a "
                "minute before (\"before\") and after (\"after\") a band boundary near its time, "
                "the second time of a repeated hour (\"repeated\")");
  CLI::Option* near =
      cmd->add_option("--near", options->nearMinutes,
                      "With --candidates: how many minutes from a boundary count as near "
                      "(default 15, 0: never)")
          ->check(kNotEmpty)
          ->check(CLI::Range(0, kMaxBoundaryMinutes));
  cmd->final_callback([file, options, near, &context] {
    // count() tells a typed --near from the default, so even `--near 15` without --candidates is
    // refused, before any input is opened.
    if (near->count() > 0 && !options->candidates)
      return context.fail(2, "--near is used only with --candidates");
    InputFile stream;
    std::istream* in = openInput(context, *file, stream);
    if (!in) return;
    const BatchStats stats = runBatch(*in, context.out, context.err, *options);
    // A read error looks like the end of input to a reading loop, so the stream is asked
    // afterwards. Rows already written stay in the output; status 2 says they are not the whole
    // answer, and rejected records are then not looked at.
    if (in->bad()) return context.fail(2, "error while reading '" + *file + "'");
    // max() keeps a higher status that is already set.
    if (stats.rejected > 0) context.exitCode = std::max(context.exitCode, 1);
  });
}

}  // namespace zentarile::cli
