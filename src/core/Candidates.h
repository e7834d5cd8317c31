// Other charts of a birth worth setting beside the one typed in. A time on a
// band boundary (a whole even hour) leaves the hour undetermined, and a time
// a few minutes from one may be that far off the clock: the chart a minute
// before the boundary and the chart a minute after show both answers.
//
//   std::vector<Candidate> list;
//   addBoundaryCandidates({day(2008, 8, 6), clock(15, 50)}, 15, list);
//   // {BeforeBoundary, 06.08.2008 15:59}, {AfterBoundary, 06.08.2008 16:01}
//   addBoundaryCandidates({day(2008, 8, 6), clock(23, 55)}, 15, list);
//   // {BeforeBoundary, 06.08.2008 23:59}, {AfterBoundary, 07.08.2008 00:01}
//   addBoundaryCandidates({day(2008, 8, 6), clock(0, 10)}, 15, list);
//   // {BeforeBoundary, 05.08.2008 23:59}, {AfterBoundary, 06.08.2008 00:01}
//   addBoundaryCandidates({day(2008, 8, 6), clock(15, 44)}, 15, list);
//   // nothing: 16 minutes from 16:00
//   addBoundaryCandidates({day(2008, 8, 6), clock(0, 0)}, 15, list);
//   // nothing: 00:00 means "time not given"
//
// The list is the caller's, so that other reasons for a second chart (the
// repeated hour when the clocks go back) can add their entries to the same
// list; candidates are appended, never replacing what is there.
#pragma once

#include <string_view>
#include <vector>

#include "core/DateTimeText.h"

namespace zentarile {

enum class CandidateKind {
  BeforeBoundary,  // a minute before the band boundary near the time
  AfterBoundary,   // a minute after it
  RepeatedHour,    // the second time the clocks showed the time (turned back over it)
};

struct Candidate {
  CandidateKind kind;
  Birth birth;  // a chart birth like the one it stands beside
};

// How near a boundary a time has to be for candidates (the minutes either
// side, both ends included); 0 asks for none, even on the boundary itself.
// Below an hour, so that at most one boundary is ever near.
inline constexpr int kDefaultBoundaryMinutes = 15;
inline constexpr int kMaxBoundaryMinutes = 59;

// Appends the two boundary candidates of `chartBirth` (the birth after any
// summer time has been taken off) when its time lies within `minutes` of a
// band boundary: the same date at a minute before and a minute after the
// boundary, the date before or after where the minute crosses midnight.
// Seconds are ignored, as the hour sign ignores them. Nothing is appended
// for 00:00 ("time not given") or when `minutes` is 0 or less; more than
// kMaxBoundaryMinutes counts as kMaxBoundaryMinutes. A candidate that would
// fall outside the years 1 to 9999 is left out: 01.01.0001 00:10 has only
// the one after the boundary, 31.12.9999 23:55 only the one before.
void addBoundaryCandidates(const Birth& chartBirth, int minutes, std::vector<Candidate>& list);
// The same for a time known to be given: 00:00 then lies on the boundary
// of two bands like any whole even hour (a time summer time moved there),
// with 23:59 of the day before and 00:01 as its candidates.
void addBoundaryCandidates(const Birth& chartBirth, int minutes, std::vector<Candidate>& list,
                           bool timeGiven);

// The candidate's kind in one word, as the command line writes it: "before",
// "after" or "repeated".
std::string_view candidateKindName(CandidateKind kind);

}  // namespace zentarile
