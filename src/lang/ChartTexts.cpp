#include "lang/ChartTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace zentarile::lang {
namespace {

// Every text of a chart that core produces or the windows caption results
// with; lupdate reads this table, so a text missing here stays Russian.
constexpr const char* kChartTexts[] = {
    // The twelve signs, by sign number.
    QT_TRANSLATE_NOOP("ChartText", "Крыса"),
    QT_TRANSLATE_NOOP("ChartText", "Бык"),
    QT_TRANSLATE_NOOP("ChartText", "Тигр"),
    QT_TRANSLATE_NOOP("ChartText", "Кот"),
    QT_TRANSLATE_NOOP("ChartText", "Дракон"),
    QT_TRANSLATE_NOOP("ChartText", "Змея"),
    QT_TRANSLATE_NOOP("ChartText", "Лошадь"),
    QT_TRANSLATE_NOOP("ChartText", "Коза"),
    QT_TRANSLATE_NOOP("ChartText", "Обезъяна"),
    QT_TRANSLATE_NOOP("ChartText", "Петух"),
    QT_TRANSLATE_NOOP("ChartText", "Собака"),
    QT_TRANSLATE_NOOP("ChartText", "Кабан"),
    // The fixed texts: a removed day, an undetermined hour and its roles.
    QT_TRANSLATE_NOOP("ChartText", "изъят"),
    QT_TRANSLATE_NOOP("ChartText", "Не определен"),
    QT_TRANSLATE_NOOP("ChartText", "Не определено"),
    // The zodiac, January's first sign on.
    QT_TRANSLATE_NOOP("ChartText", "Козерог"),
    QT_TRANSLATE_NOOP("ChartText", "Водолей"),
    QT_TRANSLATE_NOOP("ChartText", "Рыбы"),
    QT_TRANSLATE_NOOP("ChartText", "Овен"),
    QT_TRANSLATE_NOOP("ChartText", "Телец"),
    QT_TRANSLATE_NOOP("ChartText", "Близнецы"),
    QT_TRANSLATE_NOOP("ChartText", "Рак"),
    QT_TRANSLATE_NOOP("ChartText", "Лев"),
    QT_TRANSLATE_NOOP("ChartText", "Дева"),
    QT_TRANSLATE_NOOP("ChartText", "Весы"),
    QT_TRANSLATE_NOOP("ChartText", "Скорпион"),
    QT_TRANSLATE_NOOP("ChartText", "Стрелец"),
    // The relation texts of the roles.
    QT_TRANSLATE_NOOP("ChartText", "КОРОЛЬ"),
    QT_TRANSLATE_NOOP("ChartText", "Шут+"),
    QT_TRANSLATE_NOOP("ChartText", "Шут-"),
    QT_TRANSLATE_NOOP("ChartText", "Рыцарь+"),
    QT_TRANSLATE_NOOP("ChartText", "Рыцарь-"),
    QT_TRANSLATE_NOOP("ChartText", "Аристократ+"),
    QT_TRANSLATE_NOOP("ChartText", "Аристократ-"),
    QT_TRANSLATE_NOOP("ChartText", "Профессор+4"),
    QT_TRANSLATE_NOOP("ChartText", "Профессор-4"),
    QT_TRANSLATE_NOOP("ChartText", "Профессор+"),
    QT_TRANSLATE_NOOP("ChartText", "Профессор-"),
    QT_TRANSLATE_NOOP("ChartText", "Вождь+5"),
    QT_TRANSLATE_NOOP("ChartText", "Вождь-5"),
    QT_TRANSLATE_NOOP("ChartText", "Вождь+"),
    QT_TRANSLATE_NOOP("ChartText", "Вождь-"),
    QT_TRANSLATE_NOOP("ChartText", "Ферзь"),
    QT_TRANSLATE_NOOP("ChartText", "Вектор"),
    QT_TRANSLATE_NOOP("ChartText", "Вн.Вектор"),
    // The captions of the results, as the chart window shows them (trailing
    // space and " :" included) and as labels elsewhere.
    QT_TRANSLATE_NOOP("ChartText", "День :"),
    QT_TRANSLATE_NOOP("ChartText", "День"),
    QT_TRANSLATE_NOOP("ChartText", "Год "),
    QT_TRANSLATE_NOOP("ChartText", "Год"),
    QT_TRANSLATE_NOOP("ChartText", "Зодиак"),
    QT_TRANSLATE_NOOP("ChartText", "Месяц "),
    QT_TRANSLATE_NOOP("ChartText", "Месяц"),
    QT_TRANSLATE_NOOP("ChartText", "Час"),
    QT_TRANSLATE_NOOP("ChartText", "Аверс"),
    QT_TRANSLATE_NOOP("ChartText", "Реверс"),
    QT_TRANSLATE_NOOP("ChartText", "Cтрес-реактивность"),  // a Latin C first, as shown
    QT_TRANSLATE_NOOP("ChartText", "Позиционирование"),
    QT_TRANSLATE_NOOP("ChartText", "Синхрон"),
    QT_TRANSLATE_NOOP("ChartText", "Акцепт"),
    // The birth data beside a chart (the command line's first two lines).
    QT_TRANSLATE_NOOP("ChartText", "Дата рождения"),
    QT_TRANSLATE_NOOP("ChartText", "Время"),
    // The lines that introduce the charts a minute either side of a band
    // boundary, after the chart typed in.
    QT_TRANSLATE_NOOP("ChartText", "За минуту до границы часа"),
    QT_TRANSLATE_NOOP("ChartText", "Через минуту после границы часа"),
    // A birth given with its place of birth: the zone, the summer time taken
    // off ("−1 ч") and the date and time the chart was computed from.
    QT_TRANSLATE_NOOP("ChartText", "Часовой пояс"),
    QT_TRANSLATE_NOOP("ChartText", "Летнее время"),
    QT_TRANSLATE_NOOP("ChartText", "нет"),
    QT_TRANSLATE_NOOP("ChartText", "ч"),
    QT_TRANSLATE_NOOP("ChartText", "мин"),
    QT_TRANSLATE_NOOP("ChartText", "Расчёт по"),
    // The same within the explanation's first step, mid-sentence.
    QT_TRANSLATE_NOOP("ChartText", "расчёт по"),
    QT_TRANSLATE_NOOP("ChartText", "Часы показали это время дважды; второй раз:"),
    // A birth dated in the old style: the new-style date its chart is of.
    QT_TRANSLATE_NOOP("ChartText", "Новый стиль"),
};

const char* find(std::string_view russian) {
  const auto* it = std::find_if(std::begin(kChartTexts), std::end(kChartTexts),
                                [&](const char* text) { return russian == text; });
  return it == std::end(kChartTexts) ? nullptr : *it;
}

}  // namespace

bool isChartText(std::string_view russian) {
  return find(russian) != nullptr;
}

QString chartText(std::string_view russian) {
  if (const char* known = find(russian))
    return QCoreApplication::translate(kChartTextContext, known);
  return QString::fromUtf8(russian.data(), static_cast<qsizetype>(russian.size()));
}

QString chartText(const QString& russian) {
  const QByteArray utf8 = russian.toUtf8();
  if (const char* known = find(std::string_view(utf8.constData(), utf8.size())))
    return QCoreApplication::translate(kChartTextContext, known);
  return russian;
}

}  // namespace zentarile::lang
