// Charts for many births at once: one person a line in, one CSV row out.
//
// Input lines are "DATE" or "DATE,TIME" (RFC 4180 quoting allowed; LF or
// CRLF). Blank lines and a first line "date,time" are skipped. Output is a
// header and one row per accepted line, in input order:
//
//   date,time,day,year,zodiac,month,hour,avers,revers,stressR,position,altEgo,accept
//   06.08.2008,12:30,Обезъяна,Крыса,Лев,Дракон,Лошадь,Профессор+4,Вектор,...
//
// A bad line never stops the run: it is reported to `err` as
// "line N: message" and skipped. Lines over 4 KiB, NUL bytes and invalid
// UTF-8 are bad lines like any other. Memory stays flat: input is read and
// output written in fixed-size blocks.
#pragma once

#include <cstddef>
#include <iosfwd>

namespace zentarile::cli {

inline constexpr std::size_t kMaxLineBytes = 4096;

struct BatchStats {
  std::size_t accepted = 0;
  std::size_t rejected = 0;
};

BatchStats runBatch(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zentarile::cli
