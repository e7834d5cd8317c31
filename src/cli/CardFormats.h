// The file formats `zentarile-cli cards export` writes, by --format name. A
// format is one writer of cards to a stream, taking them one at a time from a
// source (the card file, oldest first), so that no format holds them all. CSV
// is the one that `cards import` and the card-file window share (store's
// CardCsv.h).
//
//   [
//     {
//       "id": 1,
//       "date": "06.08.2008", "time": "12:30", "name": "Анна", ..., "owner": true, ...
//     }
//   ]
//
//   writeCardsJson(out, [&](const CardSink& sink) {
//     return store.forEachCard(CardStore::Order::OldestFirst, sink);
//   });
// A source's error is passed on; what was written before it stays written.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string_view>
#include <utility>

#include "core/Expected.h"
#include "store/CardCsv.h"
#include "store/CardStore.h"
#include "store/NatalCard.h"

namespace zentarile::cli {

// Takes one card; false stops the source.
using CardSink = std::function<bool(const store::NatalCard&)>;
// Hands every card to the sink, in order.
using CardSource = std::function<Expected<store::Done>(const CardSink&)>;
using CardWriter = Expected<store::Done> (*)(std::ostream& out, const CardSource& cards);

struct CardFormat {
  std::string_view name;  // as --format takes it
  CardWriter write;
};

// A JSON array of cards written one at a time, as writeCardsJson() writes
// it; each object may carry more keys after the card's own.
//   CardJsonArray array(out);
//   array.add(card, {{"ab", "Шут+"}, {"ba", "Шут-"}});
//   array.finish();   // "]" (or "[]" for none)
class CardJsonArray {
 public:
  using Extra = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  explicit CardJsonArray(std::ostream& out) : out_(out) {}
  // False once the output has failed.
  bool add(const store::NatalCard& card, Extra extra = {});
  void finish();

 private:
  std::ostream& out_;
  bool first_ = true;
};

// A JSON array of objects keyed as the CSV columns, plus the card's id.
Expected<store::Done> writeCardsJson(std::ostream& out, const CardSource& cards);
// The CSV of CardCsv.h.
Expected<store::Done> writeCardsCsv(std::ostream& out, const CardSource& cards);

inline constexpr CardFormat kCardFormats[] = {
    {"csv", writeCardsCsv},
    {"json", writeCardsJson},
};

}  // namespace zentarile::cli
