// zentarile-cli-qt: every command of zentarile-cli, the card file and chart
// sheets included. Normally started by zentarile-cli, under that name.
#include "cli/Cli.h"

int main(int argc, char** argv) {
  return zentarile::cli::runMain(argc, argv);
}
