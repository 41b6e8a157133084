#pragma once
// A time slice declared and changed in every region at once, where every region holds the same
// time slices: set-based statements over tblRegions, external regions (GroupFlags 5) left out in
// the TIMES family. Each call runs in one savepoint: a failure rolls every change of the call
// back, warns "modNewTimeSlice::<procedure> - unexpected error <number> <description>." and
// "Please contact Veltrane!" on a line of its own, and gives false.

#include <cstdint>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSlice {

// The time slice's item row, its BASE set row with the mask and, for a comment that is not empty,
// its BASE comment row, in every region that takes part.
bool AddNewTimeSliceItemToAllRegions(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& name,
                                     const std::string& description, std::int32_t mask, const std::string& comment);

// What changed of name, description, mask and comment (compared exactly), applied to the time
// slice wherever it is declared: the memberships and comments of every scenario follow. Items of
// another component that bear the name keep theirs. A first comment is written in BASE in every
// region that takes part and holds the time slice. Nothing changed gives true.
bool EditTimeSliceItemInAllRegions(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& oldName,
                                   const std::string& newName, const std::string& oldDescription,
                                   const std::string& newDescription, std::int32_t oldMask, std::int32_t newMask,
                                   const std::string& oldComment, const std::string& newComment);

}  // namespace modNewTimeSlice
