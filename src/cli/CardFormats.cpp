#include "CardFormats.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zentarile::cli {
namespace {

// Cards handed to the CSV writer at a time: few enough to keep memory flat.
constexpr std::size_t kCsvChunk = 1000;

// One card as an element of the array that nlohmann's dump(2) would write
// for all of them: each line indented by one more level.
std::string jsonElement(const store::NatalCard& card) {
  nlohmann::ordered_json j;
  j["id"] = card.id;
  for (const store::CardKey& k : store::kCardKeys) {
    if (k.column == store::CardColumn::Owner) {
      j[std::string(k.key)] = card.owner;
    } else {
      j[std::string(k.key)] = store::fileText(card, k.column);
    }
  }
  // The dump escapes line breaks inside texts, so each '\n' ends a line.
  std::string text = "  " + j.dump(2);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
    text.insert(at + 1, "  ");
  }
  return text;
}

}  // namespace

Expected<store::Done> writeCardsJson(std::ostream& out, const CardSource& cards) {
  bool first = true;
  const Expected<store::Done> read = cards([&](const store::NatalCard& card) {
    out << (first ? "[\n" : ",\n") << jsonElement(card);
    first = false;
    return true;
  });
  out << (first ? "[]\n" : "\n]\n");
  return read;
}

Expected<store::Done> writeCardsCsv(std::ostream& out, const CardSource& cards) {
  // The one CSV writer takes a whole list and starts it with the header, so
  // the cards go to it a chunk at a time and later chunks drop the header.
  std::ostringstream headerOnly;
  store::writeCardsCsv(headerOnly, {});
  const std::size_t headerLength = headerOnly.str().size();
  out << headerOnly.str();
  std::vector<store::NatalCard> chunk;
  chunk.reserve(kCsvChunk);
  const auto flush = [&] {
    if (chunk.empty()) return;
    std::ostringstream text;
    store::writeCardsCsv(text, chunk);
    out << std::string_view(text.str()).substr(headerLength);
    chunk.clear();
  };
  const Expected<store::Done> read = cards([&](const store::NatalCard& card) {
    chunk.push_back(card);
    if (chunk.size() == kCsvChunk) flush();
    return true;
  });
  flush();
  return read;
}

}  // namespace zentarile::cli
