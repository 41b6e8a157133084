// Writing the time slice after the checks of OK have passed: in its region mirrored into _GLOBAL,
// in every region at once, or in every region that holds it; then its level's global order. One
// savepoint holds it all: a step that fails shows its message and nothing stays written.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "exchange/set_membership_copy.h"
#include "itemdialogs/timeslice/time_slice_dialog.h"
#include "items/item_rename.h"
#include "items/item_rows.h"
#include "platform/dao/recordset.h"
#include "timeslices/every_region_items.h"
#include "timeslices/time_slice_deletion.h"
#include "timeslices/time_slice_items.h"
#include "timeslices/time_slice_levels.h"
#include "timeslices/time_slice_order.h"

namespace timeslices {

namespace {

constexpr const char* kGlobalRegion = "_GLOBAL";

// A writer that reports failure by its result alone.
void Need(bool done, const std::string& writer) {
  // The exception carries the writer's name, so the warning that Step shows tells which writer
  // gave up.
  if (!done) throw std::runtime_error(writer + " did not complete");
}

// A service that has shown its own message.
void NeedShown(bool done) {
  // ReportedFailure carries no text to show: it ends the work and lets Step return false without a
  // second message.
  if (!done) throw core::ReportedFailure();
}

// Runs a step of the writer; a failure not shown yet is shown as the step's.
bool Step(ui::Prompt& prompt, const std::string& procedure, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const core::ReportedFailure&) {
    // Only the false travels on from here; SaveTimeSlice turns it into a rollback.
    return false;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("frmAddItemTIMESTimeSlice::" + procedure, error));
    return false;
  }
}

// Counting gives 0 for an item the region lacks, so the caller gets a plain false and needs no
// test for an empty result.
bool HasItem(dao::Database& db, const std::string& region, const std::string& item) {
  return db.Scalar("SELECT COUNT(*) FROM tblITEMS WHERE Region = ? AND Item = ?", {dao::Value(region), dao::Value(item)})
             .ToLong() > 0;
}

bool HasSetRow(dao::Database& db, const std::string& scenario, const std::string& region, const std::string& item) {
  return db.Scalar("SELECT COUNT(*) FROM tblSETS WHERE ScenarioName = ? AND Region = ? AND Item = ?",
                   {dao::Value(scenario), dao::Value(region), dao::Value(item)})
             .ToLong() > 0;
}

bool HasCommentRow(dao::Database& db, const std::string& scenario, const std::string& region, const std::string& item) {
  return db.Scalar("SELECT COUNT(*) FROM tblItemsComments WHERE ScenarioName = ? AND Region = ? AND Item = ?",
                   {dao::Value(scenario), dao::Value(region), dao::Value(item)})
             .ToLong() > 0;
}

}  // namespace

bool TimeSliceDialog::SaveTimeSlice() {
  // The savepoint opens before a route is chosen, so the rows of the region, those of _GLOBAL and
  // the order stand or fall together.
  dao::TransactionGuard savepoint(Db());
  bool ok = false;
  // The model-wide flag is tested first and overrides the dialog's two region flags. Without it,
  // an Edit of a slice that other regions hold goes to all of them; with the this-region-only
  // option ticked, the same Edit takes the last route and changes msCurRegion and _GLOBAL.
  if (Opened().Flags.SameTimeSlicesInEveryRegion)
    ok = SaveTimeSliceInAllRegions();
  else if (menmMode == core::kEditItem && mblnEditWhereTimeSliceInOtherRegions &&
           !mblnEditNameAndDescChangesOnlyInCurRegion)
    ok = SaveTimeSliceEditInItsRegions();
  else
    ok = SaveTimeSliceInRegion() && UpdateGlobalRegionForItemChanges();
  // The order comes last and only after a successful route, so a failed route shows its own
  // message and no second one from here.
  if (ok && GlobalOrderChanged()) ok = UpdateGlobalTimeSliceOrder();
  if (!ok) {
    savepoint.Rollback();
    return false;
  }
  savepoint.Commit();
  return true;
}

// Writes the rows of msCurRegion alone; SaveTimeSlice lets UpdateGlobalRegionForItemChanges follow
// when this returns true.
bool TimeSliceDialog::SaveTimeSliceInRegion() {
  return Step(prompt_, "SaveTimeSliceInRegion", [this] {
    dao::Database& db = Db();
    const std::string& region = msCurRegion;
    switch (menmMode) {
      case core::kNewItem:
      case core::kMoveItem:
      case core::kCopyItem:
        // Items are declared once per region: a copy into another scenario under its own name has its row.
        if (menmMode == core::kNewItem || !HasItem(db, region, msCurItem))
          Need(modDatabase::AddTblItemsRow(db, "W", msCurItem, region, msCurDescription, false),
               "modDatabase::AddTblItemsRow");
        // The set row is keyed by scenario, so unlike the item row it is added in all three modes,
        // for msCurScenario.
        Need(modDatabase::AddTblSetsRow(db, msCurScenario, msCurItem, region, mlCurGroupFlags),
             "modDatabase::AddTblSetsRow");
        // The row just added has the new flags, while the item's set rows in other scenarios may
        // still have the old ones; this brings them into line. New has no earlier flags to
        // correct.
        if (menmMode != core::kNewItem && mlCurGroupFlags != mlIniGroupFlags)
          NeedShown(
              modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt_, db, msCurItem, region, mlCurGroupFlags));
        Need(modDatabase::AddTblItemsCommentsRow(db, msCurScenario, msCurItem, region, msCurComment),
             "modDatabase::AddTblItemsCommentsRow");
        return;
      case core::kEditItem:
        // The edit goes first because it renames the rows, and SaveEditedComment looks for the set
        // and comment rows under msCurItem.
        EditTimeSliceInRegion(region);
        SaveEditedComment(region, msIniScenario, msCurScenario);
        return;
      default:
        return;
    }
  });
}

// The order of the three steps matters: the item row is found by the old name, the rename then
// carries the other tables along, and the flags are set under the new name. Renaming S1 to S2 with
// new flags edits row S1, renames S1 to S2, then updates the flags of S2. Failures leave as
// exceptions, so it has to run inside Step.
void TimeSliceDialog::EditTimeSliceInRegion(const std::string& region) {
  dao::Database& db = Db();
  if (msCurItem != msIniItem || msCurDescription != msIniDescription) {
    bool missing = false;
    Need(modDatabase::EditTblItems(prompt_, db, msIniItem, "W", msCurItem, region, msCurDescription, false, true,
                                   &missing),
         "modDatabase::EditTblItems");
    // Without this stop, the rename and flag steps would go on for a time slice that has no item
    // row in the region.
    if (missing) throw std::runtime_error("TimeSlice " + msIniItem + " is missing in region " + region);
  }
  if (msCurItem != msIniItem)
    NeedShown(modDatabase::RenameRegionItemInAllTables(prompt_, db, "W", region, msIniItem, msCurItem));
  if (mlCurGroupFlags != mlIniGroupFlags)
    NeedShown(modNewImportExcel::UpdateItemGroupFlagsInAllScenarios(prompt_, db, msCurItem, region, mlCurGroupFlags));
}

// Expects any rename in the region to be done. The comment is written to the new scenario if that
// has the set row, otherwise to the old one.
void TimeSliceDialog::SaveEditedComment(const std::string& region, const std::string& oldScenario,
                                        const std::string& newScenario) {
  // Only a changed text is written, so a changed scenario alone leaves the comment row as it is.
  if (msIniComment == msCurComment) return;
  dao::Database& db = Db();
  // A comment row stands only beside the slice's set row of its scenario: a slice that the new
  // scenario does not declare keeps its comment in the scenario it was read from, and one that
  // neither declares (_GLOBAL outside BASE) has none to keep.
  const bool declared = HasSetRow(db, newScenario, region, msCurItem);
  if (!declared && !HasSetRow(db, oldScenario, region, msCurItem)) return;
  // If the slice was read from BASE and the chosen scenario has no set row for it, declared is
  // false and the comment stays in BASE.
  const std::string& scenario = declared ? newScenario : oldScenario;
  // A rename has carried the comment row along: it is found under the new name.
  if (HasCommentRow(db, oldScenario, region, msCurItem))
    Need(modDatabase::UpdateTblItemsComments(db, oldScenario, msCurItem, region, scenario, msCurItem, msCurComment,
                                             EditScenario()),
         "modDatabase::UpdateTblItemsComments");
  else
    Need(modDatabase::AddTblItemsCommentsRow(db, scenario, msCurItem, region, msCurComment),
         "modDatabase::AddTblItemsCommentsRow");
}

void TimeSliceDialog::MirrorIntoGlobalRegion(bool overwrite) {
  dao::Database& db = Db();
  dao::Recordset items = db.OpenTable("tblITEMS", "PrimaryKey");
  // The values follow the key's order, region and then item; the set row below is sought by
  // scenario, region and item.
  items.Seek("=", {kGlobalRegion, dao::Value(msCurItem)});
  if (items.NoMatch()) {
    items.AddNew();
    items.Set("Component", "W");
    items.Set("Region", kGlobalRegion);
    items.Set("Item", dao::Value(msCurItem));
    items.Set("Description", dao::Value(msCurDescription));
    items.Set("IsLibraryTechnology", false);
    items.Update();
  } else if (overwrite) {
    // A DAO record takes new values only between Edit and Update, and is stored by Update; leaving
    // either out would lose the change or fail.
    items.Edit();
    items.Set("Description", dao::Value(msCurDescription));
    items.Update();
  }
  dao::Recordset sets = db.OpenTable("tblSETS", "PrimaryKey");
  sets.Seek("=", {"BASE", kGlobalRegion, dao::Value(msCurItem)});
  // The set row is tested apart from the item row, as _GLOBAL may hold one without the other; each
  // is added or overwritten on its own.
  if (sets.NoMatch()) {
    sets.AddNew();
    sets.Set("ScenarioName", "BASE");
    sets.Set("Region", kGlobalRegion);
    sets.Set("Item", dao::Value(msCurItem));
    sets.Set("GroupFlags", mlCurGroupFlags);
    sets.Update();
  } else if (overwrite) {
    sets.Edit();
    sets.Set("GroupFlags", mlCurGroupFlags);
    sets.Update();
  }
}

// The second half of the per-region routes. It reads the same old and new values as the region's
// own edit, and a mode without a case here, such as Move, leaves _GLOBAL alone and counts as
// success.
bool TimeSliceDialog::UpdateGlobalRegionForItemChanges() {
  return Step(prompt_, "UpdateGlobalRegionForItemChanges", [this] {
    switch (menmMode) {
      case core::kNewItem:
      case core::kCopyItem:
        // New and Copy bring a complete description and flags, so rows that _GLOBAL already holds
        // under this name take them over.
        MirrorIntoGlobalRegion(true);
        return;
      case core::kEditItem: {
        // A _GLOBAL that lacks the time slice gets it, as a new one would.
        const bool held = HasItem(Db(), kGlobalRegion, msIniItem);
        // EditTimeSliceInRegion throws when the item row is missing, hence the test under the old
        // name first.
        if (held) EditTimeSliceInRegion(kGlobalRegion);
        // After the edit the slice stands under msCurItem, so this call only fills gaps, such as a
        // missing BASE set row, and leaves existing rows as they are.
        MirrorIntoGlobalRegion(false);
        // Without an item row the edit was skipped, and with it the rename; other tables may still
        // have _GLOBAL rows under the old name.
        if (!held && msCurItem != msIniItem)
          NeedShown(modDatabase::RenameRegionItemInAllTables(prompt_, Db(), "W", kGlobalRegion, msIniItem, msCurItem));
        const std::string& edited = EditScenario();
        // Old and new scenario are the same here, so the comment is written only if the edited
        // scenario itself has a _GLOBAL set row for the slice.
        SaveEditedComment(kGlobalRegion, edited, edited);
        return;
      }
      default:
        return;
    }
  });
}

bool TimeSliceDialog::SaveTimeSliceInAllRegions() {
  return Step(prompt_, "SaveTimeSliceInAllRegions", [this] {
    dao::Database& db = Db();
    switch (menmMode) {
      case core::kNewItem:
      case core::kCopyItem:
        // No region or scenario is passed: the service spreads the slice over the regions itself,
        // so _GLOBAL gets no separate mirror step on this route.
        NeedShown(modNewTimeSlice::AddNewTimeSliceItemToAllRegions(prompt_, db, timesFamily_, msCurItem,
                                                                   msCurDescription, mlCurGroupFlags, msCurComment));
        return;
      case core::kEditItem:
        NeedShown(modNewTimeSlice::EditTimeSliceItemInAllRegions(prompt_, db, timesFamily_, msIniItem, msCurItem,
                                                                 msIniDescription, msCurDescription, mlIniGroupFlags,
                                                                 mlCurGroupFlags, msIniComment, msCurComment));
        // Runs after the regions are done, in the same Step, so a failure here also undoes their
        // edit.
        NeedShown(modNewTimeSliceTIMES::RenameTimeSliceItemsTIMESRegIndependent(prompt_, db, msIniItem, msCurItem));
        return;
      default:
        return;
    }
  });
}

bool TimeSliceDialog::SaveTimeSliceEditInItsRegions() {
  const bool regionsDone = Step(prompt_, "SaveTimeSliceEditInItsRegions", [this] {
    // The list of regions is fetched once, before the first rename; asking again by msIniItem
    // during the loop would miss regions already renamed.
    for (const std::string& region : modNewTimeSlice::RegionsHoldingTimeSlice(Db(), msIniItem, msIniRegion))
      EditTimeSliceInRegion(region);
    // Name, description and flags go to each region of the list, but the comment only to the
    // region the slice was opened in.
    SaveEditedComment(msIniRegion, msIniScenario, msCurScenario);
  });
  // _GLOBAL is brought up to date only when the regions succeeded, and as a Step of its own, so a
  // failure names the right procedure.
  return regionsDone && UpdateGlobalRegionForItemChanges();
}

bool TimeSliceDialog::UpdateGlobalTimeSliceOrder() {
  return Step(prompt_, "UpdateGlobalTimeSliceOrder", [this] {
    const std::string parameter = modNewTimeSliceTIMES::TSOrderParameterForLevel(mlCurGroupFlags);
    // A level without an order parameter has nothing to store, which counts as success and keeps
    // the slice's rows.
    if (parameter.empty()) return;
    modNewTimeSliceTIMES::StoreTimeSliceOrder(Db(), order.Names(), parameter, true);
  });
}

}  // namespace timeslices
