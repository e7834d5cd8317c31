// zentarile-cli: charts and batches here, everything else in zentarile-cli-qt
// (see Dispatch.h).
#include <iostream>

#include "cli/Cli.h"
#include "cli/Dispatch.h"

int main(int argc, char** argv) {
  using namespace zentarile::cli;
  Route r = route(std::vector<std::string>(argv + 1, argv + argc));
  if (r.qtProgram) {
    const std::string failure = execQtProgram(argv, r.input);  // returns only when it failed
    std::cerr << kProgramName << ": " << failure << '\n';
    return 2;
  }
  return runMain(argc, argv, std::move(r.input));
}
