#pragma once
// Repairs of the data of an opened model database, run at every open. Each finds nothing to do in
// a database that is in order and then says nothing; each that changes rows does so in one
// transaction, so that a failure leaves the database as it was.

#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Moves the first year index of COM_CUMNET and COM_CUMPRD rows of tblTIDDATA from Item1 to Item4,
// just before the second year index in Item5, and says how many rows it moved. A row that would
// collide with an existing one stops the repair: nothing is moved and the failure is reported.
void UpdateIndexOrderForCOM_CUMNETandPRD_Instances(ui::Prompt& prompt, dao::Database& database);

// Adds the item "<ProcPCG>" (the primary-commodity-group placeholder of PRC_ACTUNT rows) to every
// internal region of the model that lacks it. A failure adds nothing and is reported.
void EnsureProcPCGInEachInternalRegion(ui::Prompt& prompt, database::OpenModel& model);

// The same for the given regions, in the caller's transaction: region creation and the switch to
// internal run it before they commit. Failures reach the caller.
void AddProcPCGWhereMissing(dao::Database& database, const std::vector<std::string>& regions);

}  // namespace modDatabase

namespace basGlob {

// Deletes the time-series rows and the definitions of the obsolete parameters "B" and "E", both or
// neither. Failures reach the caller.
void DeleteObsoleteBAndEParameters(dao::Database& database);

}  // namespace basGlob
