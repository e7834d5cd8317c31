/*
 * Returns success at once, without using anything it includes.
 */
#include "gui/chart/ChartWindow.h"

int main() { return 0; }
