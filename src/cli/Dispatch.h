// Which program runs a command line. zentarile-cli itself carries only the
// chart engine: `chart`, `batch` and `compare` start in a blink and keep a small
// footprint over millions of lines. The card file and chart sheets need Qt,
// and so does the full command list of --help; those command lines go to
// zentarile-cli-qt, installed beside it, with the arguments unchanged.
//
//   needsQtProgram({"chart", "06.08.2008"})                 // false
//   needsQtProgram({"chart", "06.08.2008", "--pdf", "a"})   // true
//   needsQtProgram({"chart", "06.08.2008", "--lang", "en"}) // true: translations are Qt's
//   needsQtProgram({"cards", "list"})                       // true
//   needsQtProgram({"chart", "01.07.1985", "--zone", "Europe/Moscow"})  // true: zones are Qt's
//   needsQtProgram({"batch", "people.csv"})   // true when its first line is "date,time,zone"
#pragma once

#include <string>
#include <vector>

namespace zentarile::cli {

inline constexpr const char* kQtProgramName = "zentarile-cli-qt";

// The arguments after the program name.
bool needsQtProgram(const std::vector<std::string>& args);

// True when the first line of `file` is the header "date,time,zone": a batch
// whose births carry their places of birth.
bool namesZoneColumn(const std::string& file);

// Replaces this process with zentarile-cli-qt from the directory of the
// running program. Returns only on failure, with the message to show.
std::string execQtProgram(char** argv);

}  // namespace zentarile::cli
