#pragma once
// What the bulk copy of a tab's selected items asks the user before it copies: either why it
// refuses (the time-slice tab while a scenario other than BASE is edited, or no selected item of
// the kind the operation starts from), or how the region copy dialog is set up for the operation
// (CopyOrUpdateMode 0 to 6).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "copy/region_copy_port.h"
#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}
namespace scenarios {
class Selection;
}

namespace copyitems {

// The operation text of a CopyOrUpdateMode: the dialog's caption and the log's title.
std::string CopyOrUpdateOperation(std::int32_t mode);

struct BulkCopyFacts {
  std::int32_t mode = 0;
  bool timeSliceTab = false;
  bool timesFamily = true;
  std::string editScenario;
  bool libraryRegionTables = false;
  std::vector<ItemListEntry> items;  // the tab's list, item-region keys in list order
  // The destinations of the last bulk copy (the selection's); none before the first.
  std::optional<std::vector<std::string>> lastCopyDestinations;
};

struct BulkCopyRefusal {
  std::string text;
  std::string title;
  ui::Icon icon = ui::Icon::Exclamation;
};

struct BulkCopySetup {
  std::optional<BulkCopyRefusal> refusal;
  RegionCopySetup dialog;
};

// Reads the regions of the model and, for the found item, the scenario that declares it.
BulkCopySetup BulkCopySetupOf(const database::OpenModel& model, const BulkCopyFacts& facts);

// After OK: every operation but the copy into the library region remembers its destinations in the
// selection for the next bulk copy of the program run.
void RememberCopyDestinations(scenarios::Selection& selection, std::int32_t mode,
                              const std::vector<std::string>& regionsSelected);

}  // namespace copyitems
