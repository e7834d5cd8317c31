#include "gui/chart/ChartWindow.h"
