#include "core/Candidates.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace zentarile {
namespace {

namespace chr = std::chrono;

constexpr int kBandMinutes = 120;
constexpr int kDayMinutes = 24 * 60;

// The date `days` away from `date`, or nothing outside the years 1 to 9999.
std::optional<DateValue> shiftedDate(DateValue date, int days) {
  if (days == 0) return date;
  const CivilDate d = date.date();
  const chr::sys_days day =
      chr::sys_days{chr::year{d.year} / chr::month{d.month} / chr::day{d.day}} + chr::days{days};
  const chr::year_month_day ymd{day};
  return DateValue::fromCivil(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                              static_cast<unsigned>(ymd.day()));
}

// The chart birth at `minute` of `date`'s day, where a minute before the day
// or after it falls on the day before or after. Nothing outside the years.
std::optional<Birth> birthAt(DateValue date, int minute) {
  const int days = minute < 0 ? -1 : minute >= kDayMinutes ? 1 : 0;  // [-1, 1]
  const int ofDay = minute - days * kDayMinutes;                     // [0, kDayMinutes)
  const std::optional<DateValue> shifted = shiftedDate(date, days);
  if (!shifted) return std::nullopt;
  return Birth{*shifted, *DateValue::fromTime(static_cast<unsigned>(ofDay / 60),
                                              static_cast<unsigned>(ofDay % 60))};
}

}  // namespace

void addBoundaryCandidates(const Birth& chartBirth, int minutes, std::vector<Candidate>& list) {
  const TimeOfDay t = chartBirth.time.timeOfDay();
  addBoundaryCandidates(chartBirth, minutes, list, t.hour != 0 || t.minute != 0);
}

void addBoundaryCandidates(const Birth& chartBirth, int minutes, std::vector<Candidate>& list,
                           bool timeGiven) {
  const int within = std::min(minutes, kMaxBoundaryMinutes);  // (-inf, 59]
  if (within <= 0) return;
  const TimeOfDay t = chartBirth.time.timeOfDay();
  const int minute = t.hour * 60 + t.minute;  // [0, kDayMinutes)
  if (!timeGiven) return;
  const int intoBand = minute % kBandMinutes;  // [0, kBandMinutes)
  int boundary = 0;                            // [0, kDayMinutes]: 24:00 is the next midnight
  if (intoBand <= within) {
    boundary = minute - intoBand;
  } else if (kBandMinutes - intoBand <= within) {
    boundary = minute - intoBand + kBandMinutes;
  } else {
    return;
  }
  // A minute either side: [-1, kDayMinutes - 1] and [1, kDayMinutes + 1].
  if (const auto before = birthAt(chartBirth.date, boundary - 1))
    list.push_back({CandidateKind::BeforeBoundary, *before});
  if (const auto after = birthAt(chartBirth.date, boundary + 1))
    list.push_back({CandidateKind::AfterBoundary, *after});
}

std::string_view candidateKindName(CandidateKind kind) {
  switch (kind) {
    case CandidateKind::BeforeBoundary:
      return "before";
    case CandidateKind::AfterBoundary:
      return "after";
    case CandidateKind::RepeatedHour:
      return "repeated";
  }
  return {};
}

}  // namespace zentarile
