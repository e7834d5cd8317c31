#pragma once

#include <QWidget>

#include "core/Chart.h"
