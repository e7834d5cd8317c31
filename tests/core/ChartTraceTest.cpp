#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestDates.h"
#include "core/Chart.h"
#include "core/ChartExplanation.h"
#include "core/ChartFields.h"
#include "core/SignRelation.h"

namespace zentarile {
namespace {

using test::clock;
using test::day;

// The sign each role relates, first and second, in the chart.
struct RoleSigns {
  TracedRole role;
  FieldId field;
  Sign Chart::*first;
  Sign Chart::*second;
};

// The trace's numbers must be the ones the chart was computed from, and they
// must be enough to recompute each result by hand.
void expectTraceMatchesChart(const Chart& chart, const ChartTrace& t, const std::string& where) {
  SCOPED_TRACE(where);
  // Day: the count is the whole days with each correction, and its remainder
  // gives the sign by the rule of its side of the reference date.
  const DaySignSteps& d = t.day;
  EXPECT_EQ(d.sign, chart.daySign);
  EXPECT_EQ(d.count, d.wholeDays + d.julianDays - (d.beforeChange ? 10 : 0));
  EXPECT_EQ(d.count % 12, d.remainder);
  const int bySide = d.earlier ? ((d.remainder + 8) % 12) + 1 : ((8 - d.remainder + 12) % 12) + 1;
  EXPECT_EQ(bySide, chart.daySign.number());
  EXPECT_EQ(d.removed, chart.dayText == "изъят");
  EXPECT_EQ(d.day - d.reference, d.earlier ? -d.wholeDays : d.wholeDays);
  // Year: the cycle's sign, or the one before it under the January rule.
  const YearSignSteps& y = t.year;
  EXPECT_EQ(y.remainder, ((t.date.year - 2008) % 12 + 12) % 12);
  EXPECT_EQ(y.cycleSign.number(), y.remainder + 1);
  EXPECT_EQ(y.sign, chart.yearSign);
  EXPECT_EQ(chart.yearSign.number(), y.januaryApplied ? y.remainder : y.remainder + 1);
  EXPECT_EQ(y.januaryApplied, t.date.month == 1 && t.date.day < y.januaryBelow);
  // Zodiac and month: the part of the month the boundary puts the day in.
  EXPECT_EQ(t.zodiac.laterPart, t.zodiac.day >= t.zodiac.boundary);
  EXPECT_EQ(t.zodiac.zodiac, chart.zodiacText);
  EXPECT_EQ(t.zodiac.monthSign, chart.monthSign);
  // Hour: a band that holds the time strictly, or no sign.
  const HourSignSteps& h = t.hour;
  EXPECT_EQ(h.undetermined != HourUndetermined::No, chart.hourUndetermined());
  if (!chart.hourUndetermined()) {
    EXPECT_EQ(h.sign, *chart.hourSign);
    const double hours = h.hour + h.minute / 60.0;
    EXPECT_LT(h.bandLower, hours);
    EXPECT_LT(hours, h.bandUpper);
  }
  // Roles: the pair of the chart's signs, and the text the pair gives.
  const RoleSigns kRoles[] = {
      {TracedRole::Revers, FieldId::Revers, &Chart::yearSign, &Chart::daySign},
      {TracedRole::Avers, FieldId::Avers, &Chart::yearSign, &Chart::monthSign},
      {TracedRole::StressR, FieldId::StressR, &Chart::monthSign, &Chart::daySign},
  };
  for (const RoleSigns& r : kRoles) {
    const RelationSteps& s = t.role(r.role);
    EXPECT_EQ(s.first, chart.*r.first);
    EXPECT_EQ(s.second, chart.*r.second);
  }
  const FieldId kHourRoles[] = {FieldId::Position, FieldId::AltEgo, FieldId::Accept};
  const Sign kSecond[] = {chart.daySign, chart.monthSign, chart.yearSign};
  for (int i = 0; i < 3; ++i) {
    const RelationSteps& s = t.roles[static_cast<std::size_t>(3 + i)];
    EXPECT_EQ(s.undetermined, chart.hourUndetermined());
    EXPECT_EQ(s.text, fieldText(chart, kHourRoles[i]));
    if (!s.undetermined) {
      EXPECT_EQ(s.first, *chart.hourSign);
      EXPECT_EQ(s.second, kSecond[i]);
    }
  }
  for (const RelationSteps& s : t.roles) {
    if (s.undetermined) continue;
    EXPECT_EQ(s.difference, s.first.number() - s.second.number());
    EXPECT_EQ(s.text, SignRelation(s.first, s.second));
    if (s.pairRow == 0) {
      EXPECT_EQ(s.text, s.differenceText);
    } else {
      EXPECT_TRUE(s.text == "Вектор" || s.text == "Вн.Вектор");
    }
  }
  EXPECT_EQ(t.role(TracedRole::Revers).text, chart.revers);
  EXPECT_EQ(t.role(TracedRole::Avers).text, chart.avers);
  EXPECT_EQ(t.role(TracedRole::StressR).text, chart.stressR);
}

TEST(ChartTrace, RecordsTheNumbersTheChartUsed) {
  const struct {
    DateValue date;
    DateValue time;
    int julianDays;
    bool beforeChange;
    bool januaryApplied;
    unsigned boundary;
    HourUndetermined hour;
    const char* says;  // a piece of the explanation that must be there
  } kCases[] = {
      // The worked example, on the reference date itself.
      {day(2008, 8, 6), clock(12, 30), 0, false, false, 23, HourUndetermined::No, "вперёд: 0 дн."},
      {day(2008, 8, 7), clock(0, 0), 0, false, false, 23, HourUndetermined::NotGiven,
       "Время 00:00 значит «время не указано»"},
      {day(2008, 8, 5), clock(14, 0), 0, false, false, 23, HourUndetermined::OnBoundary,
       "ровно граница полос 12–14 и 14–16"},
      // The first day of all: every Julian correction and the change, and
      // the January rule of year 1.
      {day(1, 1, 1), clock(0, 1), 12, true, true, 20, HourUndetermined::No,
       "100, 200, 300, 500, 600, 700, 900, 1000, 1100, 1300, 1400, 1500 — +12"},
      // 28 February of a correction year adds nothing for that year.
      {day(1500, 2, 28), clock(1, 0), 0, true, false, 20, HourUndetermined::No, "позади: +0"},
      {day(1500, 2, 27), clock(1, 0), 1, true, false, 20, HourUndetermined::No, ": 1500 — +1"},
      {day(1400, 2, 27), clock(1, 0), 2, true, false, 20, HourUndetermined::No,
       ": 1400, 1500 — +2"},
      // The change: 20.10.1582 is corrected, 21.10 is not, 22.10 to 31.10 are
      // removed, 01.11 is an ordinary day again.
      {day(1582, 10, 20), clock(5, 59), 0, true, false, 23, HourUndetermined::No, "−10 дн."},
      {day(1582, 10, 21), clock(6, 0), 0, false, false, 23, HourUndetermined::OnBoundary,
       "назад: "},
      {day(1582, 10, 22), clock(6, 1), 0, false, false, 23, HourUndetermined::No,
       "изъятые сменой календаря"},
      {day(1582, 10, 31), clock(23, 59), 0, false, false, 23, HourUndetermined::No,
       "вместо имени «изъят»; номер 9"},
      {day(1582, 11, 1), clock(22, 0), 0, false, false, 23, HourUndetermined::OnBoundary,
       "полос 20–22 и 22–24"},
      // The January rule: below the 13th (the 15th for Кабан) the sign before.
      {day(2009, 1, 12), clock(13, 0), 0, false, true, 20, HourUndetermined::No,
       "до 13-го — знак прошлого года; 12 < 13 → знак 1 «Крыса»"},
      {day(2009, 1, 13), clock(13, 0), 0, false, false, 20, HourUndetermined::No,
       "13-е уже не раньше"},
      {day(2007, 1, 14), clock(2, 0), 0, false, true, 20, HourUndetermined::OnBoundary, "до 15-го"},
      {day(2007, 1, 15), clock(2, 1), 0, false, false, 20, HourUndetermined::No,
       "15-е уже не раньше"},
      {day(2008, 1, 5), clock(2, 1), 0, false, false, 20, HourUndetermined::No,
       "Январского правила в этом году нет"},
      // Each zodiac boundary that is not the obvious one, either side.
      {day(1985, 2, 19), clock(8, 0), 0, false, false, 20, HourUndetermined::OnBoundary,
       "Месяц 2 делится на 20-е число; день 19 раньше → «Водолей»"},
      {day(1985, 2, 20), clock(8, 1), 0, false, false, 20, HourUndetermined::No,
       "день 20 — это число или позже → «Рыбы»"},
      {day(1985, 3, 20), clock(9, 59), 0, false, false, 20, HourUndetermined::No, "«Овен»"},
      {day(1985, 5, 20), clock(10, 0), 0, false, false, 21, HourUndetermined::OnBoundary,
       "«Телец»"},
      {day(1985, 7, 22), clock(11, 11), 0, false, false, 22, HourUndetermined::No, "«Лев»"},
      {day(1985, 11, 22), clock(16, 30), 0, false, false, 23, HourUndetermined::No, "«Скорпион»"},
      {day(1985, 11, 23), clock(18, 0), 0, false, false, 23, HourUndetermined::OnBoundary,
       "«Стрелец»"},
      {day(1985, 12, 22), clock(20, 20), 0, false, false, 22, HourUndetermined::No, "«Козерог»"},
      {day(9999, 12, 31), clock(21, 59), 0, false, false, 22, HourUndetermined::No,
       "между 20:00 и 22:00"},
  };
  for (const auto& c : kCases) {
    ChartTrace trace;
    const Chart chart = computeChart(c.date, c.time, trace);
    const CivilDate d = c.date.date();
    const std::string where =
        std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
    expectTraceMatchesChart(chart, trace, where);
    EXPECT_EQ(trace.day.julianDays, c.julianDays) << where;
    EXPECT_EQ(trace.day.beforeChange, c.beforeChange) << where;
    EXPECT_EQ(trace.year.januaryApplied, c.januaryApplied) << where;
    EXPECT_EQ(trace.zodiac.boundary, c.boundary) << where;
    EXPECT_EQ(trace.hour.undetermined, c.hour) << where;
    // The traced chart is the plain one.
    const Chart plain = computeChart(c.date, c.time);
    for (const ChartField& f : kChartFields)
      EXPECT_EQ(fieldText(chart, f.id), fieldText(plain, f.id)) << where << ' ' << f.key;

    const std::string text = explanationText(explainChart(trace));
    EXPECT_NE(text.find(c.says), std::string::npos) << where << '\n' << text;
    // The numbers a reader needs to redo the day sign are printed.
    EXPECT_NE(text.find("остаток от деления на 12: " + std::to_string(trace.day.remainder) + "."),
              std::string::npos)
        << where;
  }
}

TEST(ChartTrace, AgreesWithTheChartOverTheWholeRange) {
  // Every 97th day of the years 1 to 9999 at a time that walks the bands.
  for (int n = DateValue::kFirstDay; n <= DateValue::kLastDay; n += 97) {
    ChartTrace trace;
    const unsigned minutes = static_cast<unsigned>(n) % (24 * 60);
    const Chart chart = computeChart(DateValue(n), clock(minutes / 60, minutes % 60), trace);
    expectTraceMatchesChart(chart, trace, "day " + std::to_string(n));
    if (HasFailure()) return;
  }
}

TEST(ChartExplanation, EachResultHasItsStepNamingItsValue) {
  ChartTrace trace;
  const Chart chart = computeChart(day(2008, 8, 6), clock(12, 30), trace);
  const std::vector<ExplanationStep> steps = explainChart(trace);
  for (const ChartField& f : kChartFields) {
    const auto step = std::find_if(steps.begin(), steps.end(), [&](const ExplanationStep& s) {
      return std::find(s.fields.begin(), s.fields.end(), f.id) != s.fields.end();
    });
    ASSERT_NE(step, steps.end()) << f.key;
    EXPECT_NE(step->heading.find(fieldText(chart, f.id)), std::string::npos)
        << f.key << ": " << step->heading;
  }
  // Реверс (1, 9) is a pair of the ring: the difference's text is overridden.
  const auto revers = std::find_if(steps.begin(), steps.end(), [](const ExplanationStep& s) {
    return s.fields == std::vector<FieldId>{FieldId::Revers};
  });
  ASSERT_NE(revers, steps.end());
  EXPECT_EQ(revers->lines.back(),
            "Таблица разностей, строка −8, дала бы «Профессор+», но пара (1, 9) — строка 17 "
            "таблицы пар → «Вектор».");
}

std::string shouting(const char* russian) {
  return std::string("<") + russian + ">";
}
std::string chartInBrackets(std::string_view russian) {
  return "[" + std::string(russian) + "]";
}

TEST(ChartExplanation, LeadingStepsAndLanguage) {
  ChartTrace trace;
  computeChart(day(2008, 8, 6), clock(0, 0), trace);
  const std::vector<ExplanationStep> steps =
      explainChart(trace, {&shouting, &chartInBrackets}, {"Летнее время снято: −60 мин"});
  ASSERT_GE(steps.size(), 2u);
  // The caller's step comes first and as given.
  EXPECT_EQ(steps[0].heading, "Летнее время снято: −60 мин");
  EXPECT_TRUE(steps[0].fields.empty());
  // Every template goes through the language's text, every chart text
  // through its chartText, the numbers put in after translation.
  EXPECT_EQ(steps[1].heading, "<Дата рождения 06.08.2008, время 00:00>");
  for (const ExplanationStep& s : steps) {
    if (s.fields == std::vector<FieldId>{FieldId::Position}) {
      EXPECT_EQ(s.lines, std::vector<std::string>{"<Час не определен → «[Не определено]».>"});
    }
  }
}

}  // namespace
}  // namespace zentarile
