// RFC 4180 fields: writing one, and splitting one record of text into fields.
// Pure text work; reading lines from a file is the caller's.
//
//   appendCsvField(out, "a,b");        // out += "\"a,b\""
//   splitCsvRecord("x,\"y \"\"z\"\"\"");  // {"x", "y \"z\""}
//   splitCsvRecord("\"open");          // error: unterminated quoted field
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"

namespace zentarile {

// Appends the field, quoted when it holds a comma, a quote, CR or LF.
void appendCsvField(std::string& out, std::string_view field);

// Splits one record (without its line break; a trailing CR is dropped).
Expected<std::vector<std::string>> splitCsvRecord(std::string_view record);

// True when the text is well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace zentarile
