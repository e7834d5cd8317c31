#pragma once

#include "core/Chart.h"
