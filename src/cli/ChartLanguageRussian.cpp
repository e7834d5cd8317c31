// The lean zentarile-cli speaks only Russian; `--lang en` runs in
// zentarile-cli-qt, which Dispatch starts for it.
#include "cli/ChartLanguage.h"

namespace zentarile::cli {

std::optional<std::string> useChartLanguage(std::string_view code, LanguageHold&) {
  if (code == "ru") return std::nullopt;
  return "--lang " + std::string(code) + " needs zentarile-cli-qt";
}

std::string chartOutputText(std::string_view russian) {
  return std::string(russian);
}

ExplanationLanguage explanationOutputLanguage() {
  return {};
}

}  // namespace zentarile::cli
