#pragma once
// Region Management (frmRegion) without its window: the list of regions with their pictures, the
// rules of its buttons and of the internal/external switch, the advice after a new region, the
// delete command, and what the main window does with the dialog's results.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"

namespace dao {
class Database;
}
namespace database {
struct CapabilityFlags;
struct OpenModel;
}

namespace regions {

// What the dialog changed that the item lists must follow.
struct RegionManagementResult {
  bool RebuildLVsRequired = false;  // a region was deleted or renamed
  bool RegionAdded = false;
};

inline constexpr std::int16_t kInternalRegionImage = 35;
inline constexpr std::int16_t kExternalRegionImage = 36;

struct RegionListEntry {
  std::string name;         // trimmed
  std::string description;  // trimmed, empty for Null
  std::int16_t image = 16;  // picture number of ilContactImages
};

// Every region of `db` but "-", in name order, with its picture in the TIMES family (37 "_GLOBAL", 35
// internal, 36 external, 16 any other kind) and 16 in the other family.
std::vector<RegionListEntry> ReadRegionList(dao::Database& db, bool timesFamily);
// The entry whose name is `region` exactly (letter case counts), else the first; none when empty.
std::optional<size_t> EntryToSelect(const std::vector<RegionListEntry>& entries, const std::string& region);
// "Edit..." and "Delete" serve every region but "_GLOBAL".
bool EditAndDeleteEnabled(const std::string& region);
// The kind a double click switches the entry to (true internal), none when it is not switched:
// "_GLOBAL", and regions shown with another picture than 35 or 36.
std::optional<bool> ToggleTarget(const std::string& region, std::int16_t image);

// The information after a new region, chosen by its kind and the model's SameTimeSlicesInEveryRegion;
// in the other family only when FlexTSLAware.
std::optional<ui::Message> NewRegionAdvice(const database::CapabilityFlags& flags, bool timesFamily,
                                           const std::string& region, bool internal);

// Edit of "_GLOBAL" is refused with a warning: true when refused.
bool RefuseGlobalEdit(ui::Prompt& prompt, const std::string& region);
// Delete: "_GLOBAL" is refused; otherwise the user confirms and the region is deleted with its data
// and results (modMultiRegion::DeleteRegion). True when the deletion was attempted: the list and
// the results must then follow.
bool cmdDelete(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region);

// What the main window does after the dialog closed, in a data mode only: a deletion or rename
// rebuilds every list (the current one at once); a creation alone marks the time-slice,
// commodity-group and global lists out of date and rebuilds the current list when it is the
// parameter, global or trade tab.
struct RegionManagementReaction {
  bool markAllDirty = false;
  std::vector<std::string> dirtyComponents;
  bool rebuildCurrentList = false;
  bool operator==(const RegionManagementReaction&) const = default;
};
RegionManagementReaction ReactionAfterRegionManagement(const RegionManagementResult& result, int dataMode,
                                                       bool currentTabIsParameterGlobalOrTrade);

}  // namespace regions
