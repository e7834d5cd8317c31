#include <gtest/gtest.h>

#include "cli/Dispatch.h"

namespace zentarile::cli {
namespace {

TEST(Dispatch, OnlyPlainChartsAndBatchesStayInTheLeanProgram) {
  const struct {
    std::vector<std::string> args;
    bool qt;
  } kCases[] = {
      {{"chart", "06.08.2008", "12:30"}, false},
      {{"chart", "06.08.2008", "--json"}, false},
      {{"chart", "--help"}, false},
      {{"batch", "people.csv"}, false},
      {{"batch"}, false},
      {{"chart", "06.08.2008", "--pdf", "a.pdf"}, true},
      {{"chart", "06.08.2008", "--png=a.png"}, true},
      // Russian is what the lean program speaks; every other language is Qt's.
      {{"chart", "06.08.2008", "--lang", "ru"}, false},
      {{"chart", "06.08.2008", "--lang=ru"}, false},
      {{"chart", "06.08.2008", "--lang", "en"}, true},
      {{"chart", "06.08.2008", "--lang=en"}, true},
      // A language that does not exist is refused by the program that knows them all.
      {{"chart", "06.08.2008", "--lang", "de"}, true},
      {{"chart", "06.08.2008", "--lang"}, true},
      {{"cards", "list"}, true},
      {{"--help"}, true},  // the full list of commands
      {{}, true},          // the usage message names every command too
      {{"nonsense"}, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(needsQtProgram(c.args), c.qt) << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

}  // namespace
}  // namespace zentarile::cli
