// The input file of a command: standard input for "-", else the named file,
// opened once and read as a stream, so a pipe, a FIFO or /dev/stdin gives
// what a regular file with the same bytes gives. An input that the program
// which started this one had already opened (HandedInput.h) is read on from
// where that program stopped.
//
//   InputFile file;
//   std::istream* in = openInput(context, "births.csv", file);
//   if (!in) return;  // "cannot read 'births.csv': No such file or directory", status 2
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "cli/Cli.h"
#include "cli/HandedInput.h"

namespace zentarile::cli {

// Holds whatever a command's input stream reads from, for as long as it reads.
struct InputFile {
  std::ifstream file;
  std::unique_ptr<HandedInputBuffer> handed;
  std::unique_ptr<std::istream> handedStream;
};

// Opens `name` into `file` (or takes standard input for "-"); nullptr after
// reporting why it cannot be read.
std::istream* openInput(Context& context, const std::string& name, InputFile& file);

}  // namespace zentarile::cli
