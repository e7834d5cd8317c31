// --zone where the program is built without Qt: a plain answer, no chart.
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace zentarile::cli {
namespace {

using test::runCli;

TEST(ZoneUnavailable, EveryZoneOptionSaysSo) {
  const std::vector<std::string> kCases[] = {
      {"chart", "01.07.1985", "12:30", "--zone", "Europe/Moscow"},
      {"compare", "01.07.1985", "01.07.1986", "--zone-b", "Europe/Moscow"},
  };
  for (const auto& args : kCases) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot read time zones"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  const auto batch = runCli({"batch"}, "date,time,zone\n01.07.1985,12:30,Europe/Moscow\n");
  EXPECT_EQ(batch.status, 1);
  EXPECT_EQ(batch.err, "line 2: this build of zentarile-cli cannot read time zones\n");
}

}  // namespace
}  // namespace zentarile::cli
