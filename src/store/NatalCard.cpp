#include "NatalCard.h"

#include <QRegularExpression>

namespace zentarile::store {
namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString twoDigits(unsigned value) {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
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
  card.year = fromView(chart.yearText);
  card.revers = fromView(chart.revers);
  card.avers = fromView(chart.avers);
  card.position = fromView(chart.position);
  card.stressR = fromView(chart.stressR);
  card.zodiak = fromView(chart.zodiacText);
  card.accept = fromView(chart.accept);
  card.altEgo = fromView(chart.altEgo);
  card.month = fromView(chart.monthText);
  card.day = fromView(cardDayText(chart));
  card.hour = fromView(chart.hourText);
  setBirth(card, birthDate, birthTime);
  return card;
}

void setBirth(NatalCard& card, DateValue birthDate, DateValue birthTime) {
  const CivilDate d = birthDate.date();
  card.birthDate = QStringLiteral("%1-%2-%3")
                       .arg(d.year, 4, 10, QLatin1Char('0'))
                       .arg(twoDigits(d.month), twoDigits(d.day));
  const TimeOfDay t = birthTime.timeOfDay();
  card.birthTime = twoDigits(t.hour) + QLatin1Char(':') + twoDigits(t.minute);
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

}  // namespace zentarile::store
