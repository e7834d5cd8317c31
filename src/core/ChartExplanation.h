// How a chart was reached, in words: the steps of a ChartTrace (ChartTrace.h)
// as the command line prints them (`chart --explain`) and the chart window
// shows them ("Как получено", F1 on a result box). This is the one place
// the wording lives; both only lay the steps out.
//
//   ChartTrace trace;
//   computeChart(*DateValue::fromCivil(2008, 8, 6), *DateValue::fromTime(12, 30), trace);
//   const std::vector<ExplanationStep> steps = explainChart(trace);
//   steps[1].heading;   // "День: 9 «Обезъяна»"
//   steps[1].lines[0];  // "От опорной даты 06.08.2008 (знак 9 «Обезъяна») вперёд: 0 дн."
//   explanationText(steps);   // every step, a heading and its indented lines
//
// The texts are written in Russian. ExplanationLanguage carries the
// translation: the windows and zentarile-cli-qt hand in Qt's (the texts'
// translation context is kExplanationContext), the lean zentarile-cli none.
//
// A caller may put steps of its own first, already in the language shown,
// for what happened to the birth data before the chart was computed:
//
//   explainChart(trace, language, {"Летнее время снято: −60 мин (Europe/Moscow)"});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BirthChart.h"
#include "core/ChartFields.h"
#include "core/ChartTrace.h"

namespace zentarile {

// The translation context of the explanation's texts.
inline constexpr char kExplanationContext[] = "Explanation";

// How the explanation's Russian becomes the language shown. A null member
// leaves its texts as written.
struct ExplanationLanguage {
  // One of this file's texts, "%1" to "%9" marking the numbers put in.
  std::string (*text)(const char* russian) = nullptr;
  // A chart text: a sign, zodiac sign, role text or caption.
  std::string (*chartText)(std::string_view russian) = nullptr;
};

struct ExplanationStep {
  // The results this step explains (none: the birth data, a caller's step).
  std::vector<FieldId> fields;
  std::string heading;
  std::vector<std::string> lines;
};

// The birth data first (after the caller's steps), then day, year, zodiac
// and month, hour, and the six roles in the order they are computed.
std::vector<ExplanationStep> explainChart(const ChartTrace& trace,
                                          const ExplanationLanguage& language = {},
                                          const std::vector<std::string>& leadingSteps = {});

// How a typed birth's chart was reached: what was done to the birth data
// first (an old-style date converted; summer time taken off; for a candidate, which one it is and
// what was typed), then explainChart()'s steps. `birth` must carry its trace.
//
//   "Старый стиль: 26.05.1799 ст. ст. = 06.06.1799 (+11 дн.)"
//   "Летнее время: −1 ч (Europe/Moscow); расчёт по 01.07.1985 11:30"
//   "За минуту до границы часа: 06.08.2008 15:59 (введено 06.08.2008 15:50)"
std::vector<ExplanationStep> explainBirth(const BirthChart& birth,
                                          const ExplanationLanguage& language = {});

// The texts every face shows of a typed birth, in one wording:
// the summer time taken off, "−1 ч", "−30 мин", "−1 ч 30 мин";
std::string summerTimeAmount(int minutes, const ExplanationLanguage& language = {});
// the place of birth and what summer time did there, which the command
// line, the sheets and the explanation each lay out their own way;
struct ZoneFacts {
  std::string zone;        // "Europe/Moscow"; "" without a place of birth
  std::string summerTime;  // taken off, summerTimeAmount(); "" without summer time
  std::string chartBirth;  // the date and time the chart is of, "01.07.1985 11:30"
  // The same, its date only when summer time moved the chart to another
  // day: "11:30", "30.06.1985 23:30".
  std::string chartClock;
};
ZoneFacts zoneFacts(const BirthChart& birth, const ExplanationLanguage& language = {});
// the line a sheet and the chart window show for it, "Летнее время: −1 ч,
// расчёт по 01:30" (the date too when the day changed); "" without summer time;
std::string summerTimeLine(const BirthChart& birth, const ExplanationLanguage& language = {});
// an old-style date and its new-style day, "26.05.1799 ст. ст. = 06.06.1799";
// "" for a date of the new style;
std::string oldStyleLine(const TypedBirth& typed, const ExplanationLanguage& language = {});
// the date as typed, marked when it is of the old style: "26.05.1799 (ст. ст.)";
std::string typedDateText(const TypedBirth& typed, const ExplanationLanguage& language = {});
// and with the typed time after it, "26.05.1799 (ст. ст.) 12:30";
std::string typedBirthText(const TypedBirth& typed, const ExplanationLanguage& language = {});
// what stands for the time when none was typed, "время не указано";
std::string timeNotGivenText(const ExplanationLanguage& language = {});
// the typed time, or timeNotGivenText(): "12:30", "время не указано";
std::string typedTimeText(const TypedBirth& typed, const ExplanationLanguage& language = {});
// and the heading of a candidate, "За минуту до границы часа".
std::string candidateHeading(CandidateKind kind, const ExplanationLanguage& language = {});

// Every step as plain text: the heading, then each line indented by two
// spaces; a newline after each.
std::string explanationText(const std::vector<ExplanationStep>& steps);

}  // namespace zentarile
