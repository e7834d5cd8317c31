// zentarile-cli batch [FILE]
#include <CLI/CLI.hpp>
#include <memory>

#include "cli/Batch.h"
#include "cli/Commands.h"
#include "cli/Input.h"
#include "core/CsvParser.h"

namespace zentarile::cli {

void installBatchCommand(CLI::App& app, Context& context) {
  auto file = std::make_shared<std::string>("-");
  CLI::App* cmd = app.add_subcommand("batch",
                                     "Charts for many births: CSV records DATE or DATE,TIME in "
                                     "(up to " +
                                         std::string(kMaxCsvRecordText) +
                                         " each), CSV out (exit 1 if any record was rejected)");
  cmd->add_option("FILE", *file, "Input file; standard input when absent or '-'");
  cmd->final_callback([file, &context] {
    std::ifstream stream;
    std::istream* in = openInput(context, *file, stream);
    if (!in) return;
    const BatchStats stats = runBatch(*in, context.out, context.err);
    if (in->bad()) return context.fail(2, "error while reading '" + *file + "'");
    if (stats.rejected > 0) context.exitCode = std::max(context.exitCode, 1);
  });
}

}  // namespace zentarile::cli
