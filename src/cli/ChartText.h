// Birth data as the command line takes it, and text output helpers.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "Chart.h"
#include "DateValue.h"
#include "Expected.h"

namespace zentarile::cli {

inline constexpr std::string_view kDefaultTimeText = "00:00";

// The two values a chart is computed from.
struct Birth {
  DateValue date;
  DateValue time;
};

// Converts both texts before anything is kept: either both convert or the
// first failure comes back, with the message of the text that failed.
Expected<Birth> readBirth(std::string_view dateText, std::string_view timeText);

// "Label:" padded to one column, then the value, then a newline.
void writeLabelled(std::ostream& out, std::string_view label, std::string_view value);

}  // namespace zentarile::cli
