#include "cli/ChartText.h"

#include <ostream>

#include "core/DateTimeText.h"

namespace zentarile::cli {
namespace {

constexpr std::size_t kLabelColumn = 20;  // code points, wider than every label

std::size_t codePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void writeLabelled(std::ostream& out, std::string_view label, std::string_view value) {
  out << label << ':';
  for (std::size_t n = codePoints(label) + 1; n < kLabelColumn; ++n) out << ' ';
  out << value << '\n';
}

}  // namespace zentarile::cli
