/*
 * Holds a day as plain text, with no behaviour.
 */
#pragma once

#include <string>

struct Chart {
  std::string day;
};
