#include "store/NatalCard.h"

#include <QRegularExpression>
#include <cstdio>
#include <unordered_map>

namespace zentarile::store {
namespace {

// The chart's texts are constants of core (Chart.h), a few dozen in all; each
// is converted once and then shared by every card that shows it.
QString chartText(std::string_view text) {
  thread_local std::unordered_map<const char*, QString> converted;
  auto [at, added] = converted.try_emplace(text.data());
  if (added) at->second = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return at->second;
}

// The member behind a text column, for a card or a const card; null for Owner.
template <class Card>
auto textMember(Card& card, CardColumn column) -> decltype(&card.year) {
  switch (column) {
    case CardColumn::Year:
      return &card.year;
    case CardColumn::Revers:
      return &card.revers;
    case CardColumn::Avers:
      return &card.avers;
    case CardColumn::Name:
      return &card.name;
    case CardColumn::FamilyName:
      return &card.familyName;
    case CardColumn::Position:
      return &card.position;
    case CardColumn::StressR:
      return &card.stressR;
    case CardColumn::Zodiak:
      return &card.zodiak;
    case CardColumn::Accept:
      return &card.accept;
    case CardColumn::AltEgo:
      return &card.altEgo;
    case CardColumn::Month:
      return &card.month;
    case CardColumn::Day:
      return &card.day;
    case CardColumn::Hour:
      return &card.hour;
    case CardColumn::Comment:
      return &card.comment;
    case CardColumn::BirthDate:
      return &card.birthDate;
    case CardColumn::BirthTime:
      return &card.birthTime;
    case CardColumn::Owner:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

const char* columnName(CardColumn column) {
  for (const CardColumnName& c : kAllCardColumns) {
    if (c.column == column) return c.name;
  }
  return "";
}

bool isPersonalColumn(CardColumn column) {
  return column == CardColumn::Name || column == CardColumn::FamilyName ||
         column == CardColumn::Comment || column == CardColumn::Owner;
}

bool isChartColumn(CardColumn column) {
  return !isPersonalColumn(column) && column != CardColumn::BirthDate &&
         column != CardColumn::BirthTime;
}

QString NatalCard::text(CardColumn column) const {
  if (column == CardColumn::Owner) return owner ? QStringLiteral("1") : QStringLiteral("0");
  return *textMember(*this, column);
}

void NatalCard::setText(CardColumn column, const QString& value) {
  if (column == CardColumn::Owner) {
    owner = value == QLatin1String("1") ||
            value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return;
  }
  *textMember(*this, column) = value;
}

NatalCard cardFromChart(const Chart& chart, DateValue birthDate, DateValue birthTime) {
  NatalCard card;
  card.year = chartText(chart.yearText);
  card.revers = chartText(chart.revers);
  card.avers = chartText(chart.avers);
  card.position = chartText(chart.position);
  card.stressR = chartText(chart.stressR);
  card.zodiak = chartText(chart.zodiacText);
  card.accept = chartText(chart.accept);
  card.altEgo = chartText(chart.altEgo);
  card.month = chartText(chart.monthText);
  card.day = chartText(cardDayText(chart));
  card.hour = chartText(chart.hourText);
  setBirth(card, birthDate, birthTime);
  return card;
}

void setBirth(NatalCard& card, DateValue birthDate, DateValue birthTime) {
  const CivilDate d = birthDate.date();
  const TimeOfDay t = birthTime.timeOfDay();
  // "yyyy-mm-dd", "hh:mm"; all parts are in range, but the compiler counts
  // five digits for each 16-bit one.
  char text[24];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{d.year}, unsigned{d.month},
                unsigned{d.day});
  card.birthDate = QString::fromLatin1(text);
  std::snprintf(text, sizeof text, "%02u:%02u", unsigned{t.hour}, unsigned{t.minute});
  card.birthTime = QString::fromLatin1(text);
}

QString displayBirthDate(const NatalCard& card) {
  const QString& iso = card.birthDate;  // yyyy-mm-dd
  if (iso.size() != 10) return iso;
  return iso.mid(8, 2) + QLatin1Char('.') + iso.mid(5, 2) + QLatin1Char('.') + iso.left(4);
}

std::optional<CardBirth> cardBirth(const NatalCard& card) {
  static const QRegularExpression kDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  static const QRegularExpression kTime(QStringLiteral("^(\\d{2}):(\\d{2})$"));
  const QRegularExpressionMatch date = kDate.match(card.birthDate);
  if (!date.hasMatch()) return std::nullopt;
  // A card saved without a time had the preset 00:00.
  const QRegularExpressionMatch time = kTime.match(card.birthTime);
  if (!card.birthTime.isEmpty() && !time.hasMatch()) return std::nullopt;
  const std::optional<DateValue> day = DateValue::fromCivil(
      date.captured(1).toInt(), date.captured(2).toUInt(), date.captured(3).toUInt());
  const std::optional<DateValue> clock =
      card.birthTime.isEmpty()
          ? DateValue::fromTime(0, 0)
          : DateValue::fromTime(time.captured(1).toUInt(), time.captured(2).toUInt());
  if (!day || !clock) return std::nullopt;
  return CardBirth{*day, *clock};
}

Expected<CardBirth> requireCardBirth(const NatalCard& card) {
  if (std::optional<CardBirth> birth = cardBirth(card)) return *birth;
  return Error{"the card has no birth date and time saved with it, so its chart cannot be drawn"};
}

}  // namespace zentarile::store
