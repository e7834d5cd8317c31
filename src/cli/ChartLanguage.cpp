#include "cli/ChartLanguage.h"

#include <QCoreApplication>

#include "cli/QtRuntime.h"
#include "lang/ChartTranslation.h"
#include "lang/ExplanationLanguage.h"
#include "lang/Language.h"

namespace zentarile::cli {

std::optional<std::string> useChartLanguage(std::string_view code, LanguageHold& hold) {
  if (code != "en") {
    // Russian: nothing to load, Qt not even started. A run after an English
    // one in the same process (tests) goes back to the source texts.
    if (lang::currentLanguage() != lang::Language::Russian && QCoreApplication::instance())
      lang::installLanguage(*QCoreApplication::instance(), lang::Language::Russian, nullptr);
    return std::nullopt;
  }
  // The application the translator lives in, and the one a sheet is drawn with.
  hold = std::make_shared<QtRuntime>(QtRuntime::Kind::Graphics);
  QString error;
  if (!lang::installLanguage(*QCoreApplication::instance(), lang::Language::English, &error))
    return error.toStdString();
  return std::nullopt;
}

std::string chartOutputText(std::string_view russian) {
  if (lang::currentLanguage() == lang::Language::Russian) return std::string(russian);
  return lang::translateChartText(russian).toStdString();
}

ExplanationLanguage explanationOutputLanguage() {
  if (lang::currentLanguage() == lang::Language::Russian) return {};
  return lang::explanationLanguage();
}

}  // namespace zentarile::cli
