#include "store/CardSearch.h"

#include "core/Sign.h"

namespace zentarile::store {
namespace {

constexpr QChar kColumnSeparator(0x1F);  // no one types it

// The day column keeps the day sign's number; people look for its name.
QString dayName(const QString& number) {
  bool ok = false;
  const Sign sign(number.toInt(&ok));
  if (!ok || !sign.ok()) return number;
  const std::string_view name = sign.name();
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString foldForSearch(QString text) {
  text = text.toLower();
  for (QChar& c : text) {
    if (c == u'ё') {
      c = u'е';
    } else if (c == u'ъ') {
      c = u'ь';
    }
  }
  return text;
}

QString cardSearchText(const NatalCard& card) {
  QString text;
  for (const CardColumn column : kTableColumns) {
    switch (column) {
      case CardColumn::BirthDate:
        text += displayBirthDate(card);
        break;
      case CardColumn::Day:
        text += dayName(card.day);
        break;
      case CardColumn::Owner:
        if (card.owner) text += QStringLiteral("да");
        break;
      case CardColumn::OldStyle:
        if (card.oldStyle) text += QStringLiteral("ст. ст.");
        break;
      default:
        text += card.text(column);
    }
    text += kColumnSeparator;
  }
  return foldForSearch(text);
}

CardQuery CardQuery::of(const QString& typed) {
  CardQuery query;
  for (const QString& word : foldForSearch(typed).simplified().split(u' ', Qt::SkipEmptyParts))
    query.terms.push_back(QStringList{word});
  return query;
}

}  // namespace zentarile::store
