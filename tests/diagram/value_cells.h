#pragma once
// The cells of the tables that the chart and export tests hand over: E an empty cell, T a text.

#include <string>

#include "platform/dao/value.h"

namespace diagramtest {

inline const dao::Value E;
inline dao::Value T(const char* text) { return dao::Value(std::string(text)); }

}  // namespace diagramtest
