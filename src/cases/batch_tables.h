#pragma once
// The tables of stored batches of model runs, which databases made before batches lack.

namespace modBatchManagement {

// Creates tblBatches and tblBatchesCases when they are missing and then tells the user; a database
// that has both is left alone. True when both exist afterwards; a failure is reported.
bool AddBatchManagementTablesToDatabase();

}  // namespace modBatchManagement
