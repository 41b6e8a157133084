/*
 * Carries out the commands on the items of a data tab, such as create, edit, copy and move, and
 * edits the default units. A button's function fetches the current selector and does nothing
 * without one. The command then checks its refusals, reads the selected row where it needs one,
 * and passes the dialog arguments to RunItemDialog. There the dialog and its handler work in one
 * transaction, and the list is shown anew only once that is kept. Refusals come before the
 * transaction, so a refused command writes nothing.
 */
#include "items/forms/item_commands.h"

#include <QApplication>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "items/command_transaction.h"
#include "items/forms/item_handlers.h"
#include "items/forms/parameter_commands.h"
#include "items/item_command_rules.h"
#include "items/item_dialogs.h"
#include "library/operator_parameter_file.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "scenarios/selection/selection.h"
#include "selector/data_page_port.h"
#include "selector/forms/c_selector.h"
#include "selector/library_lookups.h"
#include "selector/true_commodity_group.h"
#include "services/services.h"
#include "timeslices/season_time_of_day.h"

namespace items {

namespace {

// Filled by position in the calls below, so the order of the fields must stay: the four texts
// share one type, and a swap would compile unnoticed.
struct DialogArguments {
  std::string component;
  std::string item;
  std::string region;
  std::string scenario;
  std::int32_t mode = kNewItem;
  std::int32_t groupFlag = 0;
};

using Handler =
    std::optional<HandledItem> (*)(const CommandSubject&, CSelector&, const ItemDialogResult&, std::int32_t);

// The switch has no default label, so a compiler can warn when a new dialog kind lacks a case.
// frmAddItem breaks out to the general handler.
Handler HandlerOf(ItemDialogKind kind) {
  switch (kind) {
    case ItemDialogKind::frmAddItemTIMES: return HandleTIMESProcess;
    case ItemDialogKind::frmAddItemTIMESTradeProcess: return HandleTIMESTradeProcess;
    case ItemDialogKind::frmAddItemTIMESTimeSlice: return HandleTimeSliceItem;
    case ItemDialogKind::frmAddItem: break;
  }
  return HandleItem;
}

// The command's database work in one transaction, a failure shown in the command's name.
bool InCommandTransaction(const CommandSubject& subject, const std::string& procedure,
                          const std::function<bool()>& work) {
  // Failures are reported under a name such as CSelector::MoveItem. The string that
  // InOneTransaction hands to the work is not used.
  return InOneTransaction(subject.services.Prompt(), database::DatabaseOf(subject.model), "CSelector::" + procedure,
                          [&](std::string&) { return work(); });
}

// The dialog and its handler; the list is rebuilt once the transaction is kept.
void RunItemDialog(const CommandSubject& subject, CSelector& selector, const std::string& procedure,
                   ItemDialogKind kind, DialogArguments args) {
  std::optional<HandledItem> handled;
  const bool kept = InCommandTransaction(subject, procedure, [&] {
    std::unique_ptr<ItemDialog> dialog = subject.services.ItemDialogs().MakeItemDialog(kind);
    dialog->BeforeShow(args.component, args.item, args.region, args.scenario, args.mode, args.groupFlag);
    dialog->ShowModal();
    // A dialog that did not succeed may still have written: the answer of Wrote is then the result
    // of the work, while handled stays empty and the list is left alone.
    if (!dialog->Succeeded()) return dialog->Wrote();
    const ItemDialogResult& result = dialog->Result();
    // The dialog can change the mode: a result of 0 or more replaces the requested one, while -1
    // falls back to args.mode.
    handled = HandlerOf(kind)(subject, selector, result, result.m_nMode >= 0 ? result.m_nMode : args.mode);
    return true;
  });
  // Both tests are needed: handled can be filled although the transaction was not kept, and the
  // item must then not be shown.
  if (kept && handled) ShowHandledItem(subject.services.Prompt(), subject.services.DataPage(), selector, *handled);
}

// The current row's field, empty where the tab's recordset has no such field (a trade process has
// no region or scenario).
std::string FieldText(const dao::Recordset& row, const char* name) {
  return row.FieldIndex(name) >= 0 ? row.Get(name).TextOr() : std::string();
}

void Refuse(const CommandSubject& subject, const ui::Message& message) { subject.services.Prompt().Show(message); }

// Expects that CreateItemMain has made its checks. Time slices are created only in BASE, and on
// the parameter tab only the operator parameter set can get a new entry; another set ends the
// command without a message.
void CreateNewItem(const CommandSubject& subject, CSelector& selector) {
  const std::int32_t set = selector.Group();
  const std::string& edited = subject.selection.EditScenarioName();
  if (selector.IsOnTimeSliceTab() && edited != "BASE") {
    Refuse(subject, NewTimeSliceNeedsBaseMessage());
    return;
  }
  if (selector.IsOnParameterTab()) {
    if (set != kOperatorParameterSet) return;
    std::string name;
    const auto create = [&] {
      return NewOperatorParameter(subject.services.ItemDialogs(), database::DatabaseOf(subject.model), name);
    };
    // The new name reaches the selector only after the transaction is kept, and before
    // ChangeGroup, so a failed creation leaves the selector unchanged.
    if (!InCommandTransaction(subject, "CreateItemMain", create)) return;
    selector.msItemRegion = name;
    selector.ChangeGroup();
    return;
  }
  const ItemDialogKind kind = ItemDialogOfTab(selector.Component(), core::IsTimesFamily(subject.settings.Family));
  // Only these two dialogs get the editable scenario; the others get an empty one.
  const bool editedScenario =
      kind == ItemDialogKind::frmAddItemTIMESTradeProcess || kind == ItemDialogKind::frmAddItemTIMESTimeSlice;
  RunItemDialog(subject, selector, "CreateItemMain", kind,
                {selector.Component(), "", "", editedScenario ? edited : "", kNewItem, set});
}

}  // namespace

void CreateItemMain(const CommandSubject& subject, CSelector& selector) {
  const database::OpenModel& state = subject.model;
  if (!core::IsTimesFamily(subject.settings.Family) && selector.IsOnTradeTab()) {
    Refuse(subject, NewOnTradeTabMessage());
    return;
  }
  // The operator parameter set skips the region checks but needs the library region's tables.
  // Without those the command stops; without the library region itself the user gets a note and
  // the command goes on.
  if (selector.Component() == "P" && selector.Group() == kOperatorParameterSet) {
    if (!state.LibraryRegionDatabase) {
      Refuse(subject, OperatorParameterTablesMissingMessage());
      return;
    }
    if (!state.LibraryRegionExists) subject.services.Prompt().Show(modOperatorParameter::NoLibraryRegionNoteMessage());
  } else if (state.gcolRegions.Empty()) {
    Refuse(subject, NoRegionsMessage());
    return;
  } else if (state.gcolSelectedRegions.Empty()) {
    Refuse(subject, NoSelectedRegionsMessage());
    return;
  }
  CreateNewItem(subject, selector);
}

void BrowseOrEditItemMain(const CommandSubject& subject, CSelector& selector, bool blnBrowseOnly) {
  dao::Database& db = database::DatabaseOf(subject.model);
  bool found = false;
  // Without a positioned row there is nothing to open, and the command ends without a message.
  if (!selector.PositionItemsRecordset("", "", found) || !found) return;
  const dao::Recordset& row = *selector.ItemsRecordset();
  const std::string item = row.Get("Item").TextOr();
  const std::string region = FieldText(row, "Region");
  const std::string scenario = FieldText(row, "ScenarioName");
  const bool times = core::IsTimesFamily(subject.settings.Family);
  if (times && selector.IsOnCommGroupTab() &&
      !selector::IsTrueCommodityGroup(db, region, item, scenario)) {
    Refuse(subject, NotTrueCommodityGroupMessage(region, item));
    return;
  }
  // Slices of the global region may be browsed but not edited.
  if (times && selector.IsOnTimeSliceTab() && !blnBrowseOnly && region == modMultiRegion::kGlobalRegion) {
    Refuse(subject, GlobalTimeSliceEditMessage());
    return;
  }
  std::int32_t mode = blnBrowseOnly ? kBrowseItem : kEditItem;
  if (selector.IsOnParameterTab()) {
    // Browse opens the same editable dialog as Edit: the dialog's own data-mode rules decide what
    // may change.
    if (selector.Group() == kOperatorParameterSet)
      EditOperatorParameter(subject.services.Prompt(), subject.services.ItemDialogs(), subject.model, selector);
    else
      EditParameterProperties(subject.services.ItemDialogs(), subject.model, subject.dataMode, selector);
    return;
  }
  // Turns Edit into Browse for an item that also exists in the library region: mode then goes from
  // kEditItem to kBrowseItem. The time slice and trade tabs are exempt. The database lookup stands
  // last, so it runs only when the other tests have passed.
  if (subject.model.LibraryRegionExists && !selector.IsOnTimeSliceTab() && !selector.IsOnTradeTab() &&
      mode == kEditItem && selector::ExistsInLibraryRegion(db, item, region))
    mode = kBrowseItem;
  const ItemDialogKind kind = ItemDialogOfTab(selector.Component(), times);
  // A trade process spans regions.
  const std::string dialogRegion = kind == ItemDialogKind::frmAddItemTIMESTradeProcess ? "" : region;
  RunItemDialog(subject, selector, "BrowseOrEditItemMain", kind,
                {selector.Component(), item, dialogRegion, scenario, mode, selector.Group()});
}

void CopyItemMain(const CommandSubject& subject, CSelector& selector) { CopyItem(subject, selector); }

// Gathers what CopyRefusal needs to know about the current row and opens the dialog only if there
// is no refusal. A missing recordset or one at its end has no row to read, so this is tested
// first.
void CopyItem(const CommandSubject& subject, CSelector& selector) {
  if (!selector.ItemsRecordset() || selector.ItemsRecordset()->Eof()) return;
  const dao::Recordset& current = *selector.ItemsRecordset();
  const bool times = core::IsTimesFamily(subject.settings.Family);
  dao::Database& db = database::DatabaseOf(subject.model);
  CopyFacts facts;
  facts.component = selector.Component();
  facts.timesFamily = times;
  facts.item = current.Get("Item").TextOr();
  facts.region = FieldText(current, "Region");
  facts.editScenario = subject.selection.EditScenarioName();
  facts.componentPlural = basGlob::GetComponentPlural(subject.model, facts.component);
  // A TIMES trade process has no region to look up, so the library tests are skipped and both
  // facts keep their initial values.
  if (!(times && selector.IsOnTradeTab())) {
    facts.libraryChild = selector::IsLibraryChildItem(db, facts.item, facts.region, facts.component);
    facts.libraryNamesake = selector::ExistsInLibraryRegion(db, facts.item, facts.region);
  }
  // The flags come from the current row; in the TIMES family or on another tab the fact keeps its
  // initial value.
  if (!times && selector.IsOnTimeSliceTab())
    facts.seasonTimeOfDay =
        modNewTimeSlice::HoldsSet(current.Get("GroupFlags").ToInt32(), modNewTimeSlice::SetFlags(subject.model).zy);
  if (selector.IsOnCommGroupTab())
    facts.trueCommodityGroup =
        selector::IsTrueCommodityGroup(db, facts.region, facts.item, FieldText(current, "ScenarioName"));
  if (const std::optional<ui::Message> refusal = CopyRefusal(facts)) {
    Refuse(subject, *refusal);
    return;
  }
  // The recordset is positioned again and the row read anew, because the facts above came from
  // wherever it stood.
  bool found = false;
  if (!selector.PositionItemsRecordset("", "", found) || !found) return;
  const dao::Recordset& row = *selector.ItemsRecordset();
  RunItemDialog(subject, selector, "CopyItem", ItemDialogOfTab(selector.Component(), times),
                {selector.Component(), row.Get("Item").TextOr(), FieldText(row, "Region"),
                 FieldText(row, "ScenarioName"), kCopyItem, selector.Group()});
}

// Names no item, region or scenario: the dialog gets only the component, the mode and the group.
void CopyFromLibrary(const CommandSubject& subject, CSelector& selector) {
  RunItemDialog(subject, selector, "CopyFromLibrary", ItemDialogKind::frmAddItem,
                {selector.Component(), "", "", "", kCopyFromLibrary, selector.Group()});
}

// Moving is refused on the trade and time slice tabs before a row is looked up. The tabs that
// remain share the general dialog, so no kind is worked out from the component.
void MoveItem(const CommandSubject& subject, CSelector& selector) {
  if (selector.IsOnTradeTab()) {
    Refuse(subject, MoveOnTabMessage(basGlob::GetComponentPlural(subject.model, selector.Component())));
    return;
  }
  if (selector.IsOnTimeSliceTab()) {
    Refuse(subject, MoveTimeSliceMessage());
    return;
  }
  bool found = false;
  if (!selector.PositionItemsRecordset("", "", found) || !found) return;
  const dao::Recordset& row = *selector.ItemsRecordset();
  RunItemDialog(subject, selector, "MoveItem", ItemDialogKind::frmAddItem,
                {selector.Component(), row.Get("Item").TextOr(), FieldText(row, "Region"),
                 FieldText(row, "ScenarioName"), kMoveItem, selector.Group()});
}

void MoveItemsToEditableScenario(const CommandSubject& subject, CSelector& selector) {
  const std::string& component = selector.Component();
  if (component == "G" || selector.IsOnTradeTab() || selector.IsOnParameterTab()) return;
  if (subject.dataMode != selector::kEditData || !selector.HasItems()) return;
  subject.services.Prompt().Show(MoveToEditableScenarioPendingMessage());
}

// Default units belong to a component, so item, region and scenario stay empty and no item handler
// runs. They can be edited only while BASE is the editable scenario.
void EditUnitDefault(const CommandSubject& subject, const std::string& component) {
  if (subject.selection.EditScenarioName() != "BASE") {
    Refuse(subject, UnitDefaultsNeedBaseMessage());
    return;
  }
  bool changed = false;
  const bool kept = InCommandTransaction(subject, "EditUnitDefault", [&] {
    std::unique_ptr<ItemDialog> dialog =
        subject.services.ItemDialogs().MakeItemDialog(ItemDialogKind::frmAddItem);
    std::string letter = component, item, region, scenario;
    std::int32_t mode = kEditDefaultUnits, flag = 0;
    dialog->BeforeShow(letter, item, region, scenario, mode, flag);
    dialog->ShowModal();
    changed = dialog->Succeeded();
    return dialog->Wrote();
  });
  // Success alone is not enough, since a transaction that was not kept leaves the old units in
  // place. update() only schedules a repaint; no list is rebuilt.
  if (kept && changed)
    if (QWidget* window = QApplication::activeWindow()) window->update();
}

void cmdCreate_Click(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current()) CreateItemMain(subject, *current);
}
void cmdCopy_Click(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current()) CopyItemMain(subject, *current);
}
void cmdMove_Click(const CommandSubject& subject) {
  CSelector* current = subject.services.DataPage().Current();
  if (!current) return;
  // In the TIMES family component T is refused here, before MoveItem makes its own tab tests.
  if (core::IsTimesFamily(subject.settings.Family) && current->Component() == "T")
    Refuse(subject, MoveOnTabMessage(basGlob::GetComponentPlural(subject.model, current->Component())));
  else
    MoveItem(subject, *current);
}
void cmdEdit_Click(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current()) BrowseOrEditItemMain(subject, *current, false);
}
void cmdBrowse_Click(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current()) BrowseOrEditItemMain(subject, *current, true);
}
// Takes the component from the current selector, so the command applies to the tab the user is on.
void EditUnitDefault(const CommandSubject& subject) {
  if (CSelector* current = subject.services.DataPage().Current()) EditUnitDefault(subject, current->Component());
}

}  // namespace items
