/*
 * Turns the rows of tblRegions into list entries and turns the dialog's button presses into a
 * refusal, a question, a message or a call to modMultiRegion. No state is kept between calls: the
 * caller holds the entries and hands a region's name and picture number back in, and that picture
 * number, not the database, decides which way the internal/external switch goes. Only cmdDelete
 * leads to a change of the model. Names are compared exactly here, letter case included.
 */
#include "regions/region_management.h"

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/model_family.h"
#include "platform/dao/recordset.h"
#include "regions/region_collections.h"
#include "regions/region_maintenance.h"

namespace regions {

namespace {

constexpr std::int16_t kPlainImage = 16;

ui::Message Information(const std::string& title, const std::string& text) {
  return {text, title, ui::Buttons::OK, ui::Icon::Information};
}

}  // namespace

std::vector<RegionListEntry> ReadRegionList(dao::Database& db, bool times) {
  std::vector<RegionListEntry> entries;
  dao::Recordset rows = db.OpenSnapshot("SELECT Region, Description, GroupFlags FROM tblRegions ORDER BY Region");
  for (; !rows.Eof(); rows.MoveNext()) {
    // A Null name reads as empty text. The comparison with the template name uses the untrimmed
    // text, and trimming happens only for the entry itself.
    const std::string region = rows.Get("Region").TextOr("");
    if (region == modMultiRegion::kTemplateRegion) continue;
    // GroupFlags is selected but not read by name here: the current row as a whole goes to
    // GetRegionImageIndex, so the column list of the SELECT and that function belong together.
    entries.push_back({modUtilities::TrimBlanks(region), modUtilities::TrimBlanks(rows.Get("Description").TextOr("")),
                       times ? modMARKAL_TIMES::GetRegionImageIndex(rows) : kPlainImage});
  }
  return entries;
}

std::optional<size_t> EntryToSelect(const std::vector<RegionListEntry>& entries, const std::string& region) {
  if (entries.empty()) return std::nullopt;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].name == region) return i;
  // With entries "A" and "B", the region "b" matches neither and gives 0, the entry "A". The index
  // holds only for the list that was searched.
  return 0;
}

bool EditAndDeleteEnabled(const std::string& region) { return region != modMultiRegion::kGlobalRegion; }

// The value is the kind to change to, not the present one: picture 35 (internal) gives false,
// picture 36 gives true. A caller must test for a value before reading it, since false and none
// mean different things.
std::optional<bool> ToggleTarget(const std::string& region, std::int16_t image) {
  if (region == modMultiRegion::kGlobalRegion) return std::nullopt;
  if (image == kInternalRegionImage) return false;
  if (image == kExternalRegionImage) return true;
  return std::nullopt;
}

std::optional<ui::Message> NewRegionAdvice(const database::CapabilityFlags& flags, bool timesFamily,
                                           const std::string& region, bool internal) {
  if (!timesFamily) {
    if (!flags.FlexTSLAware) return std::nullopt;
    return Information("", "The new Region '" + region + "' contains the same TimeSlice Items as existing Regions.");
  }
  // The external case is settled before SameTimeSlicesInEveryRegion is looked at, so an external
  // region gets the same text whatever that flag says.
  if (!internal)
    return Information("New External Region created",
                       "The new External Region " + region + " has been created, containing the ANNUAL TimeSlice.");
  // The first step is shared by both internal texts. It starts with its own line break, so it is
  // appended directly after "You should:".
  const std::string drate =
      std::string(kLineBreak) + "  1. Move to the Global tab and specify values for G_DRATE (in Region " + region + ").";
  if (flags.SameTimeSlicesInEveryRegion)
    return Information("New Region needs values for G_DRATE and for G_YRFR",
                       "The new Region '" + region + "' contains the same TimeSlice Items as existing Regions. You should:" +
                           drate + kLineBreak + "  2. Move to the TimeSlice tab and specify G_YRFR Values for TimeSlices in Region " +
                           region + ".");
  return Information("New Internal Region needs values for G_DRATE and may need additional TimeSlices",
                     "The new Internal Region " + region + " contains only the ANNUAL TimeSlice. You should:" + drate +
                         kLineBreak + "  2. Move to the TimeSlice tab and specify any additional TimeSlices needed in Region " +
                         region + ".");
}

bool RefuseGlobalEdit(ui::Prompt& prompt, const std::string& region) {
  if (region != modMultiRegion::kGlobalRegion) return false;
  core::ShowWarning(prompt, "Editing of Region _GLOBAL is not allowed!");
  return true;
}

bool cmdDelete(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region) {
  if (region == modMultiRegion::kGlobalRegion) {
    core::ShowWarning(prompt, "Deletion of Region _GLOBAL is not allowed!");
    return false;
  }
  const ui::Answer answer = prompt.Say(
      "Please confirm that you wish to delete the Region '" + region + "' and all associated Data and Results." +
          kLineBreak + "NOTE: This deletion cannot be undone!",
      ui::Buttons::OKCancel, ui::Icon::Exclamation, "Confirm Deletion of Region '" + region + "'", 2);
  if (answer != ui::Answer::OK) return false;
  // The result is dropped on purpose of the return value: DeleteRegion reloads the collections
  // even when it fails, so the caller has to refresh in both cases.
  modMultiRegion::DeleteRegion(prompt, model, timesFamily, region);
  return true;
}

RegionManagementReaction ReactionAfterRegionManagement(const RegionManagementResult& result, int dataMode,
                                                       bool currentTabIsParameterGlobalOrTrade) {
  RegionManagementReaction reaction;
  if (dataMode == 0) return reaction;
  // A deletion or rename outranks an addition. When both flags are set, markAllDirty covers every
  // list and dirtyComponents stays empty, so a caller must test markAllDirty first.
  if (result.RebuildLVsRequired) {
    reaction.markAllDirty = true;
    reaction.rebuildCurrentList = true;
  } else if (result.RegionAdded) {
    reaction.dirtyComponents = {"W", "D", "G"};
    reaction.rebuildCurrentList = currentTabIsParameterGlobalOrTrade;
  }
  return reaction;
}

}  // namespace regions
