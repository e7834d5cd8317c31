// Runs the command-line program in-process against string streams.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace zentarile::test {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// argv holds pointers into the strings of args, so the program name goes in first and args must
// not change after that. Taking args by value leaves the caller's list as it was.
inline CliRun runCli(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "zentarile-cli");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::runCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace zentarile::test
