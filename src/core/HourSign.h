// The hour sign: the birth time's two-hour band. A time on a band boundary,
// a whole even hour such as 00:00 (the preset, meaning "no time given"),
// leaves the hour undetermined. Seconds are ignored.
//
//   hourSign({0, 1});    // Sign(1)  Крыса
//   hourSign({12, 30});  // Sign(7)  Лошадь
//   hourSign({14, 0});   // nothing: undetermined
#pragma once

#include <optional>
#include <string_view>

#include "core/ChartTexts.h"
#include "core/ChartTrace.h"
#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

inline constexpr std::string_view kUndeterminedHourText = slotText("Не определен");

std::optional<Sign> hourSign(TimeOfDay birthTime);
// The same, recording in `steps` the band it found or why it found none.
std::optional<Sign> hourSign(TimeOfDay birthTime, HourSignSteps& steps);

}  // namespace zentarile
