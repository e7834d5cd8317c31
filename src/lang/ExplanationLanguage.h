// The explanation of a chart (core/ChartExplanation.h) in the program's
// language: its texts through Qt's translation system (context
// "Explanation"), the chart texts in it through translateChartText().
//
//   ChartTrace trace;
//   computeChart(date, time, trace);
//   const auto steps = explainChart(trace, lang::explanationLanguage());
//   // English after installLanguage(app, Language::English, ...):
//   // steps[1].heading == "Day: 9 \"Monkey\""
#pragma once

#include "core/ChartExplanation.h"

namespace zentarile::lang {

ExplanationLanguage explanationLanguage();

}  // namespace zentarile::lang
