#include "cli/CardFormats.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace zentarile::cli {
namespace {

// One card as an element of the array that nlohmann's dump(2) would write
// for all of them: each line indented by one more level.
std::string jsonElement(const store::NatalCard& card, CardJsonArray::Extra extra) {
  nlohmann::ordered_json j;
  j["id"] = card.id;
  for (const store::CardColumn column : store::kFileColumns) {
    const std::string key(store::columnInfo(column).key);
    if (column == store::CardColumn::Owner) {
      j[key] = card.owner;
    } else if (column == store::CardColumn::OldStyle) {
      j[key] = card.oldStyle;
    } else {
      j[key] = store::fileText(card, column);
    }
  }
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const QString& group : card.groups) groups.push_back(group.toStdString());
  j["groups"] = groups;
  for (const auto& [key, value] : extra) j[std::string(key)] = value;
  // The dump escapes line breaks inside texts, so each '\n' ends a line.
  std::string text = "  " + j.dump(2);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
    text.insert(at + 1, "  ");
  }
  return text;
}

}  // namespace

bool CardJsonArray::add(const store::NatalCard& card, Extra extra) {
  out_ << (first_ ? "[\n" : ",\n") << jsonElement(card, extra);
  first_ = false;
  return static_cast<bool>(out_);
}

void CardJsonArray::finish() {
  out_ << (first_ ? "[]\n" : "\n]\n");
}

Expected<store::Done> writeCardsJson(std::ostream& out, const CardSource& cards) {
  CardJsonArray array(out);
  // Output that fails needs no more cards.
  const Expected<store::Done> read =
      cards([&](const store::NatalCard& card) { return array.add(card); });
  array.finish();
  return read;
}

Expected<store::Done> writeCardsCsv(std::ostream& out, const CardSource& cards) {
  store::writeCardsCsvHeader(out);
  return cards([&out](const store::NatalCard& card) {
    store::writeCardCsvRow(out, card);
    return static_cast<bool>(out);  // output that fails needs no more cards
  });
}

}  // namespace zentarile::cli
