// Charts for many births at once: one person a line in, one CSV row out.
//
// Input records are "DATE" or "DATE,TIME", read by the program's one CSV
// reader (CsvParser.h: RFC 4180 quoting, LF or CRLF, a byte order mark).
// Blank lines and a first record "date,time" are skipped. Output is a header
// and one row per accepted record, in input order:
//
//   date,time,day,year,zodiac,month,hour,avers,revers,stressR,position,altEgo,accept
//   06.08.2008,12:30,Обезъяна,Крыса,Лев,Дракон,Лошадь,Профессор+4,Вектор,...
//
// Places of birth: with a first record naming a column "zone" ("date,time,zone":
// records DATE,TIME,ZONE, the zone optional) or a zone for all (`zone`, --zone; a record's own
// wins), summer time is taken off (ZonedBirth.h) and the output says what the chart was computed
// from:
//
//   date,time,zone,summerTimeMinutes,chartDate,chartTime,day,...
//   01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,...
//
// Old-style dates (core/OldStyle.h): with a column "oldStyle" named by the
// first record (1 or 0, true or false as export writes it, yes or no; empty
// takes the mark for all) or --old-style for all, the output marks each row
// and gives the date the chart is of (core/OldStyle.h: oldStyleChartDay()):
//
//   date,time,oldStyle,chartDate,day,...
//   26.05.1799,12:00,1,06.06.1799,...
//
// The first record may name its columns in any order: date (required),
// time, zone, oldStyle (RecordLayout.h).
//
// A skipped hour or an unknown zone is a bad record; a repeated hour gives
// the chart of its first time (summer time) with a note to `err`.
//
// With candidates asked for, a column "near" follows, empty on the row of a
// record; after it come the rows of the other charts of that birth
// (ChartCandidates.h): a minute before and a minute after a band boundary
// near the chart's time, and the second time of a repeated hour, each with
// its own date and time and "before", "after" or "repeated" in that column:
//
//   date,time,day,...,accept,near
//   06.08.2008,15:50,Обезъяна,...,Рыцарь-,
//   06.08.2008,15:59,Обезъяна,...,Профессор-,before
//   06.08.2008,16:01,Обезъяна,...,Вождь-,after
//
// A bad record never stops the run: it is reported to `err` as
// "line N: message" (with its input quoted escaped, TerminalText.h) and
// skipped. Records over 16 MiB, NUL bytes and invalid UTF-8 are bad records
// like any other. Memory stays flat: input is read and output written in
// fixed-size blocks.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/Candidates.h"

namespace zentarile::cli {

struct BatchStats {
  std::size_t accepted = 0;
  std::size_t rejected = 0;
};

struct BatchOptions {
  bool candidates = false;                    // the column "near" and candidate rows
  int nearMinutes = kDefaultBoundaryMinutes;  // how near a boundary, 0: never
  std::string zone;                           // the place of birth of records without one
  bool oldStyle = false;                      // the mark of records without their own
};

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const BatchOptions& options = {});

}  // namespace zentarile::cli
