// A one-line progress bar for long commands, redrawn in place:
//
//   [##########----------]  50%  50000 cards
//
// It is drawn only when standard error is a terminal, so logs and pipes never
// see it, and only when the percentage changes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace zentarile::cli {

class Progress {
 public:
  // total: the amount that means 100%; 0 when unknown (no bar is drawn).
  Progress(std::ostream& err, bool enabled, std::uint64_t total, std::string_view unit);
  ~Progress() { finish(); }

  void update(std::uint64_t done, std::uint64_t count);
  // Clears the bar so that a message can be printed; the next update redraws it.
  void interrupt();
  // Leaves the line for the messages that follow.
  void finish();

 private:
  std::ostream& err_;
  bool enabled_;
  std::uint64_t total_;
  std::string_view unit_;
  int shown_ = -1;
};

// True when `err` is the process's standard error and that is a terminal.
bool isTerminal(const std::ostream& err);

}  // namespace zentarile::cli
