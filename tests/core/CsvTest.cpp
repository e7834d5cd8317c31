#include <gtest/gtest.h>

#include "Csv.h"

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
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"", ""},
      {" Вектор ", " Вектор "},
  };
  for (const auto& c : kCases) {
    std::string out;
    appendCsvField(out, c.field);
    EXPECT_EQ(out, c.written);
  }
}

TEST(Csv, SplitsRecords) {
  const struct {
    const char* record;
    std::vector<std::string> fields;
  } kCases[] = {
      {"06.08.2008", {"06.08.2008"}},
      {"06.08.2008,12:30", {"06.08.2008", "12:30"}},
      {"06.08.2008,12:30\r", {"06.08.2008", "12:30"}},  // CRLF line
      {"\"06.08.2008\",\"12:30\"", {"06.08.2008", "12:30"}},
      {"\"a,b\",\"c \"\"d\"\"\"", {"a,b", "c \"d\""}},
      {"", {""}},
      {"a,", {"a", ""}},
      {",", {"", ""}},
  };
  for (const auto& c : kCases) {
    auto r = splitCsvRecord(c.record);
    ASSERT_TRUE(r) << c.record;
    EXPECT_EQ(*r, c.fields) << c.record;
  }
}

TEST(Csv, RejectsBrokenQuoting) {
  EXPECT_EQ(splitCsvRecord("\"open").error(), "unterminated quoted field");
  EXPECT_EQ(splitCsvRecord("\"a\"b").error(), "text after a closing quote");
}

TEST(Csv, ValidatesUtf8) {
  EXPECT_TRUE(isValidUtf8("Обезъяна 🐒"));
  EXPECT_FALSE(isValidUtf8("\xff"));
  EXPECT_FALSE(isValidUtf8("\xd0"));          // cut short
  EXPECT_FALSE(isValidUtf8("\xc0\xaf"));      // overlong
  EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));  // surrogate
}

}  // namespace
}  // namespace zentarile
