/*
 * Turns texts into CSV cells that read back unchanged, and holds the checks that reading shares.
 * appendCsvRecord() passes each field to appendCsvField(), which decides on the guard and on the
 * quotes separately; removeFormulaGuard() applies the same needsFormulaGuard() test in reverse.
 * isValidUtf8() walks a text and leaves each multi-byte sequence to decodeUtf8().
 */
#include "core/Csv.h"

#include <cstdint>

namespace zentarile {

namespace {

// A plain loop: find_first_of with a set searches the set once per byte.
bool needsQuotes(std::string_view field) {
  for (char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return field.starts_with(kByteOrderMark);
}

bool startsFormula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Only `text` is folded, so `lower` must already be lower case. Adding 32 maps A to Z alone: 'A'
// (65) becomes 'a' (97).
bool equalIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> readYesNo(std::string_view cell) {
  for (std::string_view yes : {"1", "true", "yes"})
    if (equalIgnoringCase(cell, yes)) return true;
  for (std::string_view no : {"0", "false", "no"})
    if (equalIgnoringCase(cell, no)) return false;
  return std::nullopt;
}

bool needsFormulaGuard(std::string_view text) {
  // A text of nothing but ' marks gives npos and needs no guard.
  const std::size_t first = text.find_first_not_of('\'');
  return first != std::string_view::npos && startsFormula(text[first]);
}

void removeFormulaGuard(std::string& text) {
  // Judges what follows the first ', which is the very text appendCsvField() judged before adding
  // its mark, so both decisions agree.
  if (!text.empty() && text.front() == '\'' &&
      needsFormulaGuard(std::string_view(text).substr(1))) {
    text.erase(0, 1);
  }
}

void appendCsvField(std::string& out, std::string_view field) {
  // The common cell (a date, a time, a name) starts with neither; one look
  // at the first byte keeps the guard off the hot path.
  const bool guard =
      !field.empty() && (field[0] == '\'' || startsFormula(field[0])) && needsFormulaGuard(field);
  if (!needsQuotes(field)) {
    if (guard) out += '\'';
    out += field;
    return;
  }
  out += '"';
  // The guard goes inside the quotes, as part of the field: =a,b becomes "'=a,b".
  if (guard) out += '\'';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvRecord(std::string& out, std::span<const std::string> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // No fields at all still write a bare LF.
    if (i > 0) out += ',';
    appendCsvField(out, fields[i]);
  }
  out += '\n';
}

// `i` must be below text.size(). `cp` may be overwritten even when the result is 0.
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t len;    // [2, 4]
  std::uint32_t min;  // the smallest code point that needs len bytes
  if ((c & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = c & 0x1Fu;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = c & 0x0Fu;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = c & 0x07u;
  } else {
    return 0;
  }
  // Subtracting, rather than adding len to i, cannot overflow.
  if (text.size() - i < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each further byte brings six bits: for D0 9A, 0x10 shifted gives 0x400, and 0x1A makes it
    // U+041A.
    cp = (cp << 6) | (cc & 0x3Fu);
  }
  // Overlong forms, beyond Unicode, and surrogates are no characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // ASCII is settled here because decodeUtf8() answers 0 for it, which below means malformed.
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    std::uint32_t cp;
    const std::size_t len = decodeUtf8(text, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace zentarile
