// zentarile-cli cards group ID ID ... | --group NAME [--sign SIGN] [--csv | --json] [--counts]
//                                        [--pdf FILE] [--png FILE] [--arrow TEXT]
// zentarile-cli cards groups [--json]
// zentarile-cli cards groups add NAME ID ... | remove NAME ID ... | delete NAME
//
// A group's charts are computed afresh from the birth data stored with each
// card, as `cards compare` does.
#include <CLI/CLI.hpp>
#include <QString>
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "cli/Arguments.h"
#include "cli/CardFile.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/GroupOutput.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

using store::CardStore;
using store::NatalCard;

// "1 card", "3 cards".
std::string cardCount(qint64 n) {
  // One is the single form without the plural ending, so a count of 0 reads "0 cards".
  return std::to_string(n) + (n == 1 ? " card" : " cards");
}

// Group names pass through terminalText() before they go into a message; the JSON list of groups
// prints them as stored.
std::string quotedGroup(const std::string& group) {
  return "'" + terminalText(group) + "'";
}

// The cards the command line names, in its order; a card not in the card
// file is said (status 1) and left out.
std::optional<std::vector<NatalCard>> namedCards(Context& context, CardStore& cardFile,
                                                 const std::vector<qint64>& ids) {
  // Repeats are looked for over the whole list before the first card is read, so IDs 5 9 5 end
  // with status 2 and no card fetched.
  std::vector<NatalCard> cards;
  std::set<qint64> seen;
  for (const qint64 id : ids) {
    // insert() gives false in second when the number is already in the set.
    if (!seen.insert(id).second) {
      context.fail(2, "card " + std::to_string(id) + " is named twice");
      return std::nullopt;
    }
  }
  for (const qint64 id : ids) {
    // Two layers to tell apart: the outer Expected fails when the card file cannot be read, which
    // ends the command, while an empty optional inside it means only that no card has this number.
    Expected<std::optional<NatalCard>> found = cardFile.card(id);
    if (!found) {
      context.fail(2, found.error());
      return std::nullopt;
    }
    if (!*found) {
      context.fail(1, "there is no card " + std::to_string(id) + " in the card file");
      // The remaining numbers are still looked up, so the list returned can be shorter than ids,
      // or even empty; nullopt is kept for failures that stop the command.
      continue;
    }
    cards.push_back(std::move(**found));
  }
  return cards;
}

// The cards of a group, oldest first.
std::optional<std::vector<NatalCard>> groupCards(Context& context, CardStore& cardFile,
                                                 const std::string& group) {
  std::vector<NatalCard> cards;
  store::CardQuery query;
  // A group that matches no card gives an empty list, not nullopt.
  query.group = QString::fromStdString(group);
  const Expected<store::Done> read =
      cardFile.forEachMatch(query, std::nullopt, [&](const NatalCard& card) {
        // The card is copied because the callback only has a const reference to it and the list
        // outlives the read.
        cards.push_back(card);
        return true;
      });
  if (!read) {
    context.fail(2, read.error());
    return std::nullopt;
  }
  std::reverse(cards.begin(), cards.end());  // read newest first
  return cards;
}

}  // namespace

void installCardsGroup(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    std::vector<qint64> ids;
    std::optional<std::string> group;
    GroupOutput output;
  };
  // CLI11 fills these fields while parsing, after this function has returned, so the callback
  // shares ownership of them. The context is held by reference and must outlive the parsed app.
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "group",
      "Every pair's relations among cards, sign by sign (from their birth data): the cards "
      "named by their numbers, or the cards of a group");
  CLI::Option* ids = cmd->add_option("ID", options->ids, "The cards' numbers, in the order wanted");
  // The optional tells a group that was not given from one that was. CLI11 refuses --group
  // together with IDs; the case of neither is caught in the callback.
  cmd->add_option("--group", options->group, "The cards of this group, oldest first")
      ->check(kGroupName)
      ->excludes(ids);
  addGroupOutputOptions(cmd, options->output);
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    // Output options that do not fit together end the command before the card file is opened.
    if (!checkGroupOutput(context, options->output)) return;
    if (options->ids.empty() && !options->group)
      return context.fail(2, "name the cards by their numbers, or a group with --group");
    // Drawing needs the graphical application object.
    QtRuntime qt(options->output.sheet.wanted() ? QtRuntime::Kind::Graphics
                                                : QtRuntime::Kind::Core);
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    const std::optional<std::vector<NatalCard>> chosen =
        options->group ? groupCards(context, *cardFile, *options->group)
                       : namedCards(context, *cardFile, options->ids);
    // The failure has already been reported by whichever function read the cards; an empty list is
    // not a failure and goes on to showGroup().
    if (!chosen) return;
    GroupPeople people;
    const bool keep = options->output.keepsPeople();
    for (const NatalCard& card : *chosen) {
      const std::string number = "card " + std::to_string(card.id);
      Expected<BirthChart> birth = store::cardBirthChart(card, {0, false});
      // A card whose birth gives no chart is reported with status 1 and left out, and the others
      // are still compared.
      if (!birth) {
        context.fail(1, number + ": " + birth.error());
        continue;
      }
      // An empty stored time is shown as the default time text. The chart is moved out of birth,
      // which is why birth is not const.
      ComparedPerson person{
          store::displayBirthDate(card).toStdString(),
          card.birthTime.isEmpty() ? std::string(kDefaultTimeText) : card.birthTime.toStdString(),
          store::personName(card).toStdString(), std::move(*birth)};
      people.add(std::move(person), keep, number);
    }
    showGroup(context, people, options->output,
              options->group ? "the group " + quotedGroup(*options->group) : "the cards named");
  });
}

// The bare command lists the groups, and its three subcommands change them. All four write into
// one Options object, which works because at most one subcommand can be given per run.
void installCardsGroups(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    bool json = false;
    std::string group;
    std::vector<qint64> ids;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "groups",
      "The groups of the card file with how many cards each holds (tab-separated, or "
      "--json); add, remove and delete change them");
  cmd->require_subcommand(0, 1);
  cmd->add_flag("--json", options->json, "Print a JSON array");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->callback([options, cmd, &context] {
    // CLI11 runs the parent's callback after a subcommand's too; without this return, add, remove
    // and delete would also print the list.
    if (!cmd->get_subcommands().empty()) return;
    QtRuntime qt;
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    const Expected<std::vector<store::CardGroup>> groups = cardFile->groups();
    if (!groups) return context.fail(2, groups.error());
    if (options->json) {
      // Made an array explicitly, so that a card file without groups prints [] and not null.
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const store::CardGroup& g : *groups)
        list.push_back({{"group", g.name.toStdString()}, {"cards", g.cards}});
      context.out << list.dump(2) << '\n';
      return;
    }
    // The header is printed even when no group follows.
    context.out << "group\tcards\n";
    for (const store::CardGroup& g : *groups)
      context.out << terminalText(g.name.toStdString()) << '\t' << g.cards << '\n';
  });

  // The three changes share the card file's opening and the group's name.
  const auto change = [&](const char* name, const char* help, bool withIds,
                          std::function<void(CardStore&)> run) {
    CLI::App* sub = cmd->add_subcommand(name, help);
    sub->add_option("NAME", options->group, "The group's name")->required()->check(kGroupName);
    // Delete takes no IDs, so ids stays empty there and its action does not read it.
    if (withIds) sub->add_option("ID", options->ids, "The cards' numbers")->required();
    // The same field as the parent's --store, so the option works before or after the subcommand's
    // name.
    sub->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
    // run is captured by copy, since the parameter is gone by the time CLI11 calls this.
    sub->callback([options, run, &context] {
      QtRuntime qt;
      const auto cardFile = openStore(context, options->store, Access::Write);
      if (!cardFile) return;
      run(*cardFile);
    });
  };
  change("add", "Put cards into a group (a new one when none is in it yet)", true,
         [options, &context](CardStore& cardFile) {
           // The number reported is the one addToGroup() returns, not the count of IDs typed.
           const Expected<qint64> added =
               cardFile.addToGroup(QString::fromStdString(options->group), options->ids);
           if (!added) return context.fail(2, added.error());
           context.out << "added " << cardCount(*added) << " to the group "
                       << quotedGroup(options->group) << '\n';
         });
  change("remove", "Take cards out of a group (the cards stay in the card file)", true,
         [options, &context](CardStore& cardFile) {
           const Expected<qint64> removed =
               cardFile.removeFromGroup(QString::fromStdString(options->group), options->ids);
           // A count of 0 is no error here: it prints "took 0 cards out of the group", unlike
           // delete below.
           if (!removed) return context.fail(2, removed.error());
           context.out << "took " << cardCount(*removed) << " out of the group "
                       << quotedGroup(options->group) << '\n';
         });
  change("delete", "Delete a group; its cards stay in the card file", false,
         [options, &context](CardStore& cardFile) {
           const Expected<qint64> held =
               cardFile.deleteGroup(QString::fromStdString(options->group));
           if (!held) return context.fail(2, held.error());
           // A count of 0 is taken to mean that no such group exists, and ends with status 1
           // instead of the message below.
           if (*held == 0)
             return context.fail(
                 1, "there is no group " + quotedGroup(options->group) + " in the card file");
           context.out << "deleted the group " << quotedGroup(options->group) << "; its "
                       << cardCount(*held) << " stay in the card file\n";
         });
}

}  // namespace zentarile::cli
