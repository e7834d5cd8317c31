// zentarile-cli: charts and batches here, everything else in zentarile-cli-qt
// (see Dispatch.h).
#include <iostream>

#include "cli/Cli.h"
#include "cli/Dispatch.h"

int main(int argc, char** argv) {
  using namespace zentarile::cli;
  if (needsQtProgram(std::vector<std::string>(argv + 1, argv + argc))) {
    const std::string failure = execQtProgram(argv);  // returns only when it failed
    std::cerr << kProgramName << ": " << failure << '\n';
    return 2;
  }
  return runMain(argc, argv);
}
