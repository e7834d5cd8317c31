/*
 * Supplies the explanation with two plain functions, one for its own texts and one for chart
 * texts. Each asks the translator when called, so the language installed at that moment applies.
 */
#include "lang/ExplanationLanguage.h"

#include <QCoreApplication>

#include "lang/ChartTranslation.h"

namespace zentarile::lang {
namespace {

std::string explanationText(const char* russian) {
  return QCoreApplication::translate(kExplanationContext, russian).toStdString();
}

std::string explanationChartText(std::string_view russian) {
  return translateChartText(russian).toStdString();
}

}  // namespace

ExplanationLanguage explanationLanguage() {
  return {&explanationText, &explanationChartText};
}

}  // namespace zentarile::lang
