#pragma once
// The work of one bulk copy after the region copy dialog was confirmed, without windows: the log's
// heading, the library work tables when the origin is _LIBRARY, the copy of the tab's component
// into each destination region (processes with the commodities they use), the removal of moved
// processes from their origin scenario, the stamp of the destination scenario and the timings.
// Everything runs in one transaction: a failure or Cancel leaves the database as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "copy/copy_log.h"
#include "copy/region_copy_port.h"
#include "core/progress.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace copyitems {

// A tab's component letter, its first cluster and the index column of its items.
struct BulkCopyTab {
  std::string component;
  std::int16_t cluster = 0;
  std::string itemPos;
};

struct BulkCopyRequest {
  std::int32_t mode = 0;  // CopyOrUpdateMode 0 to 6
  bool updateOnly = false;
  bool timesFamily = true;
  BulkCopyTab tab;
  BulkCopyTab commodityTab;  // the E tab, whose commodities come along with processes
  RegionCopyResult chosen;   // the dialog's choices
  // Rebuilds the tab's item list once the copy is committed; timed as "ChangeGroup".
  std::function<void()> refreshList;
};

enum class BulkCopyOutcome { Committed, Failed, Cancelled };

struct BulkCopyResult {
  BulkCopyOutcome outcome = BulkCopyOutcome::Failed;
  bool commoditiesCopied = false;  // the E tab's list is out of date
  bool ambiguity = false;          // operator parameters met rows they could not change
};

// The log line written last after Cancel.
inline constexpr const char* kCancelledLine = "Cancelled by the user; nothing was changed.";

// `progress` (may be null) is told the stage and region under way, with the share of the regions
// done; Cancel takes effect before the next region. A failure shows "Unexpected error in
// CSelector::CopyLibraryOrLocalItemsToRegions: <number> - <description>".
BulkCopyResult RunBulkCopy(ui::Prompt& prompt, const database::OpenModel& model, const BulkCopyRequest& request,
                           CopyLog& log, const CopyClock& clock, core::Progress* progress);

// What the command knows of a committed copy for the notes that follow it.
struct BulkCopyNoteFacts {
  std::int32_t mode = 0;
  bool timesFamily = true;
  bool timeSliceTab = false;
  std::string logPath;
};

// After a committed copy: the warning of ambiguous operator parameters, naming the log, and in the
// other family, after time slices were copied between regions, the reminder to check their
// additional characterizations.
void ShowBulkCopyNotes(ui::Prompt& prompt, const BulkCopyResult& result, const BulkCopyNoteFacts& facts);

// The commodities of the component that the processes' rows name in BASE or the origin scenario,
// by name; writes its timing line. A failure shows its warning and gives the names read so far.
std::vector<std::string> ListOfCommodities(ui::Prompt& prompt, const database::OpenModel& model, CopyLog& log,
                                           const CopyClock& clock, const std::string& component,
                                           const std::string& originScenario, const std::vector<std::string>& items,
                                           const std::string& originRegion);

}  // namespace copyitems
