#include "Cli.h"

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "Commands.h"

namespace zentarile::cli {
void Context::fail(int code, const std::string& message) {
  err << kProgramName << ": " << message << '\n';
  if (code > exitCode) exitCode = code;
}

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err) {
  Context context{in, out, err};
  CLI::App app{"Zentarile sign charts from the command line", kProgramName};
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Help on every command");
  installChartCommand(app, context);
  installBatchCommand(app, context);
#ifdef ZENTARILE_WITH_STORE
  installCardsCommand(app, context);
#endif

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e, out, err);  // --help
  } catch (const CLI::ParseError& e) {
    // Usage errors: CLI11's own text, then a pointer to --help, status 2.
    err << kProgramName << ": " << e.what() << '\n'
        << "Run '" << kProgramName << " --help' for usage.\n";
    return 2;
  }
  out.flush();
  return context.exitCode;
}

}  // namespace zentarile::cli
