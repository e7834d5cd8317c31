// A group as `zentarile-cli group` and `cards group` show it. The people
// first, then for each sign a matrix: a row per person (A), a column per
// person (B), each cell "A → B"; the reverse is the cell across the
// diagonal. Names head the rows and columns, a person's number where they
// have none.
//
//   1: Анна, 06.08.2008 12:30
//   2: Борис, 15.03.1985 09:05
//   3: 01.01.2000 время не указано
//
//   Год (строка → столбец)
//          Анна         Борис        3
//   Анна   —            Шут+         Вн.Вектор
//   Борис  Шут-         —            Рыцарь+
//   3      Вектор       Рыцарь-      —
//
// --csv: one line per ordered pair and sign, a,b,sign,relation (a and b
// as the headers name them), written as they are computed: ten thousand
// people take the memory of ten thousand, never of their pairs.
// --json: {"members": [...], "pairs": [...]}, each member the object
// `chart --json` prints with "name" first, each pair {"a": i, "b": j,
// "relations": ...} for i < j (places from 0), the relations as
// `compare --json` prints them.
// --counts: instead of the pairs, per person and sign how many of the
// others they relate to with each text and how many relate so to them
// ("2/1"; in CSV person,sign,relation,towards,from; in JSON "counts").
// --sign keeps one sign of the four. --pdf and --png write the group sheet
// (sheet/GroupSheet.h) first; with '-' for a file nothing else is printed.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/ComparisonText.h"
#include "cli/SheetOutput.h"
#include "core/Group.h"

namespace zentarile::cli {

enum class GroupForm { Text, Csv, Json };

struct GroupOutput {
  GroupForm form = GroupForm::Text;
  bool counts = false;
  std::string sign;  // "year", "month", "day" or "hour"; empty: all four
  GroupSheetOutput sheet;

  // The signs shown, in the order of kComparedSigns.
  std::vector<FieldId> signs() const;
  // Whether the people's births must be kept (for all but CSV).
  bool keepsPeople() const { return form != GroupForm::Csv || sheet.wanted(); }
};

// The people of a group in their order.
struct GroupPeople {
  Group group;
  std::vector<std::string> labels;     // the name, or the number when none
  std::vector<std::string> numbers;    // "3" (the place from 1), or "card 12"
  std::vector<ComparedPerson> people;  // their births, when the output keeps them

  // `number` names the person where the name does not: their place from
  // 1 when empty.
  void add(ComparedPerson&& person, bool keep, std::string number = {});
  std::size_t size() const { return labels.size(); }
};

// The options of the output, shared by both commands. Call
// checkGroupOutput() in the command's callback.
void addGroupOutputOptions(CLI::App* command, GroupOutput& output);
// False, after a usage error (status 2), for options that do not go together.
bool checkGroupOutput(Context& context, const GroupOutput& output);

// The group as `output` asks, files first; fewer than two people is a
// usage error, `what` naming where they came from ("the file", "the cards").
void showGroup(Context& context, const GroupPeople& people, const GroupOutput& output,
               const std::string& what);

}  // namespace zentarile::cli
