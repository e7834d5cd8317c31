// The chart's texts (core/ChartTexts.h) as the user sees them. Core keeps
// every sign name, zodiac name, role text and caption in Russian, and the
// card file stores them so; showing one goes through translateChartText(),
// which gives the text in the program's language (the translator installed
// by installLanguage()).
//
//   translateChartText("Обезъяна");   // "Monkey" under English, "Обезъяна" under Russian
//   translateChartText(card.avers);   // a stored role, shown in the program's language
//   translateChartText("Анна");       // "Анна": not a chart text, shown as it is
//
// Only chart texts are translated: names and comments are the user's own and
// are shown as typed, whatever the language.
#pragma once

#include <QString>
#include <string_view>

namespace zentarile::lang {

// The text in the program's language; any other text comes back unchanged.
QString translateChartText(std::string_view russian);
QString translateChartText(const QString& russian);
inline QString translateChartText(const char* russian) {
  return translateChartText(std::string_view(russian));
}

}  // namespace zentarile::lang
