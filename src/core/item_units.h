#pragma once
// The unit rows of an item: one tblITEMSUNITS row per region, item and unit component.

#include <string>

#include "platform/dao/database.h"

namespace basGlob {

// Writes the item's unit of one unit component. In add mode a new row is added (an existing row
// raises 3022 to the caller); otherwise the row is edited, or added when there is none. An empty
// `unitId` writes nothing. Failures reach the caller, which takes back its transaction.
void UpdateTblItemsUnits(dao::Database& db, bool addMode, const std::string& item, const std::string& region,
                         const std::string& unitComponent, const std::string& unitId);

}  // namespace basGlob
