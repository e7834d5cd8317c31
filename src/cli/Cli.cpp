#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

// Edits (insert, delete, replace) that turn one word into the other.
std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// "unknown command 'chrt'; did you mean 'chart'?" when the command line names
// a command that does not exist; empty when every command name is known.
// Walks the command tree as CLI11 would, skipping options and their values.
std::string unknownCommand(CLI::App& app, const std::vector<std::string>& args) {
  CLI::App* level = &app;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.starts_with("-")) {
      const CLI::Option* option = level->get_option_no_throw(arg.substr(0, arg.find('=')));
      if (option && option->get_type_size_min() > 0 && arg.find('=') == std::string::npos) ++i;
      continue;
    }
    const std::vector<CLI::App*> commands = level->get_subcommands({});
    if (commands.empty()) return {};  // a command's own arguments
    CLI::App* next = nullptr;
    const CLI::App* nearest = nullptr;
    std::size_t best = 3;  // more edits than this is no longer a typo
    for (CLI::App* c : commands) {
      if (c->get_name() == arg) next = c;
      const std::size_t d = editDistance(arg, c->get_name());
      if (d < best) best = d, nearest = c;
    }
    if (next) {
      level = next;
      continue;
    }
    std::string message = "unknown command '" + arg + "'";
    if (nearest) return message + "; did you mean '" + nearest->get_name() + "'?";
    message += "; the commands are";
    for (const CLI::App* c : commands)
      message += (c == commands.front() ? " " : ", ") + c->get_name();
    return message;
  }
  return {};
}

}  // namespace

void Context::fail(int code, const std::string& message) {
  // Messages quote input; its control characters must not reach the terminal raw.
  err << kProgramName << ": " << terminalText(message) << '\n';
  if (code > exitCode) exitCode = code;
}

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err, std::optional<HandedInput> handed) {
  Context context{in, out, err};
  context.handed = std::move(handed);
  CLI::App app{"Zentarile sign charts from the command line", kProgramName};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Help on every command");
  // The program's name as people know it, the same from all three programs.
  app.set_version_flag("--version", std::string("zentarile ") + ZENTARILE_VERSION,
                       "Print the program's version");
  installChartCommand(app, context);
  installBatchCommand(app, context);
  installCompareCommand(app, context);
  installGroupCommand(app, context);
#ifdef ZENTARILE_WITH_STORE
  installCardsCommand(app, context);
#endif
#ifdef ZENTARILE_WITH_ZONES
  installZonesCommand(app, context);
#endif

  // An empty `--zone=` stays empty instead of taking the next argument.
  std::vector<std::string> args =
      emptyValuesKept(app, std::vector<std::string>(argv + 1, argv + argc));
  args.insert(args.begin(), argc > 0 ? argv[0] : kProgramName);
  std::vector<const char*> kept;
  for (const std::string& a : args) kept.push_back(a.c_str());
  try {
    app.parse(static_cast<int>(kept.size()), kept.data());
  } catch (const CLI::Success& e) {
    app.exit(e, out, err);  // --help, --version
  } catch (const CLI::ParseError& e) {
    // Usage errors: what was wrong, then a pointer to --help, status 2.
    const std::string unknown =
        unknownCommand(app, std::vector<std::string>(argv + 1, argv + argc));
    context.fail(2, unknown.empty() ? std::string(e.what()) : unknown);
    err << "Run '" << kProgramName << " --help' for usage.\n";
  }
  if (!out.flush()) {
    const auto* standardOutput = dynamic_cast<const StandardOutput*>(out.rdbuf());
    const int reason = standardOutput ? standardOutput->error() : 0;
    // A reader that went away (| head) wanted no more: not worth a word.
    if (reason != EPIPE) {
      err << kProgramName
          << ": cannot write standard output: " << (reason ? std::strerror(reason) : "write error")
          << '\n';
    }
    return 2;
  }
  return context.exitCode;
}

int runMain(int argc, char** argv, std::optional<HandedInput> handed) {
  // A closed pipe (| head) ends the program quietly, whatever the caller set.
  std::signal(SIGPIPE, SIG_DFL);
  std::ios::sync_with_stdio(false);
  StandardOutput standardOutput;
  std::ostream out(&standardOutput);
  return runCli(argc, argv, std::cin, out, std::cerr, std::move(handed));
}

}  // namespace zentarile::cli
