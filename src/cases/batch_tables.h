#pragma once
// The tables of stored batches of model runs, which databases made before batches lack.

#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace modBatchManagement {

// Creates tblBatches and tblBatchesCases in the model's database when they are missing and then
// tells the user; a database that has both is left alone. True when both exist afterwards; a
// failure is reported.
bool AddBatchManagementTablesToDatabase(ui::Prompt& prompt, const database::OpenModel& model);

}  // namespace modBatchManagement
