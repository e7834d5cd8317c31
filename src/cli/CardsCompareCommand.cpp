// zentarile-cli cards compare ID1 ID2 [--json] [--pdf FILE] [--png FILE]
// zentarile-cli cards relations ID [--sign year|month|day|hour] [--relation TEXT] [--json]
//
// Both compute every chart afresh from the birth data stored with a card,
// as `cards export --pdf` does; the stored chart texts are not consulted.
#include <CLI/CLI.hpp>
#include <QString>
#include <memory>
#include <optional>
#include <set>

#include "cli/Arguments.h"
#include "cli/CardFile.h"
#include "cli/CardFormats.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/ComparisonText.h"
#include "cli/SheetOutput.h"
#include "core/SignRelation.h"

namespace zentarile::cli {
namespace {

using store::CardStore;
using store::NatalCard;

std::string cardName(qint64 id) {
  return "card " + std::to_string(id);
}

// The card with key `id`, read by its key alone: one card costs one card,
// however large the card file. Reports a card file that cannot be read
// (status 2).
std::optional<NatalCard> findCard(Context& context, CardStore& cardFile, qint64 id) {
  Expected<std::optional<NatalCard>> found = cardFile.card(id);
  if (!found) {
    context.fail(2, found.error());
    return std::nullopt;
  }
  return std::move(*found);
}

// The card's birth, or the reason there is none, reported with `prefix`
// and the card named (status 1).
std::optional<BirthChart> birthOf(Context& context, const std::string& prefix,
                                  const std::optional<NatalCard>& card, qint64 id) {
  if (!card) {
    context.fail(1, prefix + "there is no " + cardName(id) + " in the card file");
    return std::nullopt;
  }
  const Expected<BirthChart> birth = store::cardBirthChart(*card, {0, false});
  if (!birth) {
    context.fail(1, prefix + cardName(id) + ": " + birth.error());
    return std::nullopt;
  }
  return *birth;
}

// The card as one side of a comparison: its birth as stored, its number
// and its name, and its birth drawn up.
ComparedPerson personOf(const NatalCard& card, const BirthChart& birth) {
  const QString name = store::personName(card);
  return {store::displayBirthDate(card).toStdString(),
          card.birthTime.isEmpty() ? std::string(kDefaultTimeText) : card.birthTime.toStdString(),
          cardName(card.id) + (name.isEmpty() ? "" : " " + name.toStdString()), birth};
}

// Every text a relation can read: the eighteen of SignRelation, and the one
// of an undetermined hour.
std::set<std::string_view> relationTexts() {
  std::set<std::string_view> texts{kUndeterminedRelationText};
  for (int first = 1; first <= 12; ++first) {
    for (int second = 1; second <= 12; ++second)
      texts.insert(SignRelation(Sign(first), Sign(second)));
  }
  return texts;
}

}  // namespace

void installCardsCompare(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    qint64 a = 0, b = 0;
    bool json = false;
    ComparisonSheetOutput sheet;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "compare", "Compare the charts of two cards, sign by sign (from their birth data)");
  cmd->add_option("ID1", options->a, "The first card's number (A)")->required();
  cmd->add_option("ID2", options->b, "The second card's number (B)")->required();
  cmd->add_flag("--json", options->json, "Print one JSON object");
  addSheetFileOptions(cmd, options->sheet.pdf, options->sheet.png, "comparison sheet");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    // Drawing needs the graphical application object.
    QtRuntime qt(options->sheet.wanted() ? QtRuntime::Kind::Graphics : QtRuntime::Kind::Core);
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    const std::optional<NatalCard> cardA = findCard(context, *cardFile, options->a);
    if (context.exitCode != 0) return;
    const std::optional<NatalCard> cardB = findCard(context, *cardFile, options->b);
    if (context.exitCode != 0) return;
    const auto birthA = birthOf(context, "A: ", cardA, options->a);
    if (!birthA) return;
    const auto birthB = birthOf(context, "B: ", cardB, options->b);
    if (!birthB) return;

    ComparisonSheetOutput sheet = options->sheet;
    sheet.nameA = store::personName(*cardA).toStdString();
    sheet.nameB = store::personName(*cardB).toStdString();
    if (const auto error = writeComparisonFiles(*birthA, *birthB, sheet))
      return context.fail(2, *error);
    if (sheet.pdf == "-" || sheet.png == "-") return;
    const Comparison comparison = compareCharts(birthA->chart, birthB->chart);
    const ComparedPerson a = personOf(*cardA, *birthA), b = personOf(*cardB, *birthB);
    if (options->json) {
      printComparisonJson(context.out, a, b, comparison);
    } else {
      printComparisonText(context.out, a, b, comparison);
    }
  });
}

void installCardsRelations(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    qint64 id = 0;
    std::string sign = "year";
    std::string relation;
    bool json = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "relations",
      "List every other card with the relation of this card's sign to that card's sign (ab) and "
      "back (ba); cards without birth data last, with none");
  cmd->add_option("ID", options->id, "The card's number")->required();
  std::vector<std::string> signs;
  for (FieldId field : kComparedSigns) signs.emplace_back(chartField(field).key);
  cmd->add_option("--sign", options->sign, "The sign compared (default year)")
      ->check(CLI::IsMember(signs));
  cmd->add_option("--relation", options->relation,
                  "Only the cards related so, one way or the other (e.g. КОРОЛЬ, Вектор)")
      ->check(CLI::Validator(
          [](std::string& text) {
            static const std::set<std::string_view> kTexts = relationTexts();
            if (kTexts.count(text) > 0) return std::string();
            std::string message = "not a relation; the relations are ";
            for (auto t = kTexts.begin(); t != kTexts.end(); ++t)
              message += (t == kTexts.begin() ? "" : ", ") + std::string(*t);
            return message;
          },
          "TEXT"));
  cmd->add_flag("--json", options->json, "Print a JSON array");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    QtRuntime qt;
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    cardFile->setReadsGroups(options->json);  // the tab-separated list shows none
    const std::optional<NatalCard> chosen = findCard(context, *cardFile, options->id);
    if (context.exitCode != 0) return;
    const auto birth = birthOf(context, "", chosen, options->id);
    if (!birth) return;
    const Chart& mine = birth->chart;
    FieldId field = FieldId::Year;
    for (FieldId f : kComparedSigns) {
      if (chartField(f).key == options->sign) field = f;
    }

    std::optional<CardJsonArray> array;
    if (options->json) {
      array.emplace(context.out);
    } else {
      printListHeader(context.out, {"ab", "ba"});
    }
    const auto print = [&](const NatalCard& card, std::string_view ab, std::string_view ba) {
      if (array) return array->add(card, {{"ab", ab}, {"ba", ba}});
      printListRow(context.out, card, {ab, ba});
      return static_cast<bool>(context.out);  // output that fails needs no more cards
    };
    // Newest first, as `cards list`; the cards without a chart wait for a
    // second pass, so that no card is held longer than it is shown.
    bool withoutBirth = false;
    Expected<store::Done> read =
        cardFile->forEachCard(CardStore::Order::NewestFirst, [&](const NatalCard& card) {
          if (card.id == options->id) return true;
          const std::optional<store::CardBirth> other = store::cardBirth(card);
          if (!other) {
            withoutBirth = true;
            return true;
          }
          const ComparedSign row = compareSign(mine, computeChart(other->date, other->time), field);
          if (!options->relation.empty() && row.ab != options->relation &&
              row.ba != options->relation)
            return true;
          return print(card, row.ab, row.ba);
        });
    // A card without a chart has no relation, so a filter never lists one.
    if (read && withoutBirth && options->relation.empty() && context.out) {
      read = cardFile->forEachCard(CardStore::Order::NewestFirst, [&](const NatalCard& card) {
        if (card.id == options->id || store::cardBirth(card)) return true;
        return print(card, {}, {});
      });
    }
    if (array) array->finish();
    if (!read) context.fail(2, read.error());
  });
}

}  // namespace zentarile::cli
