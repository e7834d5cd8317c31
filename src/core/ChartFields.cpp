#include "core/ChartFields.h"

namespace zentarile {

const ChartField& chartField(FieldId id) {
  for (const ChartField& f : kChartFields) {
    if (f.id == id) return f;
  }
  return kChartFields.front();
}

std::string_view fieldText(const Chart& c, FieldId id) {
  switch (id) {
    case FieldId::Day:
      return c.dayText;
    case FieldId::Year:
      return c.yearText;
    case FieldId::Zodiac:
      return c.zodiacText;
    case FieldId::Month:
      return c.monthText;
    case FieldId::Hour:
      return c.hourText;
    case FieldId::Avers:
      return c.avers;
    case FieldId::Revers:
      return c.revers;
    case FieldId::StressR:
      return c.stressR;
    case FieldId::Position:
      return c.position;
    case FieldId::AltEgo:
      return c.altEgo;
    case FieldId::Accept:
      return c.accept;
  }
  return {};
}

}  // namespace zentarile
