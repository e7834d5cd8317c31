// The chart's texts as the user sees them. Core keeps every sign name,
// zodiac name, role text and caption in Russian, and the card file stores
// them so; showing one goes through chartText(), which gives the text in the
// program's language (the translator installed by installLanguage()).
//
//   chartText("Обезъяна");        // "Monkey" under English, "Обезъяна" under Russian
//   chartText(card.avers);        // a stored role, shown in the program's language
//   chartText("Анна");            // "Анна": not a chart text, shown as it is
//
// Only chart texts go through it: names and comments are the user's own and
// are shown as typed, whatever the language.
#pragma once

#include <QString>
#include <string_view>

namespace zentarile::lang {

// The translation context of every chart text.
inline constexpr char kChartTextContext[] = "ChartText";

// True when `russian` is one of the chart's own texts.
bool isChartText(std::string_view russian);

// The text in the program's language; any other text comes back unchanged.
QString chartText(std::string_view russian);
QString chartText(const QString& russian);
inline QString chartText(const char* russian) {
  return chartText(std::string_view(russian));
}

}  // namespace zentarile::lang
