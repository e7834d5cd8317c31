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
// Places of birth: with a first record "date,time,zone" (records DATE,TIME,ZONE,
// the zone optional) or a zone for all (`zone`, --zone; a record's own wins),
// summer time is taken off (ZonedBirth.h) and the output says what the chart
// was computed from:
//
//   date,time,zone,summerTimeMinutes,chartDate,chartTime,day,...
//   01.07.1985,12:30,Europe/Moscow,60,01.07.1985,11:30,...
//
// A skipped hour or an unknown zone is a bad record; a repeated hour gives
// the chart of its first time (summer time) with a note to `err`.
//
// A bad record never stops the run: it is reported to `err` as
// "line N: message" (with its input quoted escaped, TerminalText.h) and
// skipped. Records over 16 MiB, NUL bytes and invalid UTF-8 are bad records
// like any other. Memory stays flat: input is read and output written in
// fixed-size blocks.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace zentarile::cli {

struct BatchStats {
  std::size_t accepted = 0;
  std::size_t rejected = 0;
};

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err,
                    const std::string& zone = {});

}  // namespace zentarile::cli
