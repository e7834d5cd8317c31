// An input file already opened, and perhaps already begun, by the program that
// started this one. zentarile-cli reads the first line of a batch's input to
// decide which program runs it (Dispatch.h); a pipe cannot be read twice, so
// the open descriptor and the bytes already taken travel on with the command,
// and the command reads those bytes first, then the rest of the descriptor:
// exactly what the whole input would have given.
//
//   HandedInput input{"people.csv", fd, "date,time,zone\n"};
//   handOver(input);                      // before exec: into the environment
//   std::optional<HandedInput> got = takeHandedInput();   // in the started program
//
//   HandedInputBuffer buffer(input);      // reads "date,time,zone\n", then fd
//   std::istream in(&buffer);
#pragma once

#include <optional>
#include <streambuf>
#include <string>

namespace zentarile::cli {

struct HandedInput {
  std::string name;      // the file argument as given ("-" for standard input)
  int fd = -1;           // open for reading, inherited across exec
  std::string consumed;  // the bytes already read from fd, in order
};

// Puts `input` into this process's environment for the program it is about to
// exec. False when the environment cannot hold it.
bool handOver(const HandedInput& input);

// The input handed over by the program that started this one, removed from
// the environment so that it reaches no further program; nothing when none was.
std::optional<HandedInput> takeHandedInput();

// The bytes already consumed, then whatever the descriptor gives. A read
// error makes the stream bad, as an ifstream's would.
class HandedInputBuffer : public std::streambuf {
 public:
  explicit HandedInputBuffer(const HandedInput& input);
  ~HandedInputBuffer() override;
  HandedInputBuffer(const HandedInputBuffer&) = delete;
  HandedInputBuffer& operator=(const HandedInputBuffer&) = delete;

 protected:
  int_type underflow() override;

 private:
  int fd_;
  std::string consumed_;
  bool consumedServed_ = false;
  std::string block_;
};

}  // namespace zentarile::cli
