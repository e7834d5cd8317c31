// zentarile-cli-qt: every command of zentarile-cli, the card file and chart
// sheets included. Normally started by zentarile-cli, under that name.
#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return zentarile::cli::runCli(argc, argv, std::cin, std::cout, std::cerr);
}
