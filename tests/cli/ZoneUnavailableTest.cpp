// --zone where the program is built without Qt: a plain answer, no chart.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "cli/DrawUp.h"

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

TEST(ZoneUnavailable, TheRoadRefusesAZoneAsOfItsOwnKind) {
  const TypedBirth typed = *readTypedBirth("01.07.1985", "12:30", "Europe/Moscow");
  const Expected<BirthChart> drawn = drawUp(typed);
  ASSERT_FALSE(drawn);
  EXPECT_EQ(drawn.errorKind(), ErrorKind::NoZones);
  BirthChart into;
  const std::optional<Error> problem = drawUpInto(typed, {}, into);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->kind, ErrorKind::NoZones);
  // Without a place of birth there is nothing it lacks.
  EXPECT_TRUE(drawUp(*readTypedBirth("01.07.1985", "12:30")));
}

}  // namespace
}  // namespace zentarile::cli
