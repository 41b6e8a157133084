#pragma once
// The global order of one level: its order rows (region _GLOBAL, scenario BASE, the time slice in
// Item5, its position as Value) read in order and renumbered.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

// Appends the time slices of the order parameter's rows to `timeSlices`, by position, equal
// positions by name: rows without a position first, those not yet placed (9999) after every placed
// one. Failures reach the caller.
void ReadTimeSliceOrder(dao::Database& db, const std::string& parameter, std::vector<std::string>& timeSlices);

// Gives each time slice of the list the position of its place in the list, 1, 2, ...; a time slice
// without an order row gets one with `addMissingRows`, else none but it uses up its place.
// Positions are 16-bit: a longer list raises (6). Failures reach the caller.
void StoreTimeSliceOrder(dao::Database& db, const std::vector<std::string>& timeSlices, const std::string& parameter,
                         bool addMissingRows = false);

// Renumbers the rows of the order parameter 1..n in their order, in one savepoint. False after the
// warning "Unexpected error in modNewTimeSliceTIMES::ShuffleUpTS_ORDValues: <number> <description>",
// the level then left as it was.
bool ShuffleUpTS_ORDValues(ui::Prompt& prompt, dao::Database& db, const std::string& parameter);

// Renumbers the Seasonal, the Weekly and the Day-Night order; false at the first level that fails.
bool ShuffleUpAllTSOrders(ui::Prompt& prompt, dao::Database& db);

// Puts the time slices that have no place in their level's order yet (9999, or no value) after the
// placed ones, in the order of `listed` (those it does not name after them, by name), and renumbers
// every level 1..n. One savepoint; false after the warning "Unexpected error in
// modNewTimeSliceTIMES::PlaceTimeSlicesInListedOrder: <number> <description>".
bool PlaceTimeSlicesInListedOrder(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& listed);

}  // namespace modNewTimeSliceTIMES
