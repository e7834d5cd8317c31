// Which program runs a command line. zentarile-cli itself carries only the
// chart engine: `chart`, `batch`, `compare` and `group` start in a blink and keep a small
// footprint over millions of lines. The card file and chart sheets need Qt,
// and so does the full command list of --help; those command lines go to
// zentarile-cli-qt, installed beside it, with the arguments unchanged.
//
//   needsQtProgram({"chart", "06.08.2008"})                 // false
//   needsQtProgram({"chart", "06.08.2008", "--pdf", "a"})   // true
//   needsQtProgram({"chart", "06.08.2008", "--lang", "en"}) // true: translations are Qt's
//   needsQtProgram({"cards", "list"})                       // true
//   needsQtProgram({"chart", "01.07.1985", "--zone", "Europe/Moscow"})  // true: zones are Qt's
//
// A batch or a group whose first line is a header naming a zone column (in
// any order: "date,zone,time", "name,date,time,zone") carries places of
// birth, so it too goes to zentarile-cli-qt. Deciding that means reading the first line,
// and a pipe gives its bytes only once: route() opens the input, reads that
// line and no more, and the input goes on, open, with the bytes read
// (HandedInput.h), to whichever program runs the batch.
//
//   Route r = route({"batch", "people.csv"});
//   // r.qtProgram: the header named zones; r.input: the open file and its first line
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/HandedInput.h"

namespace zentarile::cli {

inline constexpr const char* kQtProgramName = "zentarile-cli-qt";

struct Route {
  bool qtProgram = false;
  // A batch's input, opened and begun; nothing when it could not be opened
  // (the command says why) or the command line has none to read.
  std::optional<HandedInput> input;
};

// The arguments after the program name.
Route route(const std::vector<std::string>& args);

// route(args).qtProgram, the input closed again.
bool needsQtProgram(const std::vector<std::string>& args);

// Opens `name` ("-": standard input) and reads its first line, no further; a
// line that cannot be the header is not read to its end. Nothing when it
// cannot be opened or is a folder.
std::optional<HandedInput> openBeginning(const std::string& name);

// True when `beginning`, the bytes openBeginning() read, are a header that
// names a zone column, as `command` ("batch", "group") reads its headers
// (RecordLayout.h).
bool namesZoneColumn(const std::string& beginning, const std::string& command = "batch");

// Replaces this process with zentarile-cli-qt from the directory of the
// running program, `input` (if any) handed over. Returns only on failure, with
// the message to show.
std::string execQtProgram(char** argv, const std::optional<HandedInput>& input);

}  // namespace zentarile::cli
