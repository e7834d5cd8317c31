#pragma once

#include "gui/common/Scale.h"
