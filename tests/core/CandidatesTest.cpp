#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDates.h"
#include "core/Candidates.h"
#include "core/Chart.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

// "dd.mm.yyyy hh:mm" of each candidate, with its kind, in list order.
std::vector<std::string> described(const std::vector<Candidate>& list) {
  std::vector<std::string> texts;
  for (const Candidate& c : list) {
    texts.push_back(std::string(candidateKindName(c.kind)) + ' ' + formatDate(c.birth.date) + ' ' +
                    formatTime(c.birth.time));
  }
  return texts;
}

std::vector<std::string> candidatesOf(const Birth& birth, int minutes) {
  std::vector<Candidate> list;
  addBoundaryCandidates(birth, minutes, list);
  return described(list);
}

TEST(BoundaryCandidates, AMinuteEitherSideOfTheNearBoundary) {
  using Texts = std::vector<std::string>;
  const struct {
    int y;
    unsigned mo, d, h, mi;
    int minutes;
    Texts expected;
  } kCases[] = {
      // On the boundary: the hour is undetermined, the candidates settle it.
      {2008, 8, 6, 14, 0, 15, {"before 06.08.2008 13:59", "after 06.08.2008 14:01"}},
      {2008, 8, 6, 15, 50, 15, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      {2008, 8, 6, 16, 10, 15, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      // The edges: 15 minutes away is near, 16 is not, on either side.
      {2008, 8, 6, 15, 45, 15, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      {2008, 8, 6, 15, 44, 15, {}},
      {2008, 8, 6, 16, 15, 15, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      {2008, 8, 6, 16, 16, 15, {}},
      // Mid-band, an odd hour: far from both boundaries.
      {2008, 8, 6, 13, 0, 15, {}},
      {2008, 8, 6, 12, 30, 15, {}},
      // Midnight ahead: the minute after it is on the next date.
      {2008, 8, 6, 23, 55, 15, {"before 06.08.2008 23:59", "after 07.08.2008 00:01"}},
      // Midnight behind: the minute before it is on the previous date.
      {2008, 8, 6, 0, 10, 15, {"before 05.08.2008 23:59", "after 06.08.2008 00:01"}},
      {2008, 8, 6, 0, 1, 15, {"before 05.08.2008 23:59", "after 06.08.2008 00:01"}},
      // Across a month, a year and a leap day.
      {2008, 8, 31, 23, 50, 15, {"before 31.08.2008 23:59", "after 01.09.2008 00:01"}},
      {2009, 1, 1, 0, 5, 15, {"before 31.12.2008 23:59", "after 01.01.2009 00:01"}},
      {2008, 3, 1, 0, 5, 15, {"before 29.02.2008 23:59", "after 01.03.2008 00:01"}},
      // 00:00 means "time not given": no boundary to be near.
      {2008, 8, 6, 0, 0, 15, {}},
      // N = 0 turns it off, on the boundary too.
      {2008, 8, 6, 14, 0, 0, {}},
      {2008, 8, 6, 15, 50, 0, {}},
      // A wider N reaches further; beyond an hour it stays at 59 minutes.
      {2008, 8, 6, 15, 1, 59, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      {2008, 8, 6, 15, 0, 59, {}},
      {2008, 8, 6, 15, 0, 600, {}},
      {2008, 8, 6, 15, 1, 600, {"before 06.08.2008 15:59", "after 06.08.2008 16:01"}},
      // The ends of the years: no candidate is invented outside them.
      {1, 1, 1, 0, 10, 15, {"after 01.01.0001 00:01"}},
      {9999, 12, 31, 23, 55, 15, {"before 31.12.9999 23:59"}},
      {1, 1, 1, 2, 0, 15, {"before 01.01.0001 01:59", "after 01.01.0001 02:01"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(candidatesOf({day(c.y, c.mo, c.d), clock(c.h, c.mi)}, c.minutes), c.expected)
        << c.y << '-' << c.mo << '-' << c.d << ' ' << c.h << ':' << c.mi << " N=" << c.minutes;
  }
}

TEST(BoundaryCandidates, SecondsAreIgnoredAsTheHourSignIgnoresThem) {
  // 15:44:59 is 15:44 to the hour sign, and so 16 minutes from 16:00.
  EXPECT_EQ(candidatesOf({day(2008, 8, 6), *DateValue::fromTime(15, 44, 59)}, 15),
            std::vector<std::string>{});
  // 00:00:30 is 00:00 to the hour sign: still "time not given".
  EXPECT_EQ(candidatesOf({day(2008, 8, 6), *DateValue::fromTime(0, 0, 30)}, 15),
            std::vector<std::string>{});
}

TEST(BoundaryCandidates, AppendToWhatTheListHolds) {
  std::vector<Candidate> list;
  addBoundaryCandidates({day(2008, 8, 6), clock(14, 0)}, 15, list);
  addBoundaryCandidates({day(2008, 8, 6), clock(23, 55)}, 15, list);
  EXPECT_EQ(described(list),
            (std::vector<std::string>{"before 06.08.2008 13:59", "after 06.08.2008 14:01",
                                      "before 06.08.2008 23:59", "after 07.08.2008 00:01"}));
}

TEST(BoundaryCandidates, TheTwoChartsTakeTheBandsEitherSide) {
  // 14:00 leaves the hour open; the candidates fall in Лошадь and Змея.
  std::vector<Candidate> list;
  addBoundaryCandidates({day(2008, 8, 6), clock(14, 0)}, 15, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(computeChart(list[0].birth.date, list[0].birth.time).hourText, "Лошадь");
  EXPECT_EQ(computeChart(list[1].birth.date, list[1].birth.time).hourText, "Змея");
  // Across midnight the day sign moves with the date.
  list.clear();
  addBoundaryCandidates({day(2008, 8, 6), clock(0, 5)}, 15, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(computeChart(list[0].birth.date, list[0].birth.time).daySign,
            computeChart(day(2008, 8, 5), clock(12, 0)).daySign);
  EXPECT_EQ(computeChart(list[1].birth.date, list[1].birth.time).daySign,
            computeChart(day(2008, 8, 6), clock(12, 0)).daySign);
}

}  // namespace
}  // namespace zentarile
