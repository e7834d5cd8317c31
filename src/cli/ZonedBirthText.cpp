/*
 * Formats a birth's date and time as zero-padded text, building each in a small local buffer that
 * is copied into the returned string.
 */
#include <cstdio>

#include "cli/ZonedBirth.h"

namespace zentarile::cli {

std::string chartDateText(const Birth& birth) {
  const CivilDate d = birth.date.date();
  char text[32];
  std::snprintf(text, sizeof text, "%02u.%02u.%04u", unsigned{d.day}, unsigned{d.month},
                unsigned{d.year});
  return text;
}

std::string chartTimeText(const Birth& birth) {
  const TimeOfDay t = birth.time.timeOfDay();
  char text[32];
  // Seconds appear only when they are not zero: 07:05:00 gives "07:05", 07:05:09 stays whole.
  if (t.second == 0) {
    std::snprintf(text, sizeof text, "%02u:%02u", unsigned{t.hour}, unsigned{t.minute});
  } else {
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{t.hour}, unsigned{t.minute},
                  unsigned{t.second});
  }
  return text;
}

}  // namespace zentarile::cli
