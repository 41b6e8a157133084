#pragma once
// The copy of commodities, commodity groups, constraints and time slices into destination regions,
// one region after another: item rows, units, memberships, then time-independent and time-series
// rows. In the associated mode the items are the commodities that copied processes use: each
// arrives in BASE of a destination region that does not declare it there yet, with the memberships
// and rows of BASE of the origin region, else of the origin scenario; a commodity the destination
// declares in BASE keeps its memberships and rows. Nothing opens a transaction: the bulk copy's
// keeps or undoes the rows. A routine that fails shows "Unexpected error in CSelector::<procedure>:
// <number> - <description>" and gives false.

#include <cstdint>
#include <string>
#include <vector>

#include "copy/copy_log.h"
#include "copy/copy_tables.h"
#include "copy/copy_to_regions.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

// How the per-region copy runs and what it writes into the log.
struct CommodityCopyMode {
  bool associated = false;
  bool indent = false;    // two more blanks before every line
  std::string component;  // names the items in the log by its plural
};

bool QuickCopyCommodityItemsToRegions(ui::Prompt& prompt, const database::OpenModel& model, const CopyTables& tables,
                                      const CopyToRegions& copy, const CommodityCopyMode& mode, CopyLog& log,
                                      const CopyClock& clock);

// The other family's time slices: item rows and memberships only.
bool QuickCopyTimeSliceItemsToRegions(ui::Prompt& prompt, const database::OpenModel& model, const CopyToRegions& copy,
                                      const CommodityCopyMode& mode, CopyLog& log, const CopyClock& clock);

// The commodities one destination region received in BASE, by where their memberships came from.
struct DeclarationLists {
  std::vector<std::string> baseDeclared;
  std::vector<std::string> scenarioDeclared;
};

// Declares in BASE of the destination every item it does not declare there, with the origin
// region's BASE membership, else the origin scenario's. Nothing when the origin is BASE of the
// same region.
bool UpdateOrAddNewTblSetsAssocIOCommodity(ui::Prompt& prompt, dao::Database& db, const std::string& originScenario,
                                           const std::string& originRegion, const std::vector<std::string>& items,
                                           const std::string& destinationRegion, DeclarationLists& lists);

// The rows of the declared items (BASE rows of the BASE-declared, origin-scenario rows of the
// others) added as BASE rows of the destination, second region and Item5, Item6 "-"; existing
// rows stay as they are. Parameters named like BI_TRD(...) are left out.
bool UpdateOrAddNewTblTorTIDCommodityDataAssocIOCommodity(
    ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, bool timeIndependent,
    const std::string& originScenario, const std::string& originRegion, const std::string& destinationRegion,
    const std::string& itemPos, std::int16_t cluster, const DeclarationLists& lists);

}  // namespace copyitems
