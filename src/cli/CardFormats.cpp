#include "CardFormats.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace zentarile::cli {

void writeCardsJson(std::ostream& out, const std::vector<store::NatalCard>& cards) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const store::NatalCard& card : cards) {
    nlohmann::ordered_json j;
    j["id"] = card.id;
    for (const store::CardKey& k : store::kCardKeys) {
      if (k.column == store::CardColumn::Owner) {
        j[std::string(k.key)] = card.owner;
      } else {
        j[std::string(k.key)] = store::fileText(card, k.column);
      }
    }
    all.push_back(std::move(j));
  }
  out << all.dump(2) << '\n';
}

}  // namespace zentarile::cli
