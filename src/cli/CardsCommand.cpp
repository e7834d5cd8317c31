// zentarile-cli cards list|add|export|import (compare and relations: CardsCompareCommand.cpp)
//
// Only these commands start Qt (for its database drivers); chart and batch
// never touch it.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "cli/Arguments.h"
#include "cli/CardFile.h"
#include "cli/CardFormats.h"
#include "cli/ChartText.h"
#include "cli/Commands.h"
#include "cli/CsvInput.h"
#include "cli/DrawUp.h"
#include "cli/Input.h"
#include "cli/Progress.h"
#include "cli/QtRuntime.h"
#include "cli/SheetOutput.h"
#include "core/CsvParser.h"
#include "core/TerminalText.h"
#include "files/OutputFile.h"
#include "sheet/ChartSheet.h"
#include "sheet/SheetFiles.h"
#include "store/CardImport.h"
#include "store/CardStore.h"

namespace zentarile::cli {
namespace {

using store::CardStore;
using store::NatalCard;
using store::OpenMode;

// The cards of the card file in one order, read one at a time.
CardSource cardsIn(CardStore& cardFile, CardStore::Order order) {
  // The store is captured by reference, so the source must not outlive it. Each call of the source
  // starts a new read, and the sink's false goes straight to the store to end it.
  return [&cardFile, order](const CardSink& sink) { return cardFile.forEachCard(order, sink); };
}

// Registers `list`. The callback opens the file for reading, builds one query from --search and
// --group, and then either prints a count or streams the cards to one of two printers.
void installList(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    bool json = false;
    std::optional<std::string> search;
    std::optional<std::int64_t> limit;
    bool count = false;
    std::optional<std::string> group;
  };
  // Shared with the callback, which runs after this function has returned and its locals are gone.
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      cards.add_subcommand("list", "Show every card, newest first (tab-separated, or --json)");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  CLI::Option* json = cmd->add_flag("--json", options->json, "Print a JSON array");
  cmd->add_option("--search", options->search,
                  "Only the cards that hold every word of TEXT, as the search box of the card-file "
                  "window finds them (at most 16 words)")
      ->check(kUtf8Text);
  CLI::Option* limit =
      cmd->add_option("--limit", options->limit, "At most N cards")->check(CLI::PositiveNumber);
  // A count is a bare number, so it goes neither with --json nor with --limit; --search and
  // --group still narrow it.
  cmd->add_flag("--count", options->count, "Print only how many cards there are")
      ->excludes(json)
      ->excludes(limit);
  cmd->add_option("--group", options->group, "Only the cards of this group")->check(kGroupName);
  cmd->final_callback([options, &context] {
    // Declared before the store, so it is destroyed after it: the database session closes while
    // Qt's application object still exists. The other callbacks keep the same order.
    QtRuntime qt;
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    cardFile->setReadsGroups(options->json);  // the tab-separated list shows none
    // The window's query, asked the same way: newest first, searched by the card file.
    store::CardQuery query =
        store::CardQuery::of(QString::fromStdString(options->search.value_or("")));
    // Set on the query itself, so the group narrows both the count and the listing.
    if (options->group) query.group = QString::fromStdString(*options->group);
    if (query.wordsLeftOut > 0)
      context.err << kProgramName << ": only the first " << store::kMostSearchWords
                  << " words are searched; " << query.wordsLeftOut << " more were left out\n";
    // Answered before any header is printed, so the output is the number alone.
    if (options->count) {
      const Expected<qint64> counted = cardFile->countCards(query);
      if (!counted) return context.fail(2, counted.error());
      context.out << *counted << '\n';
      return;
    }
    // With no filter the cards come from the plain ordered read; one filter is enough to go
    // through the query. An empty --search counts as given, since the optional is set. The lambda
    // holds locals by reference, which is fine only because the source is used up inside this
    // callback.
    const CardSource newestFirst =
        !options->search && !options->limit && !options->group
            ? cardsIn(*cardFile, CardStore::Order::NewestFirst)
            : CardSource([&cardFile, &query, &options](const CardSink& sink) {
                return cardFile->forEachMatch(query, options->limit, sink);
              });
    // Starts as success and is overwritten by whichever printer runs, so one check below serves
    // both.
    Expected<store::Done> listed = store::Done{};
    if (options->json) {
      listed = writeCardsJson(context.out, newestFirst);
    } else {
      printListHeader(context.out);
      listed = newestFirst([&context](const NatalCard& card) {
        printListRow(context.out, card);
        return static_cast<bool>(context.out);  // output that fails needs no more cards
      });
    }
    // Cards are printed as they are read, so those before the error are already out; only the
    // status and the message tell that the list is cut short.
    if (!listed) return context.fail(2, listed.error());
  });
}

// Registers `add`. The chart is computed before Qt starts or the card file is opened, so a wrong
// date or zone ends with status 1 and leaves the card file untouched; trouble with the card file
// itself gives status 2.
void installAdd(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    std::string date;
    std::string time = std::string(kDefaultTimeText);
    std::string zone;
    std::string name, family, comment;
    bool owner = false;
    bool oldStyle = false;
    std::vector<std::string> groups;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      cards.add_subcommand("add", "Compute a chart and save it as a new card; prints its number");
  cmd->add_option("DATE", options->date, "Birth date, dd.mm.yyyy")->required();
  cmd->add_option("TIME", options->time, "Birth time, hh:mm (default 00:00: hour not given)");
  cmd->add_option("--zone", options->zone,
                  "Place of birth as a time zone, e.g. Europe/Moscow: summer time in force "
                  "there is taken off the time, and the card keeps the zone")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_option("--name", options->name, "Name")->check(kVisibleName)->check(kUtf8Text);
  cmd->add_option("--family", options->family, "Family name")->check(kUtf8Text);
  cmd->add_option("--comment", options->comment, "Comment")->check(kUtf8Text);
  cmd->add_flag("--owner", options->owner, "Mark the card as the owner's own");
  cmd->add_option("--group", options->groups, "Put the card into this group (may be given again)")
      ->check(kGroupName);
  cmd->add_flag("--old-style", options->oldStyle,
                std::string(kOldStyleHelp) + "; the card keeps the date as typed, and the mark");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    const Expected<TypedBirth> typed =
        readTypedBirth(options->date, options->time, options->zone, dateStyle(options->oldStyle));
    if (!typed) return context.fail(1, typed.error());
    const Expected<BirthChart> birth = drawUp(*typed, {0, false});
    if (!birth) return context.fail(1, birth.error());
    // Only a notice: the card is still saved and the status does not change.
    if (birth->hourRepeated())
      context.err << kProgramName
                  << ": the clocks showed this time twice; the card holds the chart of the first "
                     "time, on summer time\n";
    // Brings the birth and chart fields; the texts, owner mark and groups are not part of a chart
    // and are filled in below, before the single append.
    NatalCard card = store::cardFromBirthChart(*birth);
    card.name = QString::fromStdString(options->name);
    card.familyName = QString::fromStdString(options->family);
    card.comment = QString::fromStdString(options->comment);
    card.owner = options->owner;
    card.groups = groupNames(options->groups);
    QtRuntime qt;
    const auto cardFile = openStore(context, options->store, Access::Write);
    if (!cardFile) return;
    // One row with every field, in one transaction: never a card without its name.
    const Expected<qint64> id = cardFile->append(card);
    if (!id) return context.fail(2, id.error());
    // The number stands alone on standard output, so a script can read it; the notice above goes
    // to standard error.
    context.out << *id << '\n';
  });
}

// Writes the file whole or not at all (see OutputFile.h).
bool writeFile(Context& context, const std::string& path, const CardSource& cards,
               CardWriter write) {
  // Nothing counts as written until commit(). Leaving early, as on a card-file error, drops the
  // unfinished output.
  files::OutputFile file(QString::fromStdString(path));
  // A failed open() is not reported here: control falls through to commit(), and errorString()
  // gives the one message for opening, writing and finishing.
  if (file.open()) {
    // Both writers stop early without an error when the stream fails, so success here does not
    // prove that the bytes were written; commit() decides that.
    if (const Expected<store::Done> written = write(file.stream(), cards); !written) {
      // The card file failed, not the disk: its sentence says why.
      context.fail(2, written.error());
      return false;
    }
  }
  if (file.commit()) return true;
  context.fail(2, file.errorString().toStdString());
  return false;
}

// One sheet per card, in one PDF. A card that cannot be drawn is reported
// and left out (status 1); the file is written when at least one card can be.
void exportSheets(Context& context, const std::string& path, const std::vector<NatalCard>& cards) {
  // All sheets are gathered before the PDF is begun, so memory grows with the number of cards,
  // unlike the streamed formats.
  QList<sheet::ChartSheet> sheets;
  for (const NatalCard& card : cards) {
    const Expected<BirthChart> birth = store::cardBirthChart(card, {0, false});
    if (!birth) {
      context.err << "card " << card.id << ": " << birth.error() << '\n';
      // Remembers the omission while the loop goes on: with three cards of which one fails, the
      // PDF has two sheets and the status is 1.
      context.exitCode = std::max(context.exitCode, 1);
      continue;
    }
    sheets << sheet::chartSheet(*birth, store::personName(card));
  }
  // Returns before the writer is called, so no PDF is written for an empty card file or one where
  // every card failed.
  if (sheets.isEmpty()) return context.fail(1, "no card to write to '" + path + "'");
  QString error;
  if (!sheet::writeSheetsPdf(QFile::decodeName(path.c_str()), sheets, &error)) {
    context.fail(2, error.toStdString());
  }
}

// Registers `export`, which has two roads: --pdf loads all cards and draws them, while the other
// formats stream cards through a writer from kCardFormats. The excludes() calls keep the roads
// apart, so FILE or --format never goes silently unused beside --pdf.
void installExport(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    std::string format = "csv";
    std::string file = "-";
    std::string pdf;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "export", "Write every card, oldest first, to a file that import reads back");
  // The accepted names come from the format table, so a format added there is accepted here
  // without another change.
  std::vector<std::string> formats;
  for (const CardFormat& f : kCardFormats) formats.emplace_back(f.name);
  CLI::Option* formatOption =
      cmd->add_option("--format", options->format, "File format")->check(CLI::IsMember(formats));
  CLI::Option* fileOption =
      cmd->add_option("FILE", options->file, "Output file; standard output when absent or '-'")
          ->check(kFileName);
  cmd->add_option("--pdf", options->pdf,
                  "Instead: the chart sheet of every card, one A4 page each, as one PDF file")
      ->check(kFileName)
      ->excludes(formatOption)
      ->excludes(fileOption);
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    // Drawing needs the graphical application object.
    QtRuntime qt(options->pdf.empty() ? QtRuntime::Kind::Core : QtRuntime::Kind::Graphics);
    const auto cardFile = openStore(context, options->store, Access::Read);
    if (!cardFile) return;
    // Drawing takes a finished list, so this road reads every card into memory first.
    if (!options->pdf.empty()) {
      const Expected<std::vector<NatalCard>> all = cardFile->cards();
      if (!all) return context.fail(2, all.error());
      return exportSheets(context, options->pdf, *all);
    }
    // IsMember has already held the name to this same table, and the default \"csv\" is in it, so
    // the search finds an entry and the iterator can be used without a test against the end.
    const auto format =
        std::find_if(std::begin(kCardFormats), std::end(kCardFormats),
                     [&](const CardFormat& f) { return f.name == options->format; });
    const CardSource oldestFirst = cardsIn(*cardFile, CardStore::Order::OldestFirst);
    // Standard output cannot be taken back, so an error may leave part of the cards written there;
    // a named file goes through writeFile() and is replaced only as a whole.
    if (options->file == "-") {
      if (const Expected<store::Done> written = format->write(context.out, oldestFirst); !written)
        context.fail(2, written.error());
    } else {
      writeFile(context, options->file, oldestFirst, format->write);
    }
  });
}

// A count with its thousands grouped, as people write them: "100,000".
std::string grouped(std::uint64_t count) {
  // Works from the right, and `at` counts the digits still left of the last comma. For 1234567 it
  // inserts at 4 (1234,567), then at 1 (1,234,567), and stops at 1. For 100000 it inserts at 3 and
  // stops there, so no comma leads the number.
  std::string digits = std::to_string(count);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// "1 card", "100,000 cards".
std::string counted(std::uint64_t count, const char* one, const char* many) {
  // Everything but 1 takes the plural, zero included: \"0 cards\".
  return grouped(count) + ' ' + (count == 1 ? one : many);
}

// The import proper, once the file and the card file are open.
void importCards(Context& context, std::istream& in, std::uint64_t size, CardStore& cardFile,
                 const std::string& zone, bool oldStyle, const QStringList& groups) {
  // Reads the CSV record by record: the first record that is not blank is the header, each later
  // one becomes a card or a rejected line. Bad rows are reported and passed over, while a bad
  // header, a card-file error or a read error ends the import before commit().
  CsvInput records(in);
  CsvRecord record;
  store::CardHeader header;
  std::uint64_t rejected = 0;
  Progress progress(context.err, isTerminal(context.err), size, "cards");
  // One transaction for the whole file, begun before the first card, after
  // any other import into the card file: it sees what that one added.
  Expected<std::unique_ptr<store::CardImport>> started =
      store::CardImport::begin(cardFile, [&context] { sayWaiting(context); });
  if (!started) return context.fail(2, started.error());
  // `started` owns the import; this is only a shorter name for it, valid as long as `started`
  // lives.
  store::CardImport& import = **started;

  // Reads the place from the shared `record`, so it must be called before the next record is read.
  // The progress display is interrupted first, so that the message gets a line of its own.
  const auto reject = [&](const std::string& message) {
    progress.interrupt();
    context.err << problemAt(record, message) << '\n';
    ++rejected;
  };
  // False means the failure is already reported and the caller must return at once; commit() is
  // then not reached.
  const auto keep = [&](const NatalCard& card) {
    if (const Expected<store::Done> added = import.add(card); !added) {
      progress.finish();
      context.fail(2, added.error());
      return false;
    }
    // Bytes read are measured against the file size. Skipped cards count too, so the number keeps
    // moving through a file whose cards are already stored.
    progress.update(records.bytesRead(), import.added() + import.skipped());
    return true;
  };

  while (records.next(record)) {
    // A blank line parses as one field that is empty or holds only spaces and tabs. It is passed
    // over in silence, before the header as well as between rows. A line of commas has several
    // fields and is not blank.
    const bool blank = record.ok() && record.fields.size() == 1 &&
                       record.fields[0].find_first_not_of(" \t") == std::string::npos;
    if (blank) continue;
    // An empty header doubles as the sign that none has been read yet. Without column names no row
    // can be understood, so a fault here fails the whole import with status 2 instead of rejecting
    // one line.
    if (header.empty()) {
      const auto columns = record.ok() ? store::readCardHeader(record.fields)
                                       : Expected<store::CardHeader>(Error{record.error});
      if (!columns) return context.fail(2, problemAt(record, columns.error()));
      header = *columns;
      continue;
    }
    // Once the header is known, a malformed record costs only itself.
    if (!record.ok()) {
      reject(record.error);
      continue;
    }
    // The zone and the old-style mark are passed as defaults for rows that bring none of their
    // own.
    Expected<NatalCard> card = store::readCard(header, record.fields, zone, oldStyle);
    if (!card) {
      reject(card.error());
      continue;
    }
    // Joins the row's groups with those of --group, and sortedGroups() keeps each name once: a row
    // in A imported with groups A and B ends up in A and B.
    if (!groups.isEmpty()) card.value().groups = store::sortedGroups(card->groups + groups);
    if (!keep(*card)) return;
  }
  // The loop ends the same way at the end of the file and at a read error, so this test must come
  // before commit(); otherwise the first part of a file would be saved as if it were all of it.
  if (in.bad()) {
    progress.finish();
    return context.fail(2, "error while reading the file; nothing was imported");
  }
  // Only now do the added cards stay in the card file, so the summary is printed after this
  // succeeds.
  if (const Expected<store::Done> done = import.commit(); !done) {
    progress.finish();
    return context.fail(2, done.error());
  }
  progress.finish();
  // A full summary reads \"imported 1,200 cards, skipped 3 cards already in the card file, skipped
  // 1 bad line\". The skipped parts appear only when they are not zero; a file with just a header
  // gives \"imported 0 cards\".
  context.out << "imported " << counted(import.added(), "card", "cards");
  if (import.skipped() > 0) {
    context.out << ", skipped " << counted(import.skipped(), "card", "cards")
                << " already in the card file";
  }
  if (rejected > 0) context.out << ", skipped " << counted(rejected, "bad line", "bad lines");
  context.out << '\n';
  // The good rows are committed all the same; status 1 only tells a script that some lines were
  // left out.
  if (rejected > 0) context.exitCode = std::max(context.exitCode, 1);
}

// Registers `import`. The input is opened before Qt and the card file, so a mistyped file name
// fails without touching the card file.
void installImport(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    std::string file;
    std::string zone;
    bool oldStyle = false;
    std::vector<std::string> groups;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "import",
      "Save a card for every row of a CSV file with the header date,time,name,family,comment,owner "
      "(rows up to " +
          std::string(kMaxCsvRecordText) + " each; exit 1 if any row was rejected)");
  cmd->add_option("FILE", options->file, "CSV file; '-' for standard input")->required();
  cmd->add_option("--zone", options->zone,
                  "Place of birth of every row without its own (column zone), e.g. Europe/Moscow")
      ->check(kNotEmpty)
      ->check(kUtf8Text);
  cmd->add_flag("--old-style", options->oldStyle,
                std::string(kOldStyleHelp) + ": every row without its own mark (column oldStyle)");
  cmd->add_option("--group", options->groups,
                  "Put every card of the file into this group, besides its own (column groups); "
                  "may be given again")
      ->check(kGroupName);
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->final_callback([options, &context] {
    InputFile stream;
    std::istream* in = openInput(context, options->file, stream);
    if (!in) return;
    std::uint64_t size = 0;
    // Comparing the addresses tells a named file from standard input, whose size stays 0.
    if (in == &stream.file) {  // a named file: a regular one has a size
      std::error_code ec;
      // The error_code overload does not throw for a pipe or a device. On error it returns the
      // largest possible value, so the size must be put back to 0.
      size = std::filesystem::file_size(options->file, ec);
      if (ec) size = 0;  // no bar for what has no size
    }
    QtRuntime qt;
    const auto cardFile = openStore(context, options->store, Access::Import);
    if (!cardFile) return;
    importCards(context, *in, size, *cardFile, options->zone, options->oldStyle,
                groupNames(options->groups));
  });
}

// Registers `check`. A damaged or unreadable card file gives status 2, a whole one that lacks
// structures gives status 1, and 0 means neither was found.
void installCheck(CLI::App& cards, Context& context) {
  struct Options {
    std::string store;
    bool repair = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = cards.add_subcommand(
      "check",
      "Read every page of the card file and say whether it is whole (exit 2 if not) and whether "
      "it has every index it needs (exit 1 if not)");
  cmd->add_option("--store", options->store, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  cmd->add_flag("--repair", options->repair,
                "Open the card file to save cards first, which makes what it lacks");
  cmd->final_callback([options, &context] {
    QtRuntime qt;
    // --repair changes nothing but the access: opening to save does the mending, and the same
    // checks then run on the result.
    const auto cardFile =
        openStore(context, options->store, options->repair ? Access::Write : Access::Read);
    if (!cardFile) return;
    const Expected<std::uint64_t> held = cardFile->check();
    if (!held) return context.fail(2, held.error());
    context.out << "the card file " << cardFile->url().describe().toStdString()
                << " is whole: " << counted(*held, "card", "cards") << '\n';
    // Asked after the opening, so with --repair the list holds only what is still lacking.
    const Expected<QStringList> missing = cardFile->missingStructures();
    if (!missing) return context.fail(2, missing.error());
    if (missing->isEmpty()) return;
    for (const QString& what : *missing)
      context.out << "missing: " << terminalText(what.toStdString()) << '\n';
    // The hint names --store when either place gave a URL, since repeating the command without it
    // would open the configured card file instead of this one.
    context.out << "opening it to save cards makes them again: zentarile-cli cards check --repair"
                << (options->store.empty() && context.cardFile.empty() ? "" : " --store URL")
                << '\n';
    context.exitCode = std::max(context.exitCode, 1);
  });
}

}  // namespace

// Builds the `cards` command and hangs its subcommands on it. They share `context`, whose cardFile
// the common --store fills during parsing, before a subcommand's callback reads it in openStore().
void installCardsCommand(CLI::App& app, Context& context) {
  CLI::App* cards = app.add_subcommand("cards", "The card file: saved charts");
  // Exactly one subcommand must follow; `cards` alone is a usage error.
  cards->require_subcommand(1);
  // Before the command's name or after it: `cards --store URL list`.
  cards->add_option("--store", context.cardFile, kStoreHelp)->check(kNotEmpty)->check(kUtf8Text);
  installList(*cards, context);
  installAdd(*cards, context);
  installExport(*cards, context);
  installImport(*cards, context);
  installCardsCompare(*cards, context);
  installCardsRelations(*cards, context);
  installCardsGroup(*cards, context);
  installCardsGroups(*cards, context);
  installCheck(*cards, context);
}

}  // namespace zentarile::cli
