/*
 * Folds texts for comparison, turns typed words into a bounded CardQuery, and tabulates how one
 * chosen chart relates to each sign. Typed words and card columns go through the same
 * foldForSearch(), which is what lets them meet in a plain comparison. The card file stores the
 * result of cardSearchText(), so a change to the folding or to the columns it takes puts the texts
 * already stored out of step with new searches.
 */
#include "store/CardSearch.h"

#include <algorithm>

#include "core/Comparison.h"
#include "core/Sign.h"

namespace zentarile::store {
namespace {

constexpr QChar kColumnSeparator(0x1F);  // no one types it

// The day column keeps the day sign's number; people look for its name.
QString dayName(const QString& number) {
  bool ok = false;
  const Sign sign(number.toInt(&ok));
  // toInt() gives 0 when it fails, so both the parse and the sign's range are checked; a text that
  // names no sign is searched as it stands.
  if (!ok || !sign.ok()) return number;
  const std::string_view name = sign.name();
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString foldForSearch(QString text) {
  // Lower case comes first, so that the capitals Ё and Ъ are caught by the comparisons below too.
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
    // Added after an empty column as well, so the neighbours of an empty column stay apart.
    text += kColumnSeparator;
  }
  return foldForSearch(text);
}

int characterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The second half of a surrogate pair is not a character of its own.
    if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) ++count;
  }
  return count;
}

QStringList searchWords(const QString& typed, int* leftOut) {
  QStringList words;
  int left = 0;
  for (QString word : foldForSearch(typed).simplified().split(u' ', Qt::SkipEmptyParts)) {
    if (characterCount(word) > kLongestSearchWord) {
      // Cut between characters, never inside one.
      qsizetype at = 0;
      // A surrogate pair is one character but two units, so 64 emoji keep 128 units. The word has
      // more than 64 characters here, so the loop cannot run past its end.
      for (int kept = 0; kept < kLongestSearchWord; ++kept)
        at += word[at].isHighSurrogate() && at + 1 < word.size() ? 2 : 1;
      word.truncate(at);
    }
    // Compared after folding and cutting: "Пётр" and "петр" are one word, and so are two long
    // words that differ only past the 64th character.
    if (words.contains(word)) continue;
    // Eighteen different words leave 16 kept and `left` at 2.
    if (words.size() == kMostSearchWords) {
      ++left;
      continue;
    }
    words << word;
  }
  if (leftOut) *leftOut = left;
  return words;
}

CardQuery CardQuery::of(const QString& typed) {
  CardQuery query;
  for (const QString& word : searchWords(typed, &query.wordsLeftOut))
    query.terms.push_back(QStringList{word});
  return query;
}

CardRelations::Texts CardRelations::of(const NatalCard& card) const {
  // A `chosen` of 0 names no card, so a card whose id is 0, as in a table without a key, is not
  // taken for A.
  if ((chosen != 0 && card.id == chosen) || card.birthDate.isEmpty()) return {};
  const QString text = card.text(sign);
  for (const Texts& texts : bySign) {
    if (texts.stored == text) return texts;
  }
  return otherwise;
}

CardRelations relationsOf(const Chart& a, qint64 chosen, FieldId sign,
                          const std::function<QString(std::string_view)>& shown) {
  CardRelations relations;
  relations.chosen = chosen;
  const auto texts = [&](const ComparedSign& row) {
    CardRelations::Texts t;
    t.aToCard = QString::fromUtf8(row.ab.data(), static_cast<qsizetype>(row.ab.size()));
    t.cardToA = QString::fromUtf8(row.ba.data(), static_cast<qsizetype>(row.ba.size()));
    t.shownAToCard = foldForSearch(shown(row.ab));
    t.shownCardToA = foldForSearch(shown(row.ba));
    return t;
  };
  // The card's column that holds the sign.
  const auto column = std::find_if(
      kCardColumnTable.begin(), kCardColumnTable.end(),
      [sign](const CardColumnInfo& c) { return c.kind == ColumnKind::Chart && c.field == sign; });
  // For a sign that is not compared the table stays empty, and of() then finds no relation for any
  // card.
  if (!isComparedSign(sign) || column == kCardColumnTable.end()) return {};
  relations.sign = column->column;
  // A card of each sign, as far as this sign goes.
  for (int number = 1; number <= 12; ++number) {
    const Sign s(number);
    // Only the sign under comparison is set in `b`, since the relation depends on no other part of
    // the card.
    Chart b;
    std::string_view stored = s.name();
    switch (sign) {
      case FieldId::Year:
        b.yearSign = s;
        break;
      case FieldId::Month:
        b.monthSign = s;
        break;
      case FieldId::Day:
        b.daySign = s;
        stored = cardDayText(b);  // the card keeps the day sign's number
        break;
      default:
        b.hourSign = s;
    }
    CardRelations::Texts t = texts(compareSign(a, b, sign));
    t.stored = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    relations.bySign.push_back(std::move(t));
  }
  // For the other signs `otherwise` stays empty, so a text that matches no sign has no relation.
  if (sign == FieldId::Hour) {
    // Any other text: a card whose hour is not known.
    Chart unknown;
    unknown.hourSign.reset();
    relations.otherwise = texts(compareSign(a, unknown, FieldId::Hour));
  }
  return relations;
}

}  // namespace zentarile::store
