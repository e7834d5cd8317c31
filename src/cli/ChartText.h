// The chart as the command line prints it: labelled lines in the language
// chosen (ChartLanguage.h), and the time text a command takes when none is
// given.
//
//   writeLabelled(out, "Год", "Крыса");   // "Год:                Крыса\n"
//   writeChartText(out, "06.08.2008", "12:30", chart);
//   // Дата рождения:      06.08.2008
//   // Время:              12:30
//   // День:               Обезъяна ...
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "core/Chart.h"
#include "core/DateTimeText.h"
#include "core/DateValue.h"
#include "core/Expected.h"

namespace zentarile::cli {

inline constexpr std::string_view kDefaultTimeText = "00:00";

// The characters of a UTF-8 text (code points), as a terminal lines them up.
std::size_t textWidth(std::string_view text);

// One line of a table of columns, each `widths[c]` characters wide and two
// spaces from the next, without blanks at the line's end:
//   writeTableRow(out, {"Год", "Крыса"}, {5, 5});   // "Год    Крыса\n"
void writeTableRow(std::ostream& out, std::span<const std::string_view> cells,
                   std::span<const std::size_t> widths);

// "Label:" padded to one column, then the value, then a newline.
void writeLabelled(std::ostream& out, std::string_view label, std::string_view value);

// A chart as `chart` prints it: the birth date and time as given, then each
// result on its own labelled line, in the program's language.
void writeChartText(std::ostream& out, std::string_view date, std::string_view time,
                    const Chart& chart);
// The results alone, for a caller that has more to say about the birth first.
void writeChartResults(std::ostream& out, const Chart& chart);

}  // namespace zentarile::cli
