// The file formats `zentarile-cli cards export` writes, by --format name. A
// format is one writer of cards, oldest first, to a stream; CSV is the one
// that `cards import` and the card-file window share (store's CardCsv.h).
//
//   [ {"id": 1, "date": "06.08.2008", "time": "12:30", "name": "Анна", ...,
//      "owner": true, "year": "Крыса", ...} ]
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "CardCsv.h"
#include "NatalCard.h"

namespace zentarile::cli {

using CardWriter = void (*)(std::ostream& out, const std::vector<store::NatalCard>& cards);

struct CardFormat {
  std::string_view name;  // as --format takes it
  CardWriter write;
};

// A JSON array of objects keyed as the CSV columns, plus the card's id.
void writeCardsJson(std::ostream& out, const std::vector<store::NatalCard>& cards);

inline constexpr CardFormat kCardFormats[] = {
    {"csv", store::writeCardsCsv},
    {"json", writeCardsJson},
};

}  // namespace zentarile::cli
