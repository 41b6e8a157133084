#pragma once
// Comparisons of database values as the old runtime compares Variants: numbers by value, texts
// exactly, a number below any text, Empty as 0 or as the empty text; Null equals nothing.

#include <vector>

#include "platform/dao/value.h"

namespace ListUtils {

// Both Null: False; exactly one Null: True; otherwise True when the values are not equal.
bool ValuesDiffer(const dao::Value& first, const dao::Value& second);

// True as soon as ValuesDiffer for an index from 1 to count (1-based arrays, as the field
// arrays of the records are; index 0 is not compared). A count below 1 reads nothing.
bool ArraysDiffer(int count, const std::vector<dao::Value>& first, const std::vector<dao::Value>& second);

}  // namespace ListUtils

namespace modUtilities {

// The first when it is greater (less) than the second, else the second: a tie, or a Null on
// either side, gives the second.
dao::Value MaxOf(const dao::Value& first, const dao::Value& second);
dao::Value MinOf(const dao::Value& first, const dao::Value& second);

}  // namespace modUtilities
