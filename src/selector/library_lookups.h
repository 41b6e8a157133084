#pragma once
// What the item commands look up about the library region and the operator parameters.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace selector {

// True when the item has a namesake in the library region; false for an item of that region.
bool ExistsInLibraryRegion(dao::Database& db, const std::string& item, const std::string& region);

// True when the item is declared in BASE in the library region under the same component; false
// for an item of that region.
bool IsLibraryChildItem(dao::Database& db, const std::string& item, const std::string& region,
                        const std::string& component);

// The field of the operator parameter's row in tblMapOperatorParamsToTIMESParams; without a row,
// the warning "Error in CSelector::GetOperatorParam. Please contact Veltrane!" and Empty.
dao::Value GetOperatorParam(ui::Prompt& prompt, dao::Database& db, std::string_view field,
                            const std::string& operatorParameter);

// True when the set flags hold a bit of the process set SRCENCP.
bool IsInSetSRCENCP(dao::Database& db, std::int32_t groupFlags);

}  // namespace selector
