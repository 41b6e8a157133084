#pragma once
// The TIMES system sets at the head and tail of a regional sets section, derived from the
// workbench's own tables: the regions, the commodity groups, the unit catalogue, the units of
// commodities and processes, the years of past investments and the data years. Each writer reports
// its own failure in a warning and returns false; what it wrote stays in the file.

#include <string_view>

#include "runs/dd_file.h"

namespace modRunModelUtils {

// ALL_REG: the region, then the database's external regions. Always written.
bool PutOutALL_REGSetForTIMES(runs::DdFile& file, std::string_view region);
// REG: the region with its description; a region missing from tblREGIONS is reported and nothing
// is written.
bool PutOutREGSetForTIMES(runs::DdFile& file, std::string_view region);
// One block per commodity group with a GAMSArgs, named after the group, groups in Flag order and
// their members (commodities and commodity groups of the region) in item order.
bool PutOutCommGroupSetForTIMES(runs::DdFile& file, std::string_view scenario, std::string_view region);
// The units of the four unit components COMM, TACT, TCAP and MONY.
bool PutOutUnitsInTblUnits(runs::DdFile& file, std::string_view setName);
// The units of one unit component.
bool PutOutUnitsInTblUnitGroups(runs::DdFile& file, std::string_view setName, std::string_view unitComponent);
// region.item.unit of the region's items of one component with a unit of the unit component,
// leaving out the items whose set word is exactly 1073741824.
bool PutOutUnitsSetsForTIMES(runs::DdFile& file, std::string_view scenario, std::string_view region,
                             std::string_view setName, std::string_view itemComponent,
                             std::string_view unitComponent);
// PRC_DESC or COM_DESC: region.item and the full description between quotes, of the region's
// items of the component that are in the scenario's sets and have a description, leaving out the
// items whose set word is exactly 1073741824.
bool PutOutItemDescriptionsForTIMES(runs::DdFile& file, std::string_view scenario, std::string_view region,
                                    std::string_view setName, std::string_view itemComponent);
// PASTYEAR: the years (Item6) of the region's NCAP_PASTI rows in the scenario, in text order.
bool PutOutSetPASTYEARForTIMES(runs::DdFile& file, std::string_view scenario, std::string_view region);
// DATAYEAR: the data years. Always written, an empty block when there is none.
bool PutOutSetDATAYEARForTIMES(runs::DdFile& file);

}  // namespace modRunModelUtils
