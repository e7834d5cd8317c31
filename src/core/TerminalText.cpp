#include "core/TerminalText.h"

#include <cstdint>

#include "core/Csv.h"

namespace zentarile {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendByteEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

void appendCodePointEscape(std::string& out, std::uint32_t cp) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
}

bool isHidden(std::uint32_t cp) {
  return (cp >= 0x80 && cp <= 0x9F) ||      // C1 controls
         (cp >= 0x200B && cp <= 0x200F) ||  // zero-width space, joiners, LRM, RLM
         (cp >= 0x2028 && cp <= 0x202E) ||  // line/paragraph separators, embeddings
         (cp >= 0x2060 && cp <= 0x2069) ||  // word joiner, invisible operators, isolates
         cp == 0xFEFF;                      // byte order mark
}

// Characters that take no room and show nothing: spaces, controls, the
// invisible formatting characters and the direction controls.
bool showsNothing(std::uint32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C ||
         c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
         c == 0x3164 || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

bool showsNothing(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t c = static_cast<unsigned char>(text[i]);
    const std::size_t length = decodeUtf8(text, i, c);
    // A lone byte of 0x80 or more is no UTF-8, and is shown escaped.
    if (length == 0 && c >= 0x80) return false;
    if (!showsNothing(c)) return false;
    i += length > 0 ? length : 1;
  }
  return true;
}

std::string terminalText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x80) {
      if (c == '\n') {
        out += "\\n";
      } else if (c == '\r') {
        out += "\\r";
      } else if (c == '\t') {
        out += "\\t";
      } else {
        appendByteEscape(out, c);
      }
      ++i;
    } else {
      std::uint32_t cp = 0;
      const std::size_t len = decodeUtf8(text, i, cp);
      if (len == 0) {
        appendByteEscape(out, c);
        ++i;
      } else {
        if (isHidden(cp)) {
          appendCodePointEscape(out, cp);
        } else {
          out.append(text.substr(i, len));
        }
        i += len;
      }
    }
  }
  return out;
}

std::size_t codePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;  // not a continuation byte
  }
  return n;
}

}  // namespace zentarile
