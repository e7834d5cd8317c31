/*
 * Prints a group as text, CSV or JSON, after writing any sheet files. GroupPeople::add() fills the
 * group, the labels and, when kept, the births, so that one index means the same person in all of
 * them; showGroup() then checks the size, writes the files and picks the printer. The text matrix
 * and the pair lists ask the group for each relation as they go instead of storing all pairs, and
 * the counts come from countRelations(). CSV and JSON pass through Lines, which gathers output
 * into blocks and tells the loops to stop once the stream has failed.
 */
#include "cli/GroupOutput.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/Arguments.h"
#include "cli/ChartJson.h"
#include "cli/ChartText.h"
#include "core/Csv.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

// A person with themselves is no pair.
constexpr std::string_view kDiagonal = "—";
// Output is handed on in blocks of this size: a line at a time would cost
// the stream's bookkeeping for every one of a hundred million lines.
constexpr std::size_t kBlockBytes = 1 << 18;

// Collects lines and hands them to the stream in blocks; false once the
// stream has failed, so that no more is computed for it.
class Lines {
 public:
  // A block is flushed only after the line that fills it, so the spare 1024 bytes let that line
  // run over the limit without a reallocation.
  explicit Lines(std::ostream& out) : out_(out) { block_.reserve(kBlockBytes + 1024); }
  // Writes the last, partly filled block, also on an early return; the stream must therefore
  // outlive this object.
  ~Lines() { flush(); }
  Lines(const Lines&) = delete;
  Lines& operator=(const Lines&) = delete;

  // Flushing clears this string but never replaces it, so a reference taken once stays good for
  // the whole run.
  std::string& block() { return block_; }
  // Hands the block on once it is full.
  bool more() {
    // The stream is tested on every call but written to only when a block is full, so a failure
    // shows up at the next flush, not at the line that caused it.
    if (block_.size() >= kBlockBytes) flush();
    return static_cast<bool>(out_);
  }
  bool endLine() {
    block_ += '\n';
    return more();
  }
  void flush() {
    out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    block_.clear();
  }

 private:
  std::ostream& out_;
  std::string block_;
};

std::string_view placeOf(FieldId field) {
  return chartField(field).key;
}

// One element of an array two levels down, as dump(2) of the whole would
// indent it.
std::string element(const nlohmann::ordered_json& j) {
  // The search resumes at + 5, past the line break and the four spaces just inserted: a line "
  // \"a\": 0" of the dump ends up indented by six.
  std::string text = "    " + j.dump(2);
  // The dump escapes line breaks inside texts, so each '\n' ends a line.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5))
    text.insert(at + 1, "    ");
  return text;
}

nlohmann::ordered_json memberJson(const ComparedPerson& person) {
  nlohmann::ordered_json j;
  j["name"] = person.who;
  // Kept in a named value because items() only refers to its object; called on a temporary in the
  // loop head, it would be left dangling.
  const nlohmann::ordered_json chart = birthJson(person.date, person.time, person.birth);
  for (const auto& [key, value] : chart.items()) j[key] = value;
  return j;
}

// Needs people added with keep set; otherwise both lists are empty and nothing is printed.
void printPeople(std::ostream& out, const GroupPeople& p) {
  for (std::size_t i = 0; i < p.people.size(); ++i)
    printComparedPerson(out, p.numbers[i], p.people[i]);
}

// "Год (строка → столбец)", then the matrix of `field`.
void printMatrix(std::ostream& out, const GroupPeople& p, FieldId field) {
  out << chartField(field).label << " (строка → столбец)\n";
  const std::size_t n = p.size();
  std::vector<std::string> heads(n);
  // widths[0] belongs to the row heads and widths[i + 1] to the column of person i, hence n + 1
  // entries.
  std::vector<std::size_t> widths(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    heads[i] = terminalText(p.labels[i]);
    widths[0] = std::max(widths[0], textWidth(heads[i]));
    widths[i + 1] = std::max(textWidth(heads[i]), textWidth(kDiagonal));
  }
  // Every relation is worked out here for its width and again below for printing, so the n × n
  // texts are never held together.
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      if (a != b)
        widths[b + 1] = std::max(widths[b + 1], textWidth(p.group.relations(a, b, field).ab));
    }
  }
  std::vector<std::string_view> cells(n + 1);
  cells[0] = {};
  // The cells only view the heads, which must not change until the last row is written.
  for (std::size_t i = 0; i < n; ++i) cells[i + 1] = heads[i];
  writeTableRow(out, cells, widths);
  for (std::size_t a = 0; a < n && out; ++a) {
    cells[0] = heads[a];
    for (std::size_t b = 0; b < n; ++b)
      cells[b + 1] = a == b ? kDiagonal : p.group.relations(a, b, field).ab;
    writeTableRow(out, cells, widths);
  }
}

// The texts that occur among `counts`, by their place in kRelationTexts.
std::vector<std::size_t> occurring(const std::vector<RelationCounts>& counts) {
  // Looking at towards is enough: a relation from A to B that counts in B's from also counts in
  // A's towards.
  std::vector<std::size_t> texts;
  for (std::size_t t = 0; t < kRelationTexts.size(); ++t) {
    if (std::any_of(counts.begin(), counts.end(),
                    [t](const RelationCounts& c) { return c.towards[t] > 0; }))
      texts.push_back(t);
  }
  return texts;
}

// "Год: к другим / других к нему", then a row per person: towards/from.
void printCounts(std::ostream& out, const GroupPeople& p, FieldId field) {
  out << chartField(field).label << " (к другим/других к нему)\n";
  const std::vector<RelationCounts> counts = countRelations(p.group, field);
  const std::vector<std::size_t> texts = occurring(counts);
  // Row 0 is the heading, with an empty corner above the names. All rows have one cell per
  // occurring text plus the first, so the widths fit each of them. A cell "2/1" means the person
  // relates so to two others and one relates so to them.
  std::vector<std::vector<std::string>> rows(p.size() + 1);
  rows[0].push_back({});
  for (std::size_t t : texts) rows[0].emplace_back(kRelationTexts[t]);
  for (std::size_t i = 0; i < p.size(); ++i) {
    rows[i + 1].push_back(terminalText(p.labels[i]));
    for (std::size_t t : texts)
      rows[i + 1].push_back(std::to_string(counts[i].towards[t]) + '/' +
                            std::to_string(counts[i].from[t]));
  }
  std::vector<std::size_t> widths(texts.size() + 1, 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], textWidth(row[c]));
  }
  for (const auto& row : rows) {
    const std::vector<std::string_view> cells(row.begin(), row.end());
    writeTableRow(out, cells, widths);
  }
}

void printText(std::ostream& out, const GroupPeople& p, const GroupOutput& output) {
  printPeople(out, p);
  for (FieldId field : output.signs()) {
    // Stops before working out another sign for a stream that has failed.
    if (!out) return;
    out << '\n';
    if (output.counts) {
      printCounts(out, p, field);
    } else {
      printMatrix(out, p, field);
    }
  }
}

void printCsv(std::ostream& out, const GroupPeople& p, const GroupOutput& output) {
  const std::vector<FieldId> signs = output.signs();
  std::vector<std::string> fields(p.size());
  // Labels are quoted once here, since each is repeated on many lines.
  for (std::size_t i = 0; i < p.size(); ++i) appendCsvField(fields[i], p.labels[i]);
  Lines lines(out);
  // This is the shared block, not a single line: text is appended to it, and endLine() only closes
  // the line.
  std::string& line = lines.block();
  if (output.counts) {
    line += "person,sign,relation,towards,from";
    if (!lines.endLine()) return;
    for (FieldId field : signs) {
      const std::vector<RelationCounts> counts = countRelations(p.group, field);
      for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t t = 0; t < kRelationTexts.size(); ++t) {
          // A relation is left out only when both numbers are 0; one with 0 towards and 2 from
          // still gets its line.
          if (counts[i].towards[t] == 0 && counts[i].from[t] == 0) continue;
          line += fields[i];
          line += ',';
          line += placeOf(field);
          line += ',';
          line += kRelationTexts[t];
          line +=
              ',' + std::to_string(counts[i].towards[t]) + ',' + std::to_string(counts[i].from[t]);
          if (!lines.endLine()) return;
        }
      }
    }
    return;
  }
  line += "a,b,sign,relation";
  if (!lines.endLine()) return;
  // The relation texts and sign keys hold no comma, quote or line break.
  for (std::size_t a = 0; a < p.size(); ++a) {
    for (std::size_t b = 0; b < p.size(); ++b) {
      if (a == b) continue;
      for (FieldId field : signs) {
        line += fields[a];
        line += ',';
        line += fields[b];
        line += ',';
        line += placeOf(field);
        line += ',';
        line += p.group.relations(a, b, field).ab;
        if (!lines.endLine()) return;
      }
    }
  }
}

void printJson(std::ostream& out, const GroupPeople& p, const GroupOutput& output) {
  const std::vector<FieldId> signs = output.signs();
  Lines lines(out);
  std::string& text = lines.block();
  // The outer object is written by hand so that members and pairs can go out one by one instead of
  // being built whole. Each separator comes before its element, so no comma trails and an empty
  // list stays valid.
  text += "{\n  \"members\": [";
  for (std::size_t i = 0; i < p.people.size(); ++i) {
    text += i == 0 ? "\n" : ",\n";
    text += element(memberJson(p.people[i]));
    if (!lines.more()) return;
  }
  text += "\n  ]";
  if (output.counts) {
    // The counts are built in memory as one value, which grows with the people and not with their
    // pairs. The people of each sign stand in the order of "members".
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (FieldId field : signs) {
      nlohmann::ordered_json people = nlohmann::ordered_json::array();
      for (const RelationCounts& c : countRelations(p.group, field)) {
        nlohmann::ordered_json person = nlohmann::ordered_json::object();
        for (std::size_t t = 0; t < kRelationTexts.size(); ++t) {
          if (c.towards[t] > 0 || c.from[t] > 0)
            person[std::string(kRelationTexts[t])] = {{"towards", c.towards[t]},
                                                      {"from", c.from[t]}};
        }
        people.push_back(person);
      }
      counts[std::string(placeOf(field))] = people;
    }
    std::string dumped = counts.dump(2);
    // Moves the dump one level in, under "counts"; at + 3 skips the line break and the two spaces
    // inserted.
    for (std::size_t at = dumped.find('\n'); at != std::string::npos;
         at = dumped.find('\n', at + 3))
      dumped.insert(at + 1, "  ");
    text += ",\n  \"counts\": " + dumped + "\n}";
    lines.endLine();
    return;
  }
  text += ",\n  \"pairs\": [";
  bool first = true;
  for (std::size_t a = 0; a < p.size(); ++a) {
    // Starting at a + 1 gives each pair once, without a person paired with themselves: 4 people
    // make 6 pairs. The indices are places in "members".
    for (std::size_t b = a + 1; b < p.size(); ++b) {
      nlohmann::ordered_json pair;
      pair["a"] = a;
      pair["b"] = b;
      pair["relations"] = relationsJson(p.group.relations(a, b), signs);
      text += std::exchange(first, false) ? "\n" : ",\n";
      text += element(pair);
      if (!lines.more()) return;
    }
  }
  text += "\n  ]\n}";
  lines.endLine();
}

}  // namespace

// An unknown sign would give an empty list; the IsMember check on --sign keeps one from coming in
// by the command line.
std::vector<FieldId> GroupOutput::signs() const {
  std::vector<FieldId> chosen;
  for (FieldId field : kComparedSigns) {
    if (sign.empty() || chartField(field).key == sign) chosen.push_back(field);
  }
  return chosen;
}

// The order matters: the number is taken before the label is added, so the third person gets "3";
// the chart and name are read before the person is moved away, and the label copies the number
// before that is moved too. Without keep, numbers and people stay empty while size() still counts
// everyone.
void GroupPeople::add(ComparedPerson&& person, bool keep, std::string number) {
  if (number.empty()) number = std::to_string(labels.size() + 1);
  group.add(person.birth.chart);
  labels.push_back(person.who.empty() ? number : person.who);
  if (!keep) return;
  numbers.push_back(std::move(number));
  people.push_back(std::move(person));
}

// The options and both callbacks hold references into output, which must stay in place until
// parsing is over.
void addGroupOutputOptions(CLI::App* cmd, GroupOutput& output) {
  std::vector<std::string> signs;
  for (FieldId field : kComparedSigns) signs.emplace_back(chartField(field).key);
  cmd->add_option("--sign", output.sign, "Only this sign (year, month, day or hour)")
      ->check(CLI::IsMember(signs));
  CLI::Option* csv = cmd->add_flag_callback(
      "--csv", [&output] { output.form = GroupForm::Csv; },
      "One CSV line per ordered pair and sign: a,b,sign,relation");
  cmd->add_flag_callback(
         "--json", [&output] { output.form = GroupForm::Json; },
         "One JSON object: the members and every pair's relations")
      ->excludes(csv);
  cmd->add_flag("--counts", output.counts,
                "Instead of the pairs: for each person, how many of the others they relate to "
                "with each relation and how many relate so to them");
  addSheetFileOptions(cmd, output.sheet.pdf, output.sheet.png, "group sheet");
  std::vector<std::string> texts(kRelationTexts.begin(), kRelationTexts.end());
  cmd->add_option("--arrow", output.sheet.arrows,
                  "With --pdf/--png: draw an arrow in the group's picture for each pair related "
                  "so, one way (may be given again; default Вектор)")
      ->check(CLI::IsMember(texts));
}

// Can run only after parsing, as --arrow may come before or after --pdf and --png.
bool checkGroupOutput(Context& context, const GroupOutput& output) {
  if (!output.sheet.arrows.empty() && !output.sheet.wanted()) {
    context.fail(2, "--arrow is used only with --pdf or --png");
    return false;
  }
  return true;
}

void showGroup(Context& context, const GroupPeople& people, const GroupOutput& output,
               const std::string& what) {
  // size() counts labels, so this holds even when the births were not kept.
  if (people.size() < 2) {
    return context.fail(2, "a group needs at least 2 people, and " + what + " gave " +
                               (people.size() == 0 ? "none" : "only 1"));
  }
  const std::vector<FieldId> signs = output.signs();
  // Files first: when one cannot be written, nothing is printed either.
  if (const auto error = writeGroupFiles(people.people, signs, output.sheet))
    return context.fail(2, *error);
  // With '-' the sheet itself has gone to standard output, and text after it would spoil it.
  if (output.sheet.pdf == "-" || output.sheet.png == "-") return;
  switch (output.form) {
    case GroupForm::Text:
      return printText(context.out, people, output);
    case GroupForm::Csv:
      return printCsv(context.out, people, output);
    case GroupForm::Json:
      return printJson(context.out, people, output);
  }
}

}  // namespace zentarile::cli
