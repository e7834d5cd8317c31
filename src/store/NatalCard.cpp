/*
 * Turns computed charts and typed births into natal cards, and saved cards back into births and
 * charts. On the way in, chart texts are copied by walking the column table and the birth is
 * written as fixed-width text. On the way back, savedBirth() parses those texts, and
 * cardBirthChart() passes the result to the zone code, which applies the place of birth.
 * cardBirth() and requireCardBirth() both go through that path, so they agree with the chart drawn
 * for the same card. The column table's order and places are checked at compile time, because
 * lookups index it directly.
 */
#include "store/NatalCard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <unordered_map>

#include "zone/BirthRoad.h"

namespace zentarile::store {
namespace {

// The chart's texts are constants of core (Chart.h), a few dozen in all; each
// is converted once and then shared by every card that shows it.
QString convertedChartText(std::string_view text) {
  // Keyed by the text's address, not its content, so it is only right for texts that live as long
  // as the program and never change. One map per thread needs no lock.
  thread_local std::unordered_map<const char*, QString> converted;
  auto [at, added] = converted.try_emplace(text.data());
  if (added) at->second = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return at->second;
}

// columnInfo() uses the enum value as an index, so a row out of place would silently give another
// column's name, kind and member.
constexpr bool inColumnOrder() {
  for (std::size_t i = 0; i < kCardColumnCount; ++i) {
    if (static_cast<std::size_t>(kCardColumnTable[i].column) != i) return false;
  }
  return true;
}
static_assert(inColumnOrder(), "kCardColumnTable lists the columns in CardColumn's order");

// Each place taken exactly once, so that no column is left out of an order.
template <int CardColumnInfo::*Place>
constexpr bool eachPlaceOnce() {
  // With as many rows as places, no place out of range and none taken twice, every place must be
  // filled. Otherwise kColumnsBy would leave a slot at its zero value, which is CardColumn::Year.
  std::array<bool, kCardColumnCount> taken{};
  for (const CardColumnInfo& c : kCardColumnTable) {
    const int place = c.*Place;
    if (place < 0 || place >= static_cast<int>(kCardColumnCount)) return false;
    if (taken[static_cast<std::size_t>(place)]) return false;
    taken[static_cast<std::size_t>(place)] = true;
  }
  return true;
}
static_assert(eachPlaceOnce<&CardColumnInfo::filePlace>(), "two columns share a file place");
static_assert(eachPlaceOnce<&CardColumnInfo::tablePlace>(), "two columns share a table place");

}  // namespace

const char* columnName(CardColumn column) {
  return columnInfo(column).name;
}

bool isPersonalColumn(CardColumn column) {
  const ColumnKind kind = columnInfo(column).kind;
  return kind == ColumnKind::Personal || kind == ColumnKind::Owner;
}

bool isChartColumn(CardColumn column) {
  return columnInfo(column).kind == ColumnKind::Chart;
}

QString NatalCard::text(CardColumn column) const {
  // Owner and OldStyle must be answered before the last line: their member pointer in the table is
  // null and must not be followed.
  if (column == CardColumn::Owner) return owner ? QStringLiteral("1") : QStringLiteral("0");
  if (column == CardColumn::OldStyle) return oldStyle ? QStringLiteral("1") : QStringLiteral("0");
  return this->*columnInfo(column).text;
}

void NatalCard::setText(CardColumn column, const QString& value) {
  // "1", "true" and "TRUE" give yes; "0", "yes" and an empty text give no. Used only for the two
  // yes-or-no columns.
  const bool yes =
      value == QLatin1String("1") || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  if (column == CardColumn::Owner) {
    owner = yes;
    return;
  }
  if (column == CardColumn::OldStyle) {
    oldStyle = yes;
    return;
  }
  this->*columnInfo(column).text = value;
}

NatalCard cardFromChart(const Chart& chart, DateValue birthDate, DateValue birthTime) {
  NatalCard card;
  for (const CardColumnInfo& c : kCardColumnTable) {
    if (c.kind != ColumnKind::Chart) continue;
    // The card keeps the day sign's number; the chart shows its name.
    const std::string_view text =
        c.column == CardColumn::Day ? cardDayText(chart) : fieldText(chart, c.field);
    card.*c.text = convertedChartText(text);
  }
  setBirth(card, birthDate, birthTime);
  return card;
}

namespace {

void setBirthTexts(NatalCard& card, CivilDate d, TimeOfDay t) {
  // "yyyy-mm-dd", "hh:mm"; all parts are in range, but the compiler counts
  // five digits for each 16-bit one.
  char text[24];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{d.year}, unsigned{d.month},
                unsigned{d.day});
  // fromLatin1() copies the characters, so the buffer can be reused for the time.
  card.birthDate = QString::fromLatin1(text);
  std::snprintf(text, sizeof text, "%02u:%02u", unsigned{t.hour}, unsigned{t.minute});
  card.birthTime = QString::fromLatin1(text);
}

}  // namespace

// Rewrites only the two texts; birthZone and oldStyle keep what the card already had.
void setBirth(NatalCard& card, DateValue birthDate, DateValue birthTime) {
  setBirthTexts(card, birthDate.date(), birthTime.timeOfDay());
}

void setBirth(NatalCard& card, const TypedBirth& typed) {
  setBirthTexts(card, typed.typedDate(), typed.birth.time.timeOfDay());
  card.birthZone = QString::fromStdString(typed.zone);
  card.oldStyle = typed.oldStyle();
}

QString personName(const QString& name, const QString& familyName) {
  QStringList parts;
  for (const QString& part : {name.trimmed(), familyName.trimmed()}) {
    if (!part.isEmpty()) parts << part;
  }
  return parts.join(QLatin1Char(' '));
}

QString personName(const NatalCard& card) {
  return personName(card.name, card.familyName);
}

QString displayBirthDate(const NatalCard& card) {
  const QString& iso = card.birthDate;  // yyyy-mm-dd
  // Only the length is checked: "2008-08-06" becomes "06.08.2008", and a text of any other length,
  // empty included, comes back unchanged.
  if (iso.size() != 10) return iso;
  return iso.mid(8, 2) + QLatin1Char('.') + iso.mid(5, 2) + QLatin1Char('.') + iso.left(4);
}

namespace {

// The birth data as saved: the clock reading, before any summer time, on
// the new-style day of an old-style date.
std::optional<TypedBirth> savedBirth(const NatalCard& card) {
  static const QRegularExpression kDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
  static const QRegularExpression kTime(QStringLiteral("^(\\d{2}):(\\d{2})$"));
  const QRegularExpressionMatch date = kDate.match(card.birthDate);
  if (!date.hasMatch()) return std::nullopt;
  // A card saved without a time had the preset 00:00.
  const QRegularExpressionMatch time = kTime.match(card.birthTime);
  // An empty time passes and becomes 00:00 below; a time that is present but malformed rejects the
  // whole card.
  if (!card.birthTime.isEmpty() && !time.hasMatch()) return std::nullopt;
  const std::optional<DateValue> clock =
      card.birthTime.isEmpty()
          ? DateValue::fromTime(0, 0)
          : DateValue::fromTime(time.captured(1).toUInt(), time.captured(2).toUInt());
  // The pattern checks digits only, so "99:99" gets as far as fromTime().
  if (!clock) return std::nullopt;
  // At most four digits are captured, so the value (up to 9999) fits in 16 bits.
  const auto part = [&date](int n) {
    return static_cast<std::uint16_t>(date.captured(n).toUInt());
  };
  const std::string zone = card.birthZone.toStdString();
  // Old-style dates need their own branch: "1900-02-29" exists only in that calendar, so it cannot
  // go through fromCivil(), which takes the new-style day.
  if (card.oldStyle) {
    Expected<TypedBirth> typed = oldStyleBirth({part(1), part(2), part(3)}, *clock, zone);
    if (!typed) return std::nullopt;
    return std::move(typed.value());
  }
  const std::optional<DateValue> day = DateValue::fromCivil(part(1), part(2), part(3));
  if (!day) return std::nullopt;
  return typedBirth(Birth{*day, *clock}, zone);
}

}  // namespace

std::optional<CardBirth> savedCardBirth(const NatalCard& card) {
  const std::optional<TypedBirth> saved = savedBirth(card);
  if (!saved) return std::nullopt;
  return CardBirth{saved->birth.date, saved->birth.time};
}

std::optional<TypedBirth> cardTypedBirth(const NatalCard& card) {
  return savedBirth(card);
}

Expected<BirthChart> cardBirthChart(const NatalCard& card, const BirthChartOptions& options) {
  const std::optional<TypedBirth> typed = cardTypedBirth(card);
  if (!typed)
    return Error{
        QCoreApplication::translate(
            "CardFile",
            "the card has no birth date and time saved with it, so its chart cannot be drawn")
            .toStdString()};
  // The saved clock reading goes in unadjusted; the summer time is taken off in here, so callers
  // must not subtract it beforehand.
  zone::BirthOutcome outcome = zone::drawUpBirth(*typed, options);
  if (!outcome) return zone::problemError(outcome.problem);
  return std::move(*outcome.chart);
}

std::optional<CardBirth> cardBirth(const NatalCard& card) {
  // Drops the reason for a failure; requireCardBirth() keeps it.
  const Expected<CardBirth> birth = requireCardBirth(card);
  if (!birth) return std::nullopt;
  return *birth;
}

Expected<CardBirth> requireCardBirth(const NatalCard& card) {
  // Draws up the chart just to read the birth it was computed from, so each call costs a chart;
  // keep the result when going over many cards.
  const Expected<BirthChart> birth = cardBirthChart(card, {0, false});
  if (!birth) return birth.failure();
  return CardBirth{birth->chartBirth.date, birth->chartBirth.time};
}

NatalCard cardFromBirthChart(const BirthChart& birth) {
  NatalCard card = cardFromChart(birth.chart, birth.typed.birth.date, birth.typed.birth.time);
  // Must follow cardFromChart(), which has just written the new-style day: for an old-style
  // 1900-02-29 that is "1900-03-13", replaced here by the date as typed, together with the zone
  // and the mark.
  setBirth(card, birth.typed);
  return card;
}

}  // namespace zentarile::store
