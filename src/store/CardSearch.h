// What a search of the card file looks for, and the text it looks in.
//
// A search is words: a card matches when every word occurs somewhere among
// its columns, in any order, letter case ignored, е and ё, ъ and ь taken as
// the same letter (people type "петр" for "Пётр" and "обезьяна" for
// "Обезъяна"). Each card keeps its columns as one folded text (the column
// SearchText), so that the database finds matching cards on an index:
//
//   foldForSearch("Пётр ОБЕЗЪЯНА");   // "петр обезьяна"
//   cardSearchText(card);             // "анна\x1fиванова\x1f06.08.2008\x1f..."
//   CardQuery query = CardQuery::of("анна иванова");
//   query.sortColumn = CardColumn::BirthDate;  // the oldest birth first
//   store.cardPage(query, 0, 200);             // the first 200 cards that match
//
// A word may have alternatives (any one of them will do): a window in
// English finds "rat" through the Russian "Крыса" that the card file keeps.
//
// What is typed is bounded before it reaches the card file: each word
// once, at most kMostSearchWords of them (the rest are left out, and the
// query says how many), each cut to kLongestSearchWord characters. So
// that a thousand pasted words cost what sixteen do.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Chart.h"
#include "core/ChartFields.h"
#include "store/NatalCard.h"

namespace zentarile::store {

// A text as the search compares it: lower case, ё as е, ъ as ь.
QString foldForSearch(QString text);

inline constexpr int kMostSearchWords = 16;
inline constexpr int kLongestSearchWord = 64;

// The characters of a text (code points): "😀a" is two, in three UTF-16 units.
int characterCount(const QString& text);

// The words a typed search looks for, folded and bounded as above;
// `leftOut` gets how many words were left out.
QStringList searchWords(const QString& typed, int* leftOut = nullptr);

// A card's columns as they are searched, folded: the texts as the card file
// keeps them (the chart's in Russian), the day sign by its name, the birth
// date as typed, "да" for the owner's own card, "ст. ст." for an old-style
// date; a separator no one types between the columns, so that no match
// spans two of them.
QString cardSearchText(const NatalCard& card);

// One chosen card's (A's) relations to the cards a query finds, on one sign.
// How A relates to a card and back depends on the card's sign alone, which
// its sign column holds: so the relations are given as a table from each
// text that column holds to the two relations, and the database searches
// and sorts by them like by any column. A itself and cards without birth
// data have none (empty texts).
struct CardRelations {
  struct Texts {
    QString stored;   // the column's text: "Крыса", or the day sign's number "9"
    QString aToCard;  // as the card file's chart texts read: "ШУТ+"
    QString cardToA;
    // Folded as the window shows them, for the search and the order.
    QString shownAToCard;
    QString shownCardToA;
    bool operator==(const Texts&) const = default;
  };
  enum class Side { AToCard, CardToA };

  CardColumn sign = CardColumn::Year;  // Year, Month, Day or Hour
  qint64 chosen = 0;                   // A's key
  std::vector<Texts> bySign;           // one per sign
  Texts otherwise;                     // any other text (no hour known)

  // A card's two relations (`stored` empty): none for A or a card without
  // birth data.
  Texts of(const NatalCard& card) const;
  bool operator==(const CardRelations&) const = default;
};

// A's relations (its chart, its key) on `sign` (Year, Month, Day or Hour),
// the texts folded as `shown` gives them in the window's language.
CardRelations relationsOf(const Chart& a, qint64 chosen, FieldId sign,
                          const std::function<QString(std::string_view)>& shown);

// The cards a window shows: those matching every term, in one order.
struct CardQuery {
  // Each term is one or more folded words, any of which must occur.
  std::vector<QStringList> terms;
  // Sorted by this column; none: the newest card first.
  std::optional<CardColumn> sortColumn;
  // Relations shown beside the cards: searched too, and sorted by instead
  // of the column when sortRelation says so.
  std::optional<CardRelations> relations;
  std::optional<CardRelations::Side> sortRelation;
  bool descending = false;
  // Only cards with birth data: those that have a chart to compare.
  bool withBirth = false;
  // Only the cards of this group (CardGroups.h).
  std::optional<QString> group;
  // Words typed beyond kMostSearchWords, left out of `terms`.
  int wordsLeftOut = 0;

  // The query for what was typed into a search box, newest first.
  static CardQuery of(const QString& typed);
  bool operator==(const CardQuery&) const = default;
};

}  // namespace zentarile::store
