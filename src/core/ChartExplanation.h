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

// Every step as plain text: the heading, then each line indented by two
// spaces; a newline after each.
std::string explanationText(const std::vector<ExplanationStep>& steps);

}  // namespace zentarile
