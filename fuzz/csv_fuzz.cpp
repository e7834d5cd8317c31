// The CSV reader: whatever the bytes, it ends; fed in any chunks, it reads
// the same records; and every record it reads, written again by the one CSV
// writer and read once more, gives back the same fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Csv.h"
#include "core/CsvParser.h"

namespace {

using namespace zentarile;

void check(bool condition) {
  if (!condition) __builtin_trap();
}

std::vector<CsvRecord> readAll(std::string_view input, std::size_t chunk) {
  CsvParser parser;
  std::vector<CsvRecord> records;
  CsvRecord record;
  const auto drain = [&] {
    while (parser.next(record)) records.push_back(record);
  };
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    parser.feed(input.substr(at, chunk));
    drain();
  }
  parser.finish();
  drain();
  return records;
}

bool same(const std::vector<CsvRecord>& a, const std::vector<CsvRecord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].line != b[i].line || a[i].lastLine != b[i].lastLine || a[i].fields != b[i].fields ||
        a[i].error != b[i].error) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the chunk size; the rest is the file.
  const std::size_t chunk = 1 + data[0] % 16;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::vector<CsvRecord> whole = readAll(input, input.size() + 1);
  check(same(whole, readAll(input, chunk)));

  std::size_t line = 0;
  std::string written;
  std::vector<std::vector<std::string>> kept;
  for (const CsvRecord& r : whole) {
    check(r.line > line && r.lastLine >= r.line);  // in order, never overlapping
    line = r.lastLine;
    check(r.ok() != r.fields.empty());
    if (!r.ok()) continue;
    for (const std::string& f : r.fields) check(isValidUtf8(f) && f.find('\0') == f.npos);
    appendCsvRecord(written, r.fields);
    kept.push_back(r.fields);
  }

  const std::vector<CsvRecord> again = readAll(written, chunk);
  check(again.size() == kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    check(again[i].ok());
    check(again[i].fields == kept[i]);
  }
  return 0;
}
