/*
 * Prints charts as labelled lines and lays out table rows for other commands. Padding is counted
 * by textWidth(), since a Cyrillic letter takes two bytes in UTF-8. Labels and results pass
 * through chartOutputText(), while the birth date and time go out as given.
 */
#include "cli/ChartText.h"

#include <ostream>

#include "cli/ChartLanguage.h"
#include "core/ChartFields.h"
#include "core/DateTimeText.h"
#include "core/TerminalText.h"

namespace zentarile::cli {
namespace {

constexpr std::size_t kLabelColumn = 20;  // code points, wider than every label

// The order the command line prints: day, year, month, zodiac and hour, then
// the social roles (Аверс, Синхрон, Акцепт) and the personal ones.
constexpr FieldId kPrintOrder[] = {
    FieldId::Day,    FieldId::Year,    FieldId::Month,    FieldId::Zodiac,
    FieldId::Hour,   FieldId::Avers,   FieldId::AltEgo,   FieldId::Accept,
    FieldId::Revers, FieldId::StressR, FieldId::Position,
};

constexpr std::size_t kColumnGap = 2;

}  // namespace

std::size_t textWidth(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "Год" is 6 bytes but 3
    // characters.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

void writeTableRow(std::ostream& out, std::span<const std::string_view> cells,
                   std::span<const std::size_t> widths) {
  std::string text;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    text += cells[c];
    // The subtraction is unsigned, so a cell must not exceed its width plus the gap. "Год" in a
    // width of 5 gets 5 + 2 - 3 = 4 blanks.
    if (c + 1 < cells.size()) text.append(widths[c] + kColumnGap - textWidth(cells[c]), ' ');
  }
  // In a row of blanks alone the search gives npos, and npos + 1 is 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  text += '\n';
  out << text;
}

void writeLabelled(std::ostream& out, std::string_view label, std::string_view value) {
  out << label << ':';
  for (std::size_t n = textWidth(label) + 1; n < kLabelColumn; ++n) out << ' ';
  out << value << '\n';
}

void writeChartText(std::ostream& out, std::string_view date, std::string_view time,
                    const Chart& chart) {
  writeLabelled(out, chartOutputText("Дата рождения"), date);
  writeLabelled(out, chartOutputText("Время"), time);
  writeChartResults(out, chart);
}

void writeChartResults(std::ostream& out, const Chart& chart) {
  for (FieldId id : kPrintOrder)
    writeLabelled(out, chartOutputText(chartField(id).label),
                  chartOutputText(fieldText(chart, id)));
}

}  // namespace zentarile::cli
