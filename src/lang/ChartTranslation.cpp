/*
 * Looks a text up with findChartText() and hands Qt the pointer found there, not the caller's
 * view, because translate() needs a null-terminated string. A text that is not found never reaches
 * the translator.
 */
#include "lang/ChartTranslation.h"

#include <QCoreApplication>

#include "core/ChartTexts.h"

namespace zentarile::lang {

QString translateChartText(std::string_view russian) {
  if (const char* known = findChartText(russian))
    return QCoreApplication::translate(kChartTextContext, known);
  return QString::fromUtf8(russian.data(), static_cast<qsizetype>(russian.size()));
}

QString translateChartText(const QString& russian) {
  const QByteArray utf8 = russian.toUtf8();
  if (const char* known = findChartText(std::string_view(utf8.constData(), utf8.size())))
    return QCoreApplication::translate(kChartTextContext, known);
  return russian;
}

}  // namespace zentarile::lang
