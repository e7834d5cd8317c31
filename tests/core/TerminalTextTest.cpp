#include <gtest/gtest.h>

#include "core/TerminalText.h"

namespace zentarile {
namespace {

TEST(TerminalText, EscapesWhatCouldDisturbATerminalAndNothingElse) {
  const struct {
    std::string text;
    std::string shown;
  } kCases[] = {
      {"Анна Иванова", "Анна Иванова"},
      {"O\"Neal, 'x' \\n", "O\"Neal, 'x' \\n"},  // quotes and backslashes stay as typed
      {"🐒 家", "🐒 家"},
      {"", ""},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},  // colour and bell
      {std::string("\0", 1), "\\x00"},
      {"\x7f", "\\x7f"},  // DEL
      {"\xc2\x9b"
       "2J",
       "\\u009b2J"},                        // C1 CSI: clears a screen on some terminals
      {"\xff\xfe", "\\xff\\xfe"},           // bytes that are not UTF-8
      {"\xd0", "\\xd0"},                    // a sequence cut short
      {"\xd0\xd0\x90", "\\xd0А"},           // and the character after it kept
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // surrogate
      {"\xEF\xBB\xBF"
       "date",
       "\\ufeffdate"},  // byte order mark
      {"\xE2\x80\xAE"
       "evil",
       "\\u202eevil"},  // right-to-left override
      {"a\xE2\x80\x8B"
       "b",
       "a\\u200bb"},  // zero-width space
  };
  for (const auto& c : kCases) EXPECT_EQ(terminalText(c.text), c.shown) << c.shown;
}

// What the command line lines its columns up by.
TEST(TerminalText, CountsCodePointsNotBytes) {
  const struct {
    std::string_view text;
    std::size_t codePoints;
  } kCases[] = {
      {"", 0},
      {"Год", 3},                  // two bytes each
      {"A → B", 5},                // the arrow takes three bytes
      {"Cтрес-реактивность", 18},  // a Latin C first: one byte
      {"🐒", 1},                    // four bytes
  };
  for (const auto& c : kCases) EXPECT_EQ(codePoints(c.text), c.codePoints) << c.text;
}

}  // namespace
}  // namespace zentarile
