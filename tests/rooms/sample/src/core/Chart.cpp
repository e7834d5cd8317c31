#include "core/Chart.h"
