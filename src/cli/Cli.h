// zentarile-cli, the scriptable face of the chart engine.
//
//   zentarile-cli chart 06.08.2008 12:30          the chart, one result a line
//   zentarile-cli chart 06.08.2008 --json         the same as one JSON object
//   zentarile-cli batch people.csv > charts.csv   many charts, CSV in and out
//   zentarile-cli chart 06.08.2008 --pdf k.pdf    the chart sheet as PDF (or --png)
//   zentarile-cli compare "06.08.2008 12:30" 15.03.1985   two charts sign by sign
//   zentarile-cli cards add 06.08.2008 12:30      the chart saved in the card file
//
// runCli() is the whole program with its streams handed in, so tests can run
// it against string buffers. It returns the exit status: 0 success, 1 bad
// input data, 2 a usage error, a file that cannot be read or written, or a
// card file that cannot be opened or changed, or standard output that could
// not be written.
// Errors are printed to `err` as "zentarile-cli: message".
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/HandedInput.h"

namespace CLI {
class App;
}

namespace zentarile::cli {

inline constexpr const char* kProgramName = "zentarile-cli";

// What a command has to talk to, and where it leaves its exit status.
struct Context {
  Context(std::istream& input, std::ostream& output, std::ostream& errors)
      : in(input), out(output), err(errors) {}

  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  int exitCode = 0;
  // `cards --store URL`: the card file for every cards command that names none.
  std::string cardFile;
  // The input file the starting program had already opened (HandedInput.h).
  std::optional<HandedInput> handed;

  // Prints "zentarile-cli: message" to err and remembers the status.
  void fail(int code, const std::string& message);
};

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err, std::optional<HandedInput> handed = std::nullopt);

// runCli() on the process's own streams, standard output checked to the end:
// a write that fails ("No space left on device") is reported and gives status
// 2; a closed pipe ends the program quietly, as SIGPIPE does for other tools.
// `handed`: the input file already opened for this command line, if any.
int runMain(int argc, char** argv, std::optional<HandedInput> handed = std::nullopt);

}  // namespace zentarile::cli
