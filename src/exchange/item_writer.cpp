/*
 * Stores one item group: its item row, units, capacity default, set memberships and comment.
 * ProcessScenarioThisItemsInfoNew turns away groups with error flags or an unknown region, then
 * opens a transaction. Inside it FindItemRow decides whether the item is new and may rename it,
 * and WriteGroup fills the tables in turn, the item row first because the others refer to it. The
 * run carries the recordsets, log and counts between the steps; an exception rolls the transaction
 * back and restores the good-record count.
 */
#include "exchange/item_writer.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "core/windows1252.h"
#include "database/component_lookups.h"
#include "exchange/item_unit_defaults.h"
#include "platform/dao/nocase.h"
#include "regions/region_collections.h"

namespace ListUtils {

void LogSkippedRecordGroup(exchange::ImportRun& run, std::string_view item, std::string_view region) {
  run.Log.Write("Group of records (for Item " + std::string(item) + " in Region " + std::string(region) +
                ") ending near record " + std::to_string(run.RecordNumber) + " skipped over because of errors.\r\n");
  ++run.BadRecordCount;
}

}  // namespace ListUtils

namespace modNewImportExcel {

namespace {

constexpr int kItemDescriptionWidthIndex = 2;  // tblITEMS in DescriptionWidths

using modUtilities::UpperCase;

// The description as stored: cut to the column's width, with a warning, when longer.
std::string StoredDescription(exchange::ImportRun& run, const exchange::ItemDeclaration& group) {
  const int width = run.Model.DescriptionWidths[kItemDescriptionWidthIndex];
  // Compares characters, not bytes. A description of exactly `width` characters is stored whole.
  if (core::CharacterCount(group.Description) <= static_cast<std::size_t>(width)) return group.Description;
  const std::string cut = core::LeadingCharacters(group.Description, static_cast<std::size_t>(width));
  run.Log.Write("Warning: truncated Description for " + group.Item + " in region " + group.Region + " to " +
                std::to_string(width) + " characters.\r\nDescription is now: " + cut + "\r\n");
  // The cut counts as a bad record although the item is still written.
  ++run.BadRecordCount;
  return cut;
}

void WriteItemRow(exchange::ImportRun& run, exchange::ItemDeclaration& group, bool isNew) {
  dao::Recordset& items = run.Items();
  ++run.GoodRecordCount;
  // Component, region and name are set on a new row only. An existing item keeps them as stored
  // and takes a new description and library flag.
  if (isNew) {
    items.AddNew();
    items.Set("Component", dao::Value(group.Component));
    items.Set("Region", dao::Value(UpperCase(group.Region)));
    items.Set("Item", dao::Value(UpperCase(group.Item)));
  } else {
    items.Edit();
  }
  items.Set("Description", dao::Value(StoredDescription(run, group)));
  items.Set("IsLibraryTechnology", dao::Value(group.LibraryTechnology));
  items.Update();
  ++run.GoodRecordCount;
}

// Whether the table has the row of the key. An item new to its region has no rows in the tables
// whose rows belong to an item: their relations to tblITEMS hold.
bool HasRowOfItem(dao::Recordset& table, const dao::Params& key, bool itemIsNew) {
  // No seek is made for a new item, so a caller that may already have added a row with this key
  // has to pass false.
  if (itemIsNew) return false;
  table.Seek("=", key);
  return !table.NoMatch();
}

// Where two entries name one unit component, the later one's unit holds.
void WriteUnits(exchange::ImportRun& run, const exchange::ItemDeclaration& group, bool isNew) {
  dao::Recordset& itemsUnits = run.ItemsUnits();
  // The views point into the strings of the group's unit list, which this loop leaves unchanged.
  std::vector<std::string_view> written;
  for (const exchange::ItemUnit& unit : group.Units.List) {
    // A new item has no unit rows but those written here.
    const bool writtenHere = std::any_of(written.begin(), written.end(), [&](std::string_view component) {
      return dao::EqualsNoCase(component, unit.UnitComponent);
    });
    written.push_back(unit.UnitComponent);
    // For a new item with the entries TACT in PJ and then tact in GWh, the first is added without
    // a seek. The second counts as written here, so the seek runs, and the row it finds is edited
    // to GWh instead of a second one being added.
    if (!HasRowOfItem(itemsUnits, {dao::Value(group.Region), dao::Value(group.Item), dao::Value(unit.UnitComponent)},
                      isNew && !writtenHere)) {
      itemsUnits.AddNew();
      itemsUnits.Set("Region", dao::Value(UpperCase(group.Region)));
      itemsUnits.Set("Item", dao::Value(UpperCase(group.Item)));
      itemsUnits.Set("UnitComponent", dao::Value(unit.UnitComponent));
    } else {
      itemsUnits.Edit();
    }
    itemsUnits.Set("UnitID", dao::Value(unit.UnitId));
    itemsUnits.Update();
  }
}

// The PRC_CAPACT row of a new item, unless the target scenario has one.
void WriteCapacityDefault(exchange::ImportRun& run, const exchange::ItemDeclaration& group, double value) {
  const std::string& parameter = run.Family.CapacityParameter;
  dao::Recordset& tiddata = run.TIDData();
  const dao::Value none("-");
  // The values stand for Region, Region2, Item1 to Item6, ScenarioName and Parameter, in that
  // order, with "-" in the places that do not apply. The row added below fills the same fields
  // with "-".
  tiddata.Seek("=", {dao::Value(group.Region), none, dao::Value(group.Item), none, none, none, none, none,
                     dao::Value(run.TargetScenario), dao::Value(parameter)});
  if (!tiddata.NoMatch()) return;
  tiddata.AddNew();
  tiddata.Set("Parameter", dao::Value(parameter));
  tiddata.Set("Region", dao::Value(group.Region));
  tiddata.Set("Region2", none);
  tiddata.Set("Item1", dao::Value(UpperCase(group.Item)));
  for (int n = 2; n <= 6; ++n) tiddata.Set("Item" + std::to_string(n), none);
  tiddata.Set("ScenarioName", dao::Value(run.TargetScenario));
  tiddata.Set("Value", dao::Value(value));
  tiddata.Update();
}

void AddCommentRow(exchange::ImportRun& run, const exchange::ItemDeclaration& group) {
  dao::Recordset& comments = run.ItemsComments();
  // Counts the comment's lines in the import, not the one row stored: a comment of 3 lines adds 3.
  run.GoodRecordCount += group.CommentLineCount;
  comments.AddNew();
  comments.Set("ScenarioName", dao::Value(UpperCase(run.TargetScenario)));
  comments.Set("Region", dao::Value(UpperCase(group.Region)));
  comments.Set("Item", dao::Value(UpperCase(group.Item)));
  comments.Set("Comment", dao::Value(group.Comment));
  comments.Update();
}

void WriteSetsAndComment(exchange::ImportRun& run, const exchange::ItemDeclaration& group, bool isNew) {
  const dao::Params key = {dao::Value(run.TargetScenario), dao::Value(group.Region), dao::Value(group.Item)};
  dao::Recordset& sets = run.Sets();
  ++run.GoodRecordCount;
  if (!HasRowOfItem(sets, key, isNew)) {
    sets.AddNew();
    sets.Set("ScenarioName", dao::Value(UpperCase(run.TargetScenario)));
    sets.Set("Region", dao::Value(UpperCase(group.Region)));
    sets.Set("Item", dao::Value(UpperCase(group.Item)));
    sets.Set("GroupFlags", dao::Value(group.GroupFlags));
    sets.Update();
    if (!group.Comment.empty()) AddCommentRow(run, group);
    return;
  }
  sets.Edit();
  // The stored memberships are replaced, not merged: stored flags 6 and group flags 1 leave 1.
  sets.Set("GroupFlags", dao::Value(group.GroupFlags));
  sets.Update();
  dao::Recordset& comments = run.ItemsComments();
  comments.Seek("=", key);
  if (comments.NoMatch()) {
    if (!group.Comment.empty()) AddCommentRow(run, group);
  } else if (group.Comment.empty()) {
    // A group without a comment removes the one stored for this scenario, so the table ends up
    // matching the import.
    comments.Delete();
  } else {
    comments.Edit();
    comments.Set("Comment", dao::Value(group.Comment));
    comments.Update();
  }
}

void LogClash(exchange::ImportRun& run, const exchange::ItemDeclaration& group, std::string_view existingComponent) {
  // Subtracting the comment lines moves the reported place back towards the declaration: at record
  // 120 with 3 comment lines the message says 117.
  run.Log.Write(basGlob::GetComponentDescription(run.Model, group.Component) + " " + group.Item + " in region " +
                group.Region + " near record " + std::to_string(run.RecordNumber - group.CommentLineCount) +
                " has the same Item name as " + basGlob::GetComponentDescription(run.Model, existingComponent) + " " +
                group.Item +
                " which is already in the database for this region.\r\n"
                "ZORVEL does not allow the same Item name for different Components in the same region.\r\n"
                "(If you get this message, do not proceed with Import until you have rectified the problem.)");
}

// Finds the group's item row; False after logging a clash that refuses the group.
bool FindItemRow(exchange::ImportRun& run, exchange::ItemDeclaration& group, bool& isNew) {
  dao::Recordset& items = run.Items();
  // The search uses region and item without the component, so the row found may belong to another
  // kind of item.
  items.Seek("=", {dao::Value(group.Region), dao::Value(group.Item)});
  if (!items.NoMatch()) {
    const std::string existing = items.Get("Component").TextOr();
    if (existing != group.Component) {
      const std::string name = GetClashFreeItemName(group.Item, group.Component, existing);
      // An unchanged name means that no suffix is provided for this pair of components, and the
      // group is refused.
      if (name == group.Item) {
        LogClash(run, group, existing);
        return false;
      }
      // The new name goes into the group itself, so the later writes and messages use it. The
      // search is repeated so that NoMatch below tells whether the renamed item exists, not the
      // one it clashed with.
      group.Item = name;
      items.Seek("=", {dao::Value(group.Region), dao::Value(group.Item)});
    }
  }
  isNew = items.NoMatch();
  return true;
}

void WriteGroup(exchange::ImportRun& run, bool augment, exchange::ItemDeclaration& group, bool isNew) {
  WriteItemRow(run, group, isNew);
  double capacityDefault = 0;
  // Defaults go to a new item declared without units. An existing item without units in the group
  // keeps the unit rows it has.
  if (isNew && group.Units.Count() == 0) {
    ListUtils::GetUnitDefaults(run, group.Units, group.Component, group.Region, group.Item, group.GroupFlags);
    capacityDefault =
        ListUtils::GetCapunitDefault(run, group.Component, group.Region, group.Item, group.GroupFlags);
  }
  // Has to follow the defaults: a PRC process declared without units may have just received the
  // TACT unit from which its COMM unit is made.
  if (isNew && augment)
    AugmentUnitsByAddingUnusualUnits(run, group.Units, group.Component, group.Region, group.Item, group.GroupFlags);
  WriteUnits(run, group, isNew);
  // 0 stands for no default, so no capacity row is written then.
  if (capacityDefault != 0) WriteCapacityDefault(run, group, capacityDefault);
  WriteSetsAndComment(run, group, isNew);
}

}  // namespace

// The existing technology keeps its name and the newly declared item takes the suffix: a "D" item
// COAL beside a "T" item COAL becomes COAL-G. Other pairs, such as a "T" declared where a "D"
// exists, get the name back unchanged, which FindItemRow treats as a clash.
std::string GetClashFreeItemName(std::string_view item, std::string_view declaredComponent,
                                 std::string_view existingComponent) {
  if (existingComponent == "T" && declaredComponent == "D") return std::string(item) + "-G";
  if (existingComponent == "T" && declaredComponent == "C") return std::string(item) + "-U";
  return std::string(item);
}

void ProcessScenarioThisItemsInfoNew(exchange::ImportRun& run, bool augment, exchange::ItemDeclaration& group) {
  // With augment set, the error flags are not tested and the group goes on to the region check.
  if (!augment && (group.ItemError || group.SetsError || group.UnitsError)) {
    // A refused group of component G is dropped without an entry or a bad record.
    if (group.Component != "G") ListUtils::LogSkippedRecordGroup(run, group.Item, group.Region);
    return;
  }
  // Tested before the transaction opens, so this refusal has nothing to undo.
  if (!modMultiRegion::RegionExists(run.Model, group.Region)) {
    run.Log.Write("Group of records (for Item " + group.Item + " in Region " + group.Region + ") ending near record " +
                  std::to_string(run.RecordNumber) + " skipped over: the model has no region " + group.Region +
                  ".\r\n");
    ++run.BadRecordCount;
    return;
  }
  // The write steps raise the count as they go, so the starting value is kept for a rollback.
  const long goodBefore = run.GoodRecordCount;
  run.Db.BeginTrans();
  try {
    bool isNew = false;
    const bool written = FindItemRow(run, group, isNew);
    if (written)
      WriteGroup(run, augment, group, isNew);
    else
      ListUtils::LogSkippedRecordGroup(run, group.Item, group.Region);
    // After a refused clash nothing has been written, and the commit just closes the transaction.
    run.Db.CommitTrans();
    // Noted after the commit, so an item whose writes were rolled back is not recorded as written.
    if (written) run.NoteItemWritten(group.Region, group.Item);
  } catch (const std::exception& error) {
    // An exception can strike between AddNew or Edit and Update, so unfinished rows are dropped
    // before the rollback.
    run.CancelPendingEdits();
    run.Db.Rollback();
    // Bad records counted for warnings along the way stay counted, as their log entries remain.
    run.GoodRecordCount = goodBefore;
    ++run.BadRecordCount;
    // Tells the caller of the failure, since the exception goes no further. A new item name or
    // units already added to the group are not taken back.
    group.ItemError = true;
    run.Log.Write("Unexpected error in modNewImportExcel::ProcessScenarioThisItemsInfoNew near record " +
                  std::to_string(run.RecordNumber) + ": \r\n" + core::ErrorOf(error).description + "\r\n");
  }
}

}  // namespace modNewImportExcel
