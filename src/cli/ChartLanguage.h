// The language of `chart`'s text output and of its sheets: --lang ru|en.
// Russian, the language of every text, is the default and needs nothing;
// English comes from Qt's translation system, which only zentarile-cli-qt
// carries (zentarile-cli hands `--lang en` over to it, see Dispatch.h).
//
//   zentarile-cli chart 06.08.2008 12:30 --lang en
//   // Birth date:     06.08.2008
//   // Day:            Monkey ...
//
// JSON and batch output keep the card file's Russian values whatever the
// language: they are data, read by scripts, and must not change with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ChartExplanation.h"

namespace zentarile::cli {

// What a language needs for as long as the command runs: for English, Qt's
// application object that holds the translation; nothing for Russian.
using LanguageHold = std::shared_ptr<void>;

// Switches to the language named "ru" or "en" until `hold` goes. The message
// of a failure (the translation cannot be loaded), or nothing.
std::optional<std::string> useChartLanguage(std::string_view code, LanguageHold& hold);

// A chart text (sign, role, label) in the language chosen; others unchanged.
std::string chartOutputText(std::string_view russian);

// How `chart --explain` words its steps in the language chosen.
ExplanationLanguage explanationOutputLanguage();

}  // namespace zentarile::cli
