// zentarile-cli batch [FILE] [--zone ZONE]
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Batch.h"
#include "cli/Commands.h"
#include "cli/Input.h"
#include "core/CsvParser.h"

namespace zentarile::cli {

void installBatchCommand(CLI::App& app, Context& context) {
  auto file = std::make_shared<std::string>("-");
  auto zone = std::make_shared<std::string>();
  CLI::App* cmd = app.add_subcommand("batch",
                                     "Charts for many births: CSV records DATE or DATE,TIME in "
                                     "(up to " +
                                         std::string(kMaxCsvRecordText) +
                                         " each), CSV out (exit 1 if any record was rejected)");
  cmd->add_option("FILE", *file, "Input file; standard input when absent or '-'");
  cmd->add_option("--zone", *zone,
                  "Place of birth of every record without its own (a zone column, header "
                  "date,time,zone), e.g. Europe/Moscow")
      ->check(kUtf8Text);
  cmd->final_callback([file, zone, &context] {
    std::ifstream stream;
    std::istream* in = openInput(context, *file, stream);
    if (!in) return;
    const BatchStats stats = runBatch(*in, context.out, context.err, *zone);
    if (in->bad()) return context.fail(2, "error while reading '" + *file + "'");
    if (stats.rejected > 0) context.exitCode = std::max(context.exitCode, 1);
  });
}

}  // namespace zentarile::cli
