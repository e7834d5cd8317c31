#include <gtest/gtest.h>

#include <optional>

#include "core/Csv.h"
#include "core/CsvParser.h"

namespace zentarile {
namespace {

TEST(Csv, QuotesOnlyWhatNeedsIt) {
  const struct {
    const char* field;
    const char* written;
  } kCases[] = {
      {"plain", "plain"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"O\"Neal", "\"O\"\"Neal\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"", ""},
      {" Вектор ", " Вектор "},
      {"\xEF\xBB\xBFx", "\"\xEF\xBB\xBFx\""},  // at a file's start a reader would drop the mark
  };
  for (const auto& c : kCases) {
    std::string out;
    appendCsvField(out, c.field);
    EXPECT_EQ(out, c.written);
  }
}

TEST(Csv, GuardsCellsASpreadsheetWouldRunAndReadingTakesTheGuardOff) {
  const struct {
    const char* cell;
    const char* written;
  } kCases[] = {
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"+7 999", "'+7 999"},
      {"-2+3", "'-2+3"},
      {"\tx", "'\tx"},
      {"\rx", "\"'\rx\""},
      {"'=1", "''=1"},    // already looks guarded: one ' more
      {"''-1", "'''-1"},  // however many there are
      {"'a", "'a"},       // a ' before anything else is left alone
      {"'", "'"},
      {"a=b", "a=b"},  // only the first character counts
      {"Анна", "Анна"},
  };
  for (const auto& c : kCases) {
    std::string out;
    appendCsvField(out, c.cell);
    EXPECT_EQ(out, c.written) << c.cell;

    CsvParser parser;
    parser.feed(out);
    parser.finish();
    CsvRecord record;
    ASSERT_TRUE(parser.next(record)) << c.cell;
    ASSERT_TRUE(record.ok()) << record.error;
    EXPECT_EQ(record.fields, std::vector<std::string>{c.cell});
  }
}

TEST(Csv, WritesRecords) {
  std::string out;
  const std::vector<std::string> fields = {"06.08.2008", "a,b", ""};
  appendCsvRecord(out, fields);
  EXPECT_EQ(out, "06.08.2008,\"a,b\",\n");
}

TEST(Csv, ValidatesUtf8) {
  EXPECT_TRUE(isValidUtf8("Обезъяна 🐒"));
  EXPECT_FALSE(isValidUtf8("\xff"));
  EXPECT_FALSE(isValidUtf8("\xd0"));          // cut short
  EXPECT_FALSE(isValidUtf8("\xc0\xaf"));      // overlong
  EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));  // surrogate
}

TEST(Csv, ReadsYesOrNoCells) {
  const struct {
    const char* cell;
    std::optional<bool> value;
  } kCases[] = {
      {"1", true},
      {"0", false},
      {"true", true},
      {"false", false},  // what export writes
      {"TRUE", true},
      {"False", false},  // a spreadsheet's own spelling
      {"yes", true},
      {"no", false},
      {"", std::nullopt},  // the caller decides what empty means
      {"2", std::nullopt},
      {"ja", std::nullopt},
      {" true", std::nullopt},  // nothing trimmed: refused rather than guessed
      {"truex", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(readYesNo(c.cell), c.value) << c.cell;
}

}  // namespace
}  // namespace zentarile
