#pragma once
// The scans of the process topology check over the work tables (topology_work_tables.h). Each
// writes its sections and finding lines to the log, adds its findings to the count and, when
// deleting, removes the failing rows; the caller holds the transaction. A scan reports its own
// failure with a warning and returns False.

#include <string>
#include <vector>

#include "database/topology_log.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

enum class ParamDataTable { TimeSeries, TimeIndependent };  // tblTDATA, tblTIDDATA

// Rows of process parameters in the scenarios and regions given (none given: no row) whose
// commodity in Item2, or commodity standing where the parameter takes a commodity group (Item3,
// Item4), is neither a TOP-IN nor a TOP-OUT of the row's process in the row's scenario and region.
// One section per position; a row deleted in one section is not found again in the next.
bool DisplayParamsNotMatchingProcessTopology(ui::Prompt& prompt, dao::Database& db, ParamDataTable table,
                                             const std::vector<std::string>& scenarios,
                                             const std::vector<std::string>& regions, bool deleting, long long& count,
                                             TopologyLog& log);

// COM_GMAP rows of the true commodity groups whose member commodity is neither an input nor an
// output of a process that uses the group: one finding line per row and process.
bool DeleteCOM_GMAPParamsNotMatchingProcessTopology(ui::Prompt& prompt, dao::Database& db, bool deleting,
                                                    long long& count, TopologyLog& log);

}  // namespace modDatabase
