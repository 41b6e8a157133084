#pragma once
// How a cell's value reads as text: Null empty, Yes/No "True" or "False", numbers in the C locale,
// shown with the cell's decimal places and edited in full.

#include <string>

#include "platform/dao/value.h"

namespace grid {

// The text a cell shows: a fractional number (a REAL of the database) with `decimals` places,
// whole numbers and texts as they are.
std::string DisplayText(const dao::Value& value, int decimals);
// The text a cell is edited as and that a row rule reads: numbers in full, without padding.
std::string PlainText(const dao::Value& value);

}  // namespace grid
