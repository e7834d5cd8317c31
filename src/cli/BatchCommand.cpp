// zentarile-cli batch [FILE]
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Batch.h"
#include "Commands.h"
#include "CsvParser.h"
#include "TerminalText.h"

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
    std::istream* in = &context.in;
    if (*file != "-") {
      std::error_code ec;
      if (std::filesystem::is_directory(*file, ec)) {
        return context.fail(2, "cannot read '" + terminalText(*file) + "': it is a directory");
      }
      stream.open(*file, std::ios::binary);
      if (!stream) {
        return context.fail(2,
                            "cannot read '" + terminalText(*file) + "': " + std::strerror(errno));
      }
      in = &stream;
    }
    const BatchStats stats = runBatch(*in, context.out, context.err);
    if (in->bad()) return context.fail(2, "error while reading '" + terminalText(*file) + "'");
    if (stats.rejected > 0) context.exitCode = std::max(context.exitCode, 1);
  });
}

}  // namespace zentarile::cli
