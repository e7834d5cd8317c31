// Birth data as the command line takes it (readBirth, from core), and text
// output helpers.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile::cli {

inline constexpr std::string_view kDefaultTimeText = "00:00";

// "Label:" padded to one column, then the value, then a newline.
void writeLabelled(std::ostream& out, std::string_view label, std::string_view value);

}  // namespace zentarile::cli
