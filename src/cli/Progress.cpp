/*
 * Draws a progress bar by rewriting one terminal line. shown_ holds the percentage on screen, or
 * -1 when no bar is there, and decides whether a call prints anything.
 */
#include "cli/Progress.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace zentarile::cli {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

// A zero total disables the bar, which also keeps update() from dividing by zero. The text behind
// unit must outlive this object.
Progress::Progress(std::ostream& err, bool enabled, std::uint64_t total, std::string_view unit)
    : err_(err), enabled_(enabled && total > 0), total_(total), unit_(unit) {}

void Progress::update(std::uint64_t done, std::uint64_t count) {
  if (!enabled_) return;
  const int percent = static_cast<int>(std::min<std::uint64_t>(done, total_) * 100 / total_);
  if (percent == shown_) return;
  shown_ = percent;
  // Rounds down: 25% gives 25 * 30 / 100 = 7 marks and 23 dashes.
  const int filled = percent * kBarWidth / 100;
  err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
       << std::string(static_cast<std::size_t>(kBarWidth - filled), '-') << "] " << percent << "%  "
       << count << ' ' << unit_ << std::flush;
}

void Progress::interrupt() {
  if (!enabled_ || shown_ < 0) return;
  err_ << "\r\033[K";
  shown_ = -1;
}

void Progress::finish() {
  // Clearing enabled_ afterwards makes the destructor's second call harmless.
  if (enabled_ && shown_ >= 0) err_ << '\n' << std::flush;
  enabled_ = false;
}

bool isTerminal(const std::ostream& err) {
  return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

}  // namespace zentarile::cli
