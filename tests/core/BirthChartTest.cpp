// The one road from a typed birth to everything shown of it, without a
// place of birth and with a clock reading handed in as the zone room would.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BirthChart.h"
#include "core/ChartExplanation.h"

namespace zentarile {
namespace {

std::vector<std::string> described(const BirthChart& b) {
  std::vector<std::string> texts;
  for (const BirthCandidate& c : b.candidates) {
    texts.push_back(std::string(candidateKindName(c.kind)) + ' ' + formatDate(c.birth.date) + ' ' +
                    formatTime(c.birth.time));
  }
  return texts;
}

Birth at(const char* date, const char* time) {
  return *readBirth(date, time);
}

TEST(BirthChart, TimeNotGivenIsWhatWasTyped) {
  const struct {
    const char* time;
    bool given;
  } kCases[] = {
      {"", false},                                            // no time typed
      {"00:00", false},                                       // the field's preset
      {"00:00:00", false}, {"00:01", true}, {"14:00", true},  // on a boundary, but typed
      {"00:00:01", true},                                     // a second is a time
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.time);
    const Expected<TypedBirth> typed = readTypedBirth("06.08.2008", c.time);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->timeGiven, c.given);
  }
  EXPECT_EQ(readTypedBirth("31.02.2000", "").error(), "'31.02.2000' is not a valid date");
}

TEST(BirthChart, CarriesTheChartAndItsCandidates) {
  const TypedBirth typed = *readTypedBirth("06.08.2008", "15:50");
  const BirthChart b = drawUpBirth(typed, noZoneReading(typed), {15, true});
  EXPECT_EQ(b.chart.hourText, "Змея");
  EXPECT_EQ(described(b),
            (std::vector<std::string>{"before 06.08.2008 15:59", "after 06.08.2008 16:01"}));
  EXPECT_EQ(b.candidates[1].chart.hourText, "Дракон");
  ASSERT_TRUE(b.trace.has_value());
  EXPECT_FALSE(b.hasSummerTime());
  // No candidates asked for, no trace either.
  const BirthChart plain = drawUpBirth(typed, noZoneReading(typed), {0, false});
  EXPECT_TRUE(plain.candidates.empty());
  EXPECT_FALSE(plain.trace.has_value());
}

// A batch reads every record into one typed birth and draws each up into
// one value: whatever the value held before, it ends as a fresh one would.
TEST(BirthChart, AKeptValueEndsAsAFreshOne) {
  const struct {
    const char* date;
    const char* time;
    DateStyle style;
    BirthChartOptions options;
  } kRecords[] = {
      {"06.08.2008", "15:50", DateStyle::New, {15, true}},  // candidates and a trace
      {"26.05.1799", "12:00", DateStyle::Old, {0, false}},  // then old style, neither
      {"06.08.2008", "", DateStyle::New, {15, false}},      // then no time, no mark
      {"31.02.2000", "", DateStyle::New, {0, false}},       // a bad date: the value untouched
      {"29.02.1900", "23:55", DateStyle::Old, {15, true}},
  };
  TypedBirth typed;
  typed.zone = "Europe/Moscow";  // reading leaves the zone as it is
  BirthChart kept;
  for (const auto& r : kRecords) {
    SCOPED_TRACE(std::string(r.date) + " " + r.time);
    const Expected<TypedBirth> fresh = readTypedBirth(r.date, r.time, "Europe/Moscow", r.style);
    const std::optional<Error> error = readTypedBirthInto(r.date, r.time, r.style, typed);
    ASSERT_EQ(error.has_value(), !fresh);
    if (error) {
      EXPECT_EQ(error->message, fresh.error());
      EXPECT_EQ(error->kind, fresh.errorKind());
      continue;
    }
    EXPECT_EQ(typed.birth.date, fresh->birth.date);
    EXPECT_EQ(typed.birth.time, fresh->birth.time);
    EXPECT_EQ(typed.timeGiven, fresh->timeGiven);
    EXPECT_EQ(typed.oldStyleDate, fresh->oldStyleDate);
    EXPECT_EQ(typed.zone, "Europe/Moscow");

    const BirthChart want = drawUpBirth(typed, noZoneReading(typed), r.options);
    drawUpBirthInto(typed, noZoneReading(typed), r.options, kept);
    EXPECT_EQ(kept.typed.birth.date, want.typed.birth.date);
    EXPECT_EQ(kept.typed.oldStyleDate, want.typed.oldStyleDate);
    EXPECT_EQ(kept.chartBirth.date, want.chartBirth.date);
    EXPECT_EQ(kept.chartBirth.time, want.chartBirth.time);
    EXPECT_EQ(kept.chart.hourText, want.chart.hourText);
    EXPECT_EQ(kept.chart.accept, want.chart.accept);
    EXPECT_EQ(described(kept), described(want));
    EXPECT_EQ(kept.trace.has_value(), want.trace.has_value());
    EXPECT_FALSE(kept.candidate.has_value());
  }
}

// A reading that summer time takes to 00:00 was typed as 01:00: the hour is
// undetermined because 00:00 is a band boundary, and the boundary has its
// candidates; a typed 00:00 has none.
TEST(BirthChart, MidnightAfterSummerTimeIsABoundaryNotAMissingTime) {
  const TypedBirth typed = *readTypedBirth("01.07.1985", "01:00", "Europe/Moscow");
  const ZoneReading reading{{at("01.07.1985", "00:00"), 60}, std::nullopt};
  const BirthChart b = drawUpBirth(typed, reading, {15, true});
  EXPECT_TRUE(b.chart.hourUndetermined());
  EXPECT_EQ(described(b),
            (std::vector<std::string>{"before 30.06.1985 23:59", "after 01.07.1985 00:01"}));
  EXPECT_EQ(b.trace->hour.undetermined, HourUndetermined::OnBoundary);
  const std::string text = explanationText(explainBirth(b));
  EXPECT_NE(text.find("Летнее время: −1 ч (Europe/Moscow); расчёт по 01.07.1985 00:00"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ровно граница полос 22–24 и 0–2"), std::string::npos) << text;
  EXPECT_EQ(text.find("время не указано"), std::string::npos) << text;

  const TypedBirth none = *readTypedBirth("01.07.1985", "00:00");
  const BirthChart notGiven = drawUpBirth(none, noZoneReading(none), {15, true});
  EXPECT_TRUE(notGiven.candidates.empty());
  EXPECT_EQ(notGiven.trace->hour.undetermined, HourUndetermined::NotGiven);
}

TEST(BirthChart, RepeatedHourIsTheLastCandidate) {
  const TypedBirth typed = *readTypedBirth("29.09.1985", "02:30", "Europe/Moscow");
  const ZoneReading reading{{at("29.09.1985", "01:30"), 60},
                            ShiftedBirth{at("29.09.1985", "02:30"), 0}};
  // No boundary is near enough; the repeated hour is there all the same.
  const BirthChart b = drawUpBirth(typed, reading, {0, false});
  EXPECT_TRUE(b.hourRepeated());
  EXPECT_EQ(described(b), (std::vector<std::string>{"repeated 29.09.1985 02:30"}));
  EXPECT_EQ(summerTimeLine(b), "Летнее время: −1 ч, расчёт по 01:30");
}

// What a place of birth did, in the words every face lays out its own way.
TEST(BirthChart, ZoneFactsNameThePlaceTheSummerTimeAndWhatTheChartIsOf) {
  const struct {
    const char* date;
    const char* time;
    ZoneReading reading;
    ZoneFacts facts;
  } kCases[] = {
      {"01.07.1985",
       "12:30",
       {{at("01.07.1985", "11:30"), 60}, {}},
       {"Europe/Moscow", "−1 ч", "01.07.1985 11:30", "11:30"}},
      // Back past midnight: the chart's clock names its day.
      {"01.07.1985",
       "00:30",
       {{at("30.06.1985", "23:30"), 60}, {}},
       {"Europe/Moscow", "−1 ч", "30.06.1985 23:30", "30.06.1985 23:30"}},
      // No summer time there and then: nothing taken off.
      {"01.07.2012",
       "12:30",
       {{at("01.07.2012", "12:30"), 0}, {}},
       {"Europe/Moscow", "", "01.07.2012 12:30", "12:30"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    const BirthChart b = drawUpBirth(*readTypedBirth(c.date, c.time, "Europe/Moscow"), c.reading);
    const ZoneFacts facts = zoneFacts(b);
    EXPECT_EQ(facts.zone, c.facts.zone);
    EXPECT_EQ(facts.summerTime, c.facts.summerTime);
    EXPECT_EQ(facts.chartBirth, c.facts.chartBirth);
    EXPECT_EQ(facts.chartClock, c.facts.chartClock);
  }
  const TypedBirth plain = *readTypedBirth("06.08.2008", "12:30");
  EXPECT_EQ(zoneFacts(drawUpBirth(plain, noZoneReading(plain))).zone, "");
}

TEST(BirthChart, ACandidatesChartSaysWhichItIs) {
  const TypedBirth typed = *readTypedBirth("06.08.2008", "14:00");
  const BirthChart b = drawUpBirth(typed, noZoneReading(typed), {15, false});
  const BirthChart before = candidateChart(b, 0, true);
  EXPECT_EQ(before.candidate, CandidateKind::BeforeBoundary);
  EXPECT_EQ(before.chart.hourText, "Лошадь");
  EXPECT_TRUE(before.candidates.empty());
  const std::vector<ExplanationStep> steps = explainBirth(before);
  EXPECT_EQ(steps.front().heading,
            "За минуту до границы часа: 06.08.2008 13:59 (введено 06.08.2008 14:00)");
}

TEST(BirthChart, SummerTimeTexts) {
  const struct {
    int minutes;
    const char* amount;
  } kCases[] = {
      {60, "−1 ч"},
      {120, "−2 ч"},  // double summer time
      {30, "−30 мин"},
      {90, "−1 ч 30 мин"},
  };
  for (const auto& c : kCases) EXPECT_EQ(summerTimeAmount(c.minutes), c.amount);
  const TypedBirth typed = *readTypedBirth("06.08.2008", "");
  EXPECT_EQ(typedTimeText(typed), "время не указано");
}

}  // namespace
}  // namespace zentarile
