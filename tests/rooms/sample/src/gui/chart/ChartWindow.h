#pragma once

#include <gui/common/Scale.h>

#include "gui/birth/BirthWindow.h"
#include "store/Store.h"
