// zentarile-cli-qt: every command of zentarile-cli, the card file and chart
// sheets included. Normally started by zentarile-cli, under that name, with
// a batch's input already open when zentarile-cli read its first line.
#include "cli/Cli.h"

int main(int argc, char** argv) {
  return zentarile::cli::runMain(argc, argv, zentarile::cli::takeHandedInput());
}
