// What the card-file commands share: Qt's application object while one
// runs, opening the card file an option names, and the rows of `cards list`.
//
//   QtRuntime qt;
//   const auto cardFile = openStore(context, options->store, Access::Read);
//   if (!cardFile) return;  // the reason is reported, status 2
//   printListHeader(context.out);
#pragma once

#include <QCoreApplication>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Cli.h"
#include "cli/QtQuiet.h"
#include "store/CardStore.h"

namespace zentarile::cli {

inline constexpr const char* kStoreHelp =
    "Card file URL: sqlite:PATH or postgresql://USER@HOST[:PORT]/DBNAME (default: "
    "$ZENTARILE_STORE, else the setting store/url, else "
    "~/.local/share/Zentarile/natal_cards.sqlite)";

// Qt's application object, for as long as one command runs.
class QtRuntime {
 public:
  QtRuntime() : previousHandler_(quietenQt()) {
    if (!QCoreApplication::instance()) app_.emplace(argc_, argv_);
  }
  ~QtRuntime() {
    app_.reset();
    qInstallMessageHandler(previousHandler_);
  }
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;

 private:
  QtMessageHandler previousHandler_;
  int argc_ = 1;
  char name_[sizeof("zentarile-cli")] = "zentarile-cli";
  char* argv_[2] = {name_, nullptr};
  std::optional<QCoreApplication> app_;
};

// What a command may do about a card file that is not there.
enum class Access {
  Read,   // list, export: nothing is created, so a mistyped path says so
  Write,  // add, import: the file where its folder exists, folders only for the default
};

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
