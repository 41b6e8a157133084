#pragma once
// The writers of a time slice's year fraction (G_YRFR) and parent (TS_PARENT) rows in tblTIDDATA.
// Each takes the caller's table recordset on tblTIDDATA with the index "PrimaryKey", finds its row
// with one seek on the ten key fields and writes it. A failure warns "Unexpected error in
// modNewTimeSliceTIMES::<writer>: <number> <description> Please contact Veltrane!" and gives
// false, so that the caller can roll back.

#include <string>
#include <vector>

#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

// Starts a new attribute row (AddNew) with its ten key values in key order (Region, Region2,
// Item1 .. Item6, ScenarioName, Parameter), LibraryOperator "N" and HasComment False; the caller
// sets Value and updates.
void AddNewAttributeRow(dao::Recordset& tidData, const std::vector<dao::Value>& key);

// The G_YRFR row of the time slice: added when missing (1 for ANNUAL, else empty); an existing
// row's value is reset the same way unless keepExisting.
bool CreateGYRFRInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                         const std::string& timeSlice, const std::string& scenario, bool keepExisting);

// The TS_PARENT row of the child under the parent, added or set to 1; nothing for ANNUAL.
bool CreateTSPARENTInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                            const std::string& childTimeSlice, const std::string& parentTimeSlice,
                            const std::string& scenario);

// Moves the child's TS_PARENT row from the old parent to the new one, its value set to 1; a
// missing old row makes the new one. An unchanged parent only resets a value other than 1 (an
// empty value stays). Nothing for ANNUAL. A move onto a parent that already has a row fails.
bool EditOrCreateTSPARENTInstance(ui::Prompt& prompt, dao::Recordset& tidData, const std::string& region,
                                  const std::string& childTimeSlice, const std::string& oldParentTimeSlice,
                                  const std::string& newParentTimeSlice, const std::string& scenario);

}  // namespace modNewTimeSliceTIMES
