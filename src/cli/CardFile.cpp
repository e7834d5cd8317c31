/*
 * Turns the card-file options of the command line into an open store, and prints cards as
 * tab-separated rows. openStore() settles which URL applies, parses it, picks an open mode from
 * the access asked for and opens the store; each failure is reported through the context and gives
 * a null pointer, which callers must test. The header and row printers walk the same column table,
 * so their cells line up as long as both get the same number of extra cells.
 */
#include "cli/CardFile.h"

#include <ostream>

#include "core/Csv.h"
#include "core/TerminalText.h"
#include "store/CardCsv.h"
#include "store/CardGroups.h"

namespace zentarile::cli {

// CLI11 takes an empty string as acceptance and any other as the error text. UTF-8 is checked
// first, because QString::fromStdString() would replace broken bytes and the name would be judged
// in a changed form.
const CLI::Validator kGroupName(
    [](std::string& name) {
      if (!isValidUtf8(name)) return std::string("not valid UTF-8 text");
      const std::optional<Error> bad = store::checkGroupName(QString::fromStdString(name));
      return bad ? bad->message : std::string();
    },
    "NAME");

QStringList groupNames(const std::vector<std::string>& names) {
  QStringList groups;
  for (const std::string& name : names) groups << QString::fromStdString(name);
  return store::sortedGroups(groups);
}

using store::CardStore;
using store::OpenMode;

void sayWaiting(Context& context) {
  context.err << kProgramName << ": waiting for another program to finish with the card file\n";
}

// Opens the card file the option names; on failure says why (status 2).
std::unique_ptr<CardStore> openStore(Context& context, std::string urlOption, Access access) {
  // The command's own --store wins over the one given to `cards`; the configured URL is asked for
  // only when both are empty.
  if (urlOption.empty()) urlOption = context.cardFile;
  const QString text =
      urlOption.empty() ? store::configuredStoreUrl() : QString::fromStdString(urlOption);
  const Expected<store::StoreUrl> url = store::StoreUrl::parse(text);
  if (!url) {
    context.fail(2, url.error());
    return nullptr;
  }
  const OpenMode mode = access == Access::Read ? OpenMode::Existing : store::savingMode(*url);
  auto cards = std::make_unique<CardStore>(*url);
  // Set before open(), so that it already holds while the file is being opened.
  if (access == Access::Import) cards->setPatient([&context] { sayWaiting(context); });
  if (const Expected<store::Done> opened = cards->open(mode); !opened) {
    context.fail(2, opened.error());
    return nullptr;
  }
  // What opening found or did that is no error: a copy kept, an index
  // that could not be made now, a file system without a write-ahead log.
  for (const QString& note : cards->notes())
    context.err << kProgramName << ": " << terminalText(note.toStdString()) << '\n';
  return cards;
}

void printListHeader(std::ostream& out, std::initializer_list<std::string_view> extra) {
  out << "id";
  for (const store::CardColumn column : store::kFileColumns) {
    out << '\t' << store::columnInfo(column).key;
  }
  for (std::string_view head : extra) out << '\t' << head;
  out << '\n';
}

void printListRow(std::ostream& out, const store::NatalCard& card,
                  std::initializer_list<std::string_view> extra) {
  out << card.id;
  for (const store::CardColumn column : store::kFileColumns) {
    // Escaped cell by cell, after the real tab is written, so a tab inside a comment cannot pass
    // for a column break.
    out << '\t' << terminalText(store::fileText(card, column));
  }
  for (std::string_view cell : extra) out << '\t' << terminalText(cell);
  out << '\n';
}

}  // namespace zentarile::cli
