#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return zentarile::cli::runCli(argc, argv, std::cin, std::cout, std::cerr);
}
