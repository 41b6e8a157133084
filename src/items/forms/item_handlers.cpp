/*
 * Carries the result of a closed item dialog into the database and then back onto the tab. A
 * handler picks its steps by the dialog's mode: Browse returns an empty result before anything is
 * written, while the other known modes stamp the edited scenario and return a HandledItem. The
 * handlers open no transaction themselves, and a step that throws leaves the earlier writes in
 * place, so they must run inside the command's transaction. ShowHandledItem then takes the
 * HandledItem and sets the tab's set, list and view from it. The general and the time-slice dialog
 * share one body; the two TIMES process handlers are shorter and copy no data rows.
 */
#include "items/forms/item_handlers.h"

#include <QComboBox>

#include <stdexcept>
#include <vector>

#include "core/settings.h"
#include "database/scenario_lookups.h"
#include "database/sql_lookups.h"
#include "items/process_group_copy.h"
#include "items/forms/selector_deletion_tab.h"
#include "items/item_handler_services.h"
#include "items/item_removal.h"
#include "library/child_items.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "regions/region_collections.h"
#include "regions/scenario_copy.h"
#include "scenarios/moved_item_rows.h"
#include "scenarios/selection/selection.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "services/services.h"
#include "selector/library_lookups.h"
#include "selector/tab_clusters.h"
#include "timeslices/season_time_of_day.h"
#include "timeslices/parent_lookups.h"
#include "timeslices/time_slice_attributes.h"
#include "timeslices/time_slice_items.h"

namespace items {

namespace {

// A step that reports failure ends the command: its transaction is rolled back.
void Require(bool done, const std::string& step) {
  if (!done) throw std::runtime_error(step + " did not complete");
}

// The moved item leaves its origin scenario as the Delete command removes it.
void RemoveMovedItem(selector::DataPagePort& page, dao::Database& db, CSelector& selector, const std::string& scenario,
                     const std::string& item, const std::string& region, bool libraryTechnology) {
  SelectorDeletionTab tab(selector, page);
  DeleteItem(db, tab.State(), tab, scenario, item, region, libraryTechnology);
}

// A null or empty flag counts as no. The emptiness test has to come first, since it keeps ToBool
// from being asked about a missing value.
bool IsLibraryTechnology(dao::Database& db, const std::string& item, const std::string& region) {
  const dao::Value flag =
      basGlob::LookupValueInRegion(db, "tblItems", "Item", dao::Value(item), "IsLibraryTechnology", region);
  return !flag.IsNullOrEmpty() && flag.ToBool();
}

// Offers the new item to the tables of the selector in turn, for the cluster that is current now.
// The first table that reports failure stops the loop, and what earlier tables wrote is left for
// the transaction to undo.
void CreateCompulsoryRows(CSelector& selector, const std::string& item, const std::string& region,
                          std::int32_t groupFlags, const std::string& capUnit) {
  const int cluster = selector.Cluster();
  for (const auto& table : selector.Tables())
    Require(table->CreateItem(cluster, item, region, groupFlags, capUnit), "CTable::CreateItem");
}

// The origin's rows into the edited scenario under the new name and region. A copy takes the rows
// of the tab's first cluster: the other clusters hold rows of other items that name this one (a
// process's flows of a commodity, a user constraint on it), which must not come to name the copy.
// A moved item, whose origin loses every row that names it, takes all those rows and loses none.
void CopyItemData(ui::Prompt& prompt, const database::OpenModel& model, dao::Database& db, const std::string& edited,
                  const CSelector& selector, const ItemDialogResult& r, bool move) {
  // This branch must return here: it takes the rows by item name, whatever their cluster, so
  // falling through would copy the first cluster's rows a second time.
  if (move) {
    ListUtils::CopyRowsNamingItem(model, r.m_sOldScenario, edited, r.m_sOldItem, r.m_sAddedItem, r.m_sOldRegion,
                                  r.m_sAddedRegion);
    return;
  }
  std::vector<selector::TabCluster> clusters = selector::ReadTabClusters(db, selector.Component());
  // The size test matters because resize(1) on an empty list would add a blank cluster. A
  // component without clusters therefore copies nothing, one with three copies the first.
  if (clusters.size() > 1) clusters.resize(1);
  for (const selector::TabCluster& cluster : clusters) {
    const std::string position = std::to_string(cluster.itemPosition);
    // The cluster gives the item position as a number, and both copy calls take it as text.
    // Time-independent rows go first, then the time-dependent ones, under the same position and
    // parameter cluster.
    Require(basGlob::Copy_tblTIDDATA2(prompt, model, position, cluster.parameterCluster, r.m_sOldScenario, edited,
                                      r.m_sOldItem, r.m_sAddedItem, r.m_sOldRegion, r.m_sAddedRegion),
            "basGlob::Copy_tblTIDDATA2");
    Require(basGlob::Copy_tblTDATA2(prompt, model, position, cluster.parameterCluster, r.m_sOldScenario, edited,
                                    r.m_sOldItem, r.m_sAddedItem, r.m_sOldRegion, r.m_sAddedRegion),
            "basGlob::Copy_tblTDATA2");
  }
}

// A changed capacity value of a process outside SRCENCP goes to the time-independent grid and,
// from a library process, to its children in the other regions. The value must read as a number
// (else error 13) before anything is written.
void UpdateCapacityValue(dao::Database& db, CSelector& selector, const ItemDialogResult& r, bool toLibraryChildren) {
  // The values are compared as text, so "1" changed to "1.0" counts as a change and is written,
  // while an untouched field costs nothing. The set lookup runs last, after the two cheaper tests.
  if (!selector.IsOnTechnologyTab() || r.m_sCapUnitValue == r.m_sIniCapUnitValue ||
      selector::IsInSetSRCENCP(db, r.m_lGroupFlags))
    return;
  const dao::Value value(dao::Value(r.m_sCapUnitValue).ToDouble());
  selector.PropagateCapUnitChange(r.m_sAddedItem, r.m_sAddedRegion, r.m_lGroupFlags, r.m_sCapUnitValue,
                                  r.m_sIniCapUnitValue);
  // The placeholders are filled in order: value, item, library region. The library region's own
  // row is excluded here because the call above deals with it. The statement names no scenario, so
  // the children's rows change in whichever scenario they stand.
  if (toLibraryChildren)
    db.Execute(
        "UPDATE tblTIDData SET [Value] = ? WHERE (Parameter = 'PRC_CAPACT') AND (Item1 = ?) AND (Region <> ?)",
        {value, dao::Value(r.m_sAddedItem), dao::Value(modMultiRegion::kLibraryRegion)});
}

// Returns true when the new slice is to be selected in every region, which happens just for the
// TIMES family with the same slices in all regions. Another family leaves through the first branch
// before that flag is looked at.
bool NewTimeSlice(const CommandSubject& subject, const ItemDialogResult& r) {
  database::OpenModel& openModel = subject.model;
  const std::string& edited = subject.selection.EditScenarioName();
  if (!core::IsTimesFamily(subject.settings.Family)) {
    Require(modNewTimeSlice::CreateNewMembersOfSetZY(subject.services.Prompt(), openModel, r.m_sAddedRegion,
                                                     r.m_sAddedItem, r.m_sAddedItemDesc, r.m_lGroupFlags),
            "modNewTimeSlice::CreateNewMembersOfSetZY");
    return false;
  }
  dao::Database& db = database::DatabaseOf(openModel);
  // The call for all regions is given no region, so the one chosen in the dialog plays no part in
  // it. The returned true travels through everyRegion into HandledItem::selectInEveryRegion.
  if (openModel.Flags.SameTimeSlicesInEveryRegion) {
    Require(timeslices::CreateGYRFRandTSPARENTInAllRegions(subject.services.Prompt(), openModel, r.m_sAddedItem, edited,
                                                           r.msNewParent),
            "CSelector::CreateGYRFRandTSPARENTInAllRegions");
    return true;
  }
  Require(timeslices::CreateGYRFRandTSPARENT(subject.services.Prompt(), db, r.m_sAddedRegion, r.m_sAddedItem, edited,
                                             r.msNewParent),
          "CSelector::CreateGYRFRandTSPARENT");
  return false;
}

// True when the slice is to be selected in every region. An edit that the time-slice dialog has
// applied to every region holding the slice changes the parent row in each of them too.
bool EditTimeSlice(const CommandSubject& subject, const ItemDialogResult& r) {
  database::OpenModel& openModel = subject.model;
  const std::string& edited = subject.selection.EditScenarioName();
  if (!core::IsTimesFamily(subject.settings.Family)) {
    Require(modNewTimeSlice::EditMembersOfSetZY(subject.services.Prompt(), openModel, r.m_sAddedRegion, r.m_sOldItem,
                                                r.m_sDescription, r.m_sAddedItem, r.m_sAddedItemDesc, r.m_lGroupFlags),
            "modNewTimeSlice::EditMembersOfSetZY");
    return false;
  }
  dao::Database& db = database::DatabaseOf(openModel);
  if (openModel.Flags.SameTimeSlicesInEveryRegion) {
    Require(timeslices::EditOrCreateGYRFRandTSPARENTInAllRegions(subject.services.Prompt(), openModel, r.m_sAddedItem,
                                                                 edited, r.msIniParent, r.msNewParent),
            "CSelector::EditOrCreateGYRFRandTSPARENTInAllRegions");
    return true;
  }
  Require(timeslices::EditOrCreateGYRFRandTSPARENT(subject.services.Prompt(), db, r.m_sAddedRegion, r.m_sAddedItem,
                                                   edited, r.msIniParent, r.msNewParent),
          "CSelector::EditOrCreateGYRFRandTSPARENT");
  // The loop below needs both answers from the dialog: the slice exists in other regions, and the
  // change was not limited to the current one. Otherwise the edited region, written above, is the
  // whole job.
  if (!r.mblnEditWhereTimeSliceInOtherRegions || r.mblnEditNameAndDescChangesOnlyInCurRegion) return false;
  // Each other region replaces the parent it has, which need not be the edited region's.
  const std::vector<std::string> regions = modNewTimeSlice::RegionsHoldingTimeSlice(db, r.m_sAddedItem, r.m_sAddedRegion);
  // Starting at the second entry relies on the list holding at least one region, with the edited
  // one first, since that one has its new parent already. With R1 edited and the list R1, R2, R3,
  // the loop serves R2 and R3.
  for (auto region = regions.begin() + 1; region != regions.end(); ++region)
    Require(timeslices::EditOrCreateGYRFRandTSPARENT(
                subject.services.Prompt(), db, *region, r.m_sAddedItem, edited,
                modNewTimeSliceTIMES::GetParentTimeSlice(db, true, *region, r.m_sAddedItem), r.msNewParent),
            "CSelector::EditOrCreateGYRFRandTSPARENT");
  return false;
}

// Shared body of HandleItem and HandleTimeSliceItem. The switch writes the item's rows, a move
// then removes the origin, and the stamp and the returned HandledItem come last. Whether slices
// are handled depends on the tab; timeSliceDialog merely decides about the out-of-date mark at the
// end.
std::optional<HandledItem> HandleGeneralOrTimeSlice(const CommandSubject& subject, CSelector& selector,
                                                    const ItemDialogResult& r, std::int32_t mode,
                                                    bool timeSliceDialog) {
  ui::BusyCursor busy(subject.services.Prompt());
  database::OpenModel& model = subject.model;
  dao::Database& db = database::DatabaseOf(model);
  const std::string& edited = subject.selection.EditScenarioName();
  const bool timeSlices = selector.IsOnTimeSliceTab();
  const std::string& item = r.m_sAddedItem;
  const std::string& region = r.m_sAddedRegion;
  // Cleared so that a choice left by an earlier command does not stay in force while this one
  // works. ShowHandledItem sets it again from the result.
  selector.mbSelectNewItemInAllRegions = false;
  bool everyRegion = false;
  bool libraryTechnology = false;
  switch (mode) {
    case kNewItem:
      if (timeSlices)
        everyRegion = NewTimeSlice(subject, r);
      else
        CreateCompulsoryRows(selector, item, region, r.m_lGroupFlags, r.m_sCapUnitValue);
      break;
    case kEditItem:
      if (timeSlices) {
        everyRegion = EditTimeSlice(subject, r);
        break;
      }
      if (IsLibraryTechnology(db, item, region) && r.LocalTechnologyChecked)
        ChangeLibraryTechnologyToLocal(db, item, region);
      // An item in the library region skips the table update for changed sets, but its capacity
      // value is still handled below, and there it also reaches the children in the other regions.
      if (region != modMultiRegion::kLibraryRegion)
        Require(selector.UpdateTablesForChangedGroupFlags(item, region, r.m_lGroupFlags, r.m_lIniGroupFlags,
                                                          r.m_sCapUnitValue),
                "CSelector::UpdateTablesForChangedGroupFlags");
      UpdateCapacityValue(db, selector, r, region == modMultiRegion::kLibraryRegion);
      break;
    case kBrowseItem:
      return std::nullopt;
    case kCopyFromLibrary:
      // The time-dependent and time-independent rows are created first, both under the new name.
      // Turning the technology into a local one comes after them and depends on the dialog's
      // choice.
      Require(CreateTSDataForLibraryTechnology(subject.services.Prompt(), model, r.m_sOldScenario, edited, r.m_sOldItem,
                                               item, region, r.m_bTechnologyData),
              "modLibraryUtils::CreateTSDataForLibraryTechnology");
      Require(CreateTIDDataForLibraryTechnology(subject.services.Prompt(), model, r.m_sOldScenario, edited,
                                                r.m_sOldItem, item, region, r.m_bTechnologyData),
              "modLibraryUtils::CreateTIDDataForLibraryTechnology");
      if (r.LocalTechnologyChecked) ChangeLibraryTechnologyToLocal(db, item, region);
      break;
    case kMoveItem:
    case kCopyItem:
      // A copied or moved time slice is created like a new one and leaves the switch here, so none
      // of the row copying below applies. For a move, the removal after the switch still takes the
      // slice from its origin.
      if (timeSlices) {
        everyRegion = NewTimeSlice(subject, r);
        break;
      }
      // Leaving here skips the data rows, the process group and the table updates, yet the
      // scenario is still stamped and the item shown. The choice counts for a copy; a move carries
      // its data regardless.
      if (mode == kCopyItem && r.m_bCopyDeclarationOnly) break;
      CopyItemData(subject.services.Prompt(), model, db, edited, selector, r, mode == kMoveItem);
      if (selector.Component() == "T" && core::IsTimesFamily(subject.settings.Family))
        processes::CopyProcessGroup(db, {.originScenario = r.m_sOldScenario,
                                         .originItem = r.m_sOldItem,
                                         .originRegion = r.m_sOldRegion,
                                         .scenario = edited,
                                         .item = item,
                                         .region = region});
      if (selector.Component() == "T") {
        // The flag is read from the origin item, so this must happen before RemoveMovedItem
        // deletes it. The answer is kept in libraryTechnology because the removal needs it too;
        // for other components it stays false.
        libraryTechnology = IsLibraryTechnology(db, r.m_sOldItem, r.m_sOldRegion);
        if (libraryTechnology) {
          ChangeIOCommoditiesForLibraryTechnology(subject.services.Prompt(), db, r.m_sOldScenario, edited, r.m_sOldItem,
                                                  item, r.m_sOldRegion, region);
          if (r.LocalTechnologyChecked) ChangeLibraryTechnologyToLocal(db, item, region);
        }
      }
      // Runs after the copy, so that the tables are adjusted with the copied rows in place. The
      // initial and the new set flags are both passed, which lets a set changed in the dialog take
      // effect on the new item.
      Require(selector.UpdateTablesForChangedGroupFlags(item, region, r.m_lGroupFlags, r.m_lIniGroupFlags,
                                                        r.m_sCapUnitValue),
              "CSelector::UpdateTablesForChangedGroupFlags");
      UpdateCapacityValue(db, selector, r, false);
      break;
    default:
      subject.services.Prompt().Say("bad value in HandleItem");
  }
  // Removal comes last, because the steps above and the child note read the origin's rows. A time
  // slice passes through here as well, having left the switch by its own break.
  if (mode == kMoveItem) {
    // A library child stays one where it goes, unless it was moved as a local technology.
    if (!r.LocalTechnologyChecked)
      library::CarryLibraryChildNote(db, r.m_sOldRegion, r.m_sOldItem, region, item);
    RemoveMovedItem(subject.services.DataPage(), db, selector, r.m_sOldScenario, r.m_sOldItem, r.m_sOldRegion, libraryTechnology);
  }
  // The stamp goes to the edited scenario, which received the writes. The origin of a copy or move
  // is not stamped here.
  Require(basGlob::StampScenarioModified(db, edited), "basGlob::StampScenarioModified");
  const bool times = core::IsTimesFamily(subject.settings.Family);
  // TIMES time slices open with the time-independent grid alone; other items get both grids. The
  // key joins item and region, so that the same item name in two regions gives two different list
  // entries.
  HandledItem handled{modMultiRegion::MakeItemRegionKey(item, region), r.m_lGroupFlags,
                      times && timeSlices ? selector::kTimeIndependentGridOnly : selector::kBothGrids, everyRegion, ""};
  // The mark on "D" needs the TIMES family, the general dialog and component "E" together.
  if (times && !timeSliceDialog && selector.Component() == "E") handled.outOfDateComponent = "D";
  return handled;
}

}  // namespace

std::optional<HandledItem> HandleItem(const CommandSubject& subject, CSelector& selector,
                                      const ItemDialogResult& result, std::int32_t mode) {
  return HandleGeneralOrTimeSlice(subject, selector, result, mode, false);
}

std::optional<HandledItem> HandleTimeSliceItem(const CommandSubject& subject, CSelector& selector,
                                               const ItemDialogResult& result, std::int32_t mode) {
  return HandleGeneralOrTimeSlice(subject, selector, result, mode, true);
}

// Copy follows the path of Edit here, and neither copies data rows: they adjust the tables to the
// changed sets and the capacity value. Move and Copy from Library add no step of their own beyond
// the stamp.
std::optional<HandledItem> HandleTIMESProcess(const CommandSubject& subject, CSelector& selector,
                                              const ItemDialogResult& r, std::int32_t mode) {
  ui::BusyCursor busy(subject.services.Prompt());
  dao::Database& db = database::DatabaseOf(subject.model);
  const std::string& item = r.m_sAddedItem;
  const std::string& region = r.m_sAddedRegion;
  switch (mode) {
    case kNewItem:
      CreateCompulsoryRows(selector, item, region, r.m_lGroupFlags, r.m_sCapUnitValue);
      break;
    case kEditItem:
    case kCopyItem:
      // The change to a local technology is reserved for Edit, and needs both the stored flag and
      // the dialog's choice. It precedes the table update.
      if (mode == kEditItem && IsLibraryTechnology(db, item, region) && r.LocalTechnologyChecked)
        ChangeLibraryTechnologyToLocal(db, item, region);
      Require(selector.UpdateTablesForChangedGroupFlags(item, region, r.m_lGroupFlags, r.m_lIniGroupFlags,
                                                        r.m_sCapUnitValue),
              "CSelector::UpdateTablesForChangedGroupFlags");
      UpdateCapacityValue(db, selector, r, false);
      break;
    case kBrowseItem:
      return std::nullopt;
    case kMoveItem:
    case kCopyFromLibrary:
      break;
    default:
      subject.services.Prompt().Say("Bad nItemExitMode value in HandleTIMESProcess.");
  }
  Require(basGlob::StampScenarioModified(database::DatabaseOf(subject.model), subject.selection.EditScenarioName()),
          "basGlob::StampScenarioModified");
  return HandledItem{modMultiRegion::MakeItemRegionKey(item, region), r.m_lGroupFlags, selector::kBothGrids, false,
                     r.commodityGroupsChanged ? "D" : ""};
}

// Writes no item rows: beyond the stamp, it just names the item to show. The selector is unused
// and therefore unnamed.
std::optional<HandledItem> HandleTIMESTradeProcess(const CommandSubject& subject, CSelector&,
                                                   const ItemDialogResult& r, std::int32_t mode) {
  ui::BusyCursor busy(subject.services.Prompt());
  if (mode == kBrowseItem) return std::nullopt;
  // The range test relies on kNewItem being the lowest mode and kCopyFromLibrary the highest.
  // Browse has already returned above.
  if (mode < kNewItem || mode > kCopyFromLibrary)
    subject.services.Prompt().Say("Bad nItemExitMode value in HandleTIMESTradeProcess.");
  Require(basGlob::StampScenarioModified(database::DatabaseOf(subject.model), subject.selection.EditScenarioName()),
          "basGlob::StampScenarioModified");
  // Trade processes are processes: the process tab lists them too.
  return HandledItem{r.m_sAddedItem, r.m_lGroupFlags, selector::kBothGrids, false, "T"};
}

void ShowHandledItem(ui::Prompt& prompt, selector::DataPagePort& page, CSelector& selector,
                     const HandledItem& handled) {
  ui::BusyCursor busy(prompt);
  // Both fields must be set before ChangeGroup rebuilds the list, as the rebuild selects the item
  // by them.
  selector.msItemRegion = handled.itemRegion;
  selector.mbSelectNewItemInAllRegions = handled.selectInEveryRegion;
  // Read before the combos are touched, so the test below concerns the set the user was looking
  // at.
  const std::int32_t shownSet = selector.Group();
  selector.ChooseClusterEntry(0);  // the rebuilt list reloads the grids
  // The item must carry every bit of the shown set. With set 6, flags 14 give 14 & 6 = 6 and the
  // set stays; flags 4 give 4, so the combo goes to its first entry. A shown set of 0 passes for
  // whatever flags.
  if ((shownSet & handled.groupFlags) != shownSet) selector.m_cboGroups->setCurrentIndex(0);
  selector.ChangeGroup();
  selector.SetSpreadSheetView(handled.spreadSheetView);
  if (!handled.outOfDateComponent.empty()) page.MarkComponentSelectorsDirty(handled.outOfDateComponent);
}

}  // namespace items
