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
// A number cell's value: the number of a number, or of a text that is one ("1234.5", " -2 "); any
// other value unchanged.
dao::Value NumberValue(const dao::Value& value);
// The text a number cell shows: a number with `decimals` places and "," between thousands; any
// other value as PlainText.
std::string NumberText(const dao::Value& value, int decimals);

}  // namespace grid
