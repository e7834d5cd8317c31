// The year sign: the birth year's place in the twelve-year cycle that starts
// with sign 1 (Крыса) in 2008. In odd years the first days of January still
// belong to the sign of the year before.
//
//   yearSign({2008, 1, 1});    // Sign(1)  Крыса
//   yearSign({2009, 1, 12});   // Sign(1)  Крыса: before the January boundary
//   yearSign({2009, 1, 13});   // Sign(2)  Бык
//   yearSign({1, 1, 1});       // Sign(9)  Обезъяна
#pragma once

#include "core/ChartTrace.h"
#include "core/DateValue.h"
#include "core/Sign.h"

namespace zentarile {

Sign yearSign(CivilDate birth);
// The same, recording in `steps` the numbers it used.
Sign yearSign(CivilDate birth, YearSignSteps& steps);

}  // namespace zentarile
