// Writing CSV (RFC 4180) the way every file of this program is written, and
// the spreadsheet guard that reading takes off again (CsvParser.h reads).
//
//   appendCsvField(out, "a,b");          // out += "\"a,b\""
//   appendCsvField(out, "=HYPERLINK()"); // out += "'=HYPERLINK()"
//   appendCsvRecord(out, {"x", "y\"z"}); // out += "x,\"y\"\"z\"\n"
//
// Spreadsheets run a cell that begins with =, +, -, @, TAB or CR as a
// formula, so such a cell is written with a leading ' (which spreadsheets
// show as text). A cell that already begins with ' before one of those
// characters gets one ' more, so that removeFormulaGuard() undoes exactly
// what appendCsvField() added and every text comes back as it was:
//
//   "=1+2"  is written  '=1+2      and read back as  =1+2
//   "'=1+2" is written  ''=1+2     and read back as  '=1+2
//   "'a"    is written  'a         and read back as  'a
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentarile {

// Appends the field, guarded, then quoted when it holds a comma, a quote, CR
// or LF, or begins with a byte order mark (which a reader would drop at the
// start of a file).
void appendCsvField(std::string& out, std::string_view field);

// Appends the fields separated by commas and a closing LF.
void appendCsvRecord(std::string& out, std::span<const std::string> fields);

// True when a spreadsheet would run the text: its first character after any
// leading ' is =, +, -, @, TAB or CR.
bool needsFormulaGuard(std::string_view text);

// Takes one leading ' off a text that is guarded, in place; leaves any other
// text alone.
void removeFormulaGuard(std::string& text);

// A yes-or-no cell as the program's files and people write it: 1, true, yes
// or 0, false, no, in any letter case (export writes true and false).
// Nothing for any other text, the empty one included.
//
//   readYesNo("TRUE")   // true
//   readYesNo("0")      // false
//   readYesNo("ja")     // nothing
std::optional<bool> readYesNo(std::string_view cell);
// The words readYesNo() takes, for a message about one it does not.
inline constexpr std::string_view kYesNoWords = "1 or 0, true or false, yes or no";

// True when the text is well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(std::string_view text);

// U+FEFF in UTF-8. At the start of a file it only marks the encoding; at the
// start of a text it is invisible, and the card file drops it there, so a
// text beginning with it is refused rather than silently changed.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view kLeadingByteOrderMarkProblem =
    "begins with an invisible byte order mark (U+FEFF), which the card file cannot keep";

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts at text[i], with its code point in `cp`; 0 when there is none
// (an ASCII byte included).
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp);

}  // namespace zentarile
