#pragma once
// The index tuple of a GAMS data line: a data row's regions and items as quoted labels of fixed
// width joined by ".", as the data-dictionary and rule writers put them before the row's values.

#include <string>

#include "database/open_model.h"
#include "platform/dao/recordset.h"
#include "runs/dd_rows.h"

namespace basGlob {

// The components are Region and Region2 with both regions, else Region with region, then Item1 ..
// Item6; Item6 becomes its stochastic label when Cluster6 is 81. Components "-" and "_" are left
// out; each other is quoted and padded with blanks to itemNameWidth + 2 characters, the last one
// too, so that a full tuple is exactly the parameter's tuple width.
std::string BuildGamsIndexTuple(const runs::ParamDataRow& row, bool withBothRegions, bool withRegion,
                                int itemNameWidth);

// The same for a recordset standing on a data row joined with its parameter (Region, Region2,
// Item1 .. Item6, Cluster6). A Null region or item raises.
std::string BuildGamsIndexTuple(const dao::Recordset& row, bool withBothRegions, bool withRegion, int itemNameWidth);

}  // namespace basGlob
