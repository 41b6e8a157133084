#pragma once
// The parameter data rows of a list of items merged from an origin scenario and region into a
// destination scenario and region, one table per call (time-independent or time-series). Only rows
// of parameters that hold the copied component at `itemPos` in its `cluster` are read, and only for
// items with a membership row in the destination scenario and region. A destination row with the
// same key takes the origin's values and tag, unless it is a user value ("U", or no tag) and
// overwriting those is not allowed; a missing row is added when its parameter suits the
// destination region and its region-bound items exist there. Row comments are not copied.
// The rows are written by a few statements over all the rows at once; no transaction is opened:
// the caller's keeps or undoes them. An error shows its warning and gives false.

#include <cstdint>
#include <string>
#include <vector>

#include "copy/copy_tables.h"
#include "copy/copy_to_regions.h"
#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

struct DataRowCopy {
  bool allowOverwriteOfU = false;
  bool updateOnly = false;
  bool timeIndependent = false;  // tblTIDDATA, else tblTDATA
  std::string originScenario;
  std::string originRegion;
  std::vector<std::string> items;
  std::string destinationScenario;
  std::string destinationRegion;
  std::string itemPos;  // "1" .. "6"
  std::int16_t cluster = 0;
};

// The rows of one table of a copy into regions, for one destination region; missing rows are
// added in the update operations too.
DataRowCopy DataRowsInto(const CopyToRegions& copy, const std::string& destinationRegion, bool timeIndependent);

// Commodities, constraints and time slices: every row has the second region "-"; a missing row of a
// global parameter is added only to _GLOBAL, one of any other parameter only elsewhere.
bool UpdateOrAddNewTblTorTIDCommodityData(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                          const DataRowCopy& copy);

// Processes: a second region "-" stays, the origin region becomes the destination region, and a row
// naming any third region keeps it and may only update an existing row.
bool UpdateOrAddNewTblTorTIDTechnologyData(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                           const DataRowCopy& copy);

// The tag of a row written by a copy: "N" into _LIBRARY, "L" out of it, else the origin's own
// (Null stays Null). Region names compare exactly.
dao::Value LibraryOperatorForCopiedRow(const std::string& originRegion, const std::string& destinationRegion,
                                       const dao::Value& originTag);

}  // namespace copyitems
