// Text from input made safe to print on a terminal: a control character in a
// name or a CSV cell must not move the cursor, rewrite the line or change the
// terminal's colours, and an invisible one must not hide in a message.
//
//   terminalText("Анна")            // "Анна": printable text stays as it is
//   terminalText("a\rb")            // "a\\rb": shown as the six characters a \ r b
//   terminalText("\x1b[31mred")     // "\\x1b[31mred"
//   terminalText("\xff")            // "\\xff": a byte that is not UTF-8
//   terminalText("\xEF\xBB\xBFdate")  // "\\ufeffdate": an invisible character
//
// Escaped are C0 controls (\t, \n, \r by name, the others as \xNN), DEL
// (\x7f), C1 controls (U+0080 to U+009F, as \u0080 ...), the invisible
// format characters that can reorder or hide text (zero-width spaces and
// joiners, direction marks and embeddings, U+2028/U+2029, the byte order
// mark; as \uNNNN), and every byte that is not part of well-formed UTF-8
// (as \xNN). Everything else, backslashes included, is copied unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentarile {

std::string terminalText(std::string_view text);

// The code points of UTF-8 text: the columns it takes on a terminal, for the
// texts the command line lines up (none of them wide or combining).
//
//   codePoints("Год")      // 3
//   codePoints("A → B")    // 5
std::size_t codePoints(std::string_view utf8);

// True when a text would show nothing at all: it is empty, or holds only
// spaces, controls, invisible formatting characters and direction controls
// (" ", "\u200b", "\u202e"). A byte that is not UTF-8 shows, as its escape.
//
//   showsNothing(" \u200b")  // true
//   showsNothing("Анна")      // false
bool showsNothing(std::string_view text);

}  // namespace zentarile
