// The input file of a command: standard input for "-", else the named file.
//
//   std::ifstream file;
//   std::istream* in = openInput(context, "births.csv", file);
//   if (!in) return;  // "cannot read 'births.csv': No such file or directory", status 2
#pragma once

#include <fstream>
#include <string>

#include "cli/Cli.h"

namespace zentarile::cli {

// Opens `name` into `file` (or takes standard input for "-"); nullptr after
// reporting why it cannot be read.
std::istream* openInput(Context& context, const std::string& name, std::ifstream& file);

}  // namespace zentarile::cli
