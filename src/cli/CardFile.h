// What the card-file commands share: Qt's application object while one
// runs, opening the card file an option names, and the rows of `cards list`.
//
//   QtRuntime qt;
//   const auto cardFile = openStore(context, options->store, Access::Read);
//   if (!cardFile) return;  // the reason is reported, status 2
//   printListHeader(context.out);
#pragma once

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "cli/Cli.h"
#include "cli/QtRuntime.h"
#include "store/CardStore.h"

namespace zentarile::cli {

inline constexpr const char* kStoreHelp =
    "Card file URL: sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME (default: "
    "$ZENTARILE_STORE, else the setting store/url, else "
    "~/.local/share/Zentarile/natal_cards.sqlite)";

// A name a group may have (store/CardGroups.h), as UTF-8 text.
//   zentarile-cli cards add 06.08.2008 --group "Семья; дети"
//   // zentarile-cli: --group: the group name 'Семья; дети' holds ';', which ...
extern const CLI::Validator kGroupName;

// The names of `--group` options, each once and in order, for a card.
QStringList groupNames(const std::vector<std::string>& names);

// What a command may do about a card file that is not there.
enum class Access {
  Read,   // list, export: nothing is created, so a mistyped path says so
  Write,  // add: the file where its folder exists, folders only for the default
  // import: as Write, and the session waits for others' locks and runs its
  // statements as long as they take (CardStore::setPatient())
  Import,
};

// Says on standard error that the command waits for another program that
// writes to the card file (another import, a lock held).
void sayWaiting(Context& context);

// Opens the card file the option names (else the one of `cards --store`,
// else the configured one); on failure says why (status 2) and gives nothing.
std::unique_ptr<store::CardStore> openStore(Context& context, std::string urlOption, Access access);

// The tab-separated list: a header line, then one line per card. Every cell
// is escaped, so a cell neither splits the row nor drives the terminal.
// `extra` cells follow a card's own, under `extra` heads.
void printListHeader(std::ostream& out, std::initializer_list<std::string_view> extra = {});
void printListRow(std::ostream& out, const store::NatalCard& card,
                  std::initializer_list<std::string_view> extra = {});

}  // namespace zentarile::cli
