// The grid's capacity-unit row of a process and the unit check of a row that binds a
// technology to a commodity.
#include <exception>

#include "core/error_text.h"
#include "core/item_units.h"
#include "database/capacity_unit_value.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"
#include "selector/paramgrid/row_writer.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_dialog_ports.h"
#include "grid/sheet_grid.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/applicability.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace {

// The first value column of a time-independent grid, the same 12 that ApplyFunctionToSelection
// takes as its first value column there; the capacity-unit factor stands in it.
constexpr int kValueColumn = 12;

}  // namespace

namespace paramgrid {

// Finds the row by four cells: edited scenario, capacity parameter, item and region. The first
// match is overwritten and saved; without one, NewCAPUNIT adds the row. Only loaded records are
// searched, so the grid has to be showing the item for an existing row to be found.
bool RowWriter::UpdateCAPUNIT(const std::string& sItem, const std::string& sRegion, const std::string& sCapunitValue) {
  const core::Settings& settings = grid_.m_inputs.settings;
  grid::SheetGrid& sheet = *grid_.m_vasTable;
  // Kept so that the user's cell is active again once the row has been saved.
  const grid::Cell active = sheet.ActiveCell();
  const int records = static_cast<int>(sheet.RecordCount());
  for (int r = 1; r <= records; ++r) {
    if (sheet.CellText(1, r) != grid_.m_inputs.selection.EditScenarioName() ||
        sheet.CellText(2, r) != settings.Family.CapacityParameter || sheet.CellText(6, r) != sItem ||
        sheet.CellText(4, r) != sRegion)
      continue;
    sheet.SetCellText(kValueColumn, r, dao::Value(dao::LeadingNumber(sCapunitValue)).ToText());
    // A text set in code raises no change event, so the cell is flagged as changed by hand before
    // the row is saved.
    sheet.SetChangeFlag(kValueColumn, r, true);
    ClearAddRowChangeFlags();
    sheet.SaveRow(r);
    sheet.SetActiveCell(active.col, active.row);
    return true;
  }
  return NewCAPUNIT(sItem, sRegion, sCapunitValue);
}

// Adds the capacity-unit row through AddRecord2. The grid is reloaded and its last row made active
// whether or not the row was added; only the result tells the caller which it was.
bool RowWriter::NewCAPUNIT(const std::string& sItem, const std::string& sRegion, const std::string& sCapunitValue) {
  const core::Settings& settings = grid_.m_inputs.settings;
  const std::string& parameter = settings.Family.CapacityParameter;
  // The index in this list is the grid column, so index 0 is a filler. Scenario, parameter,
  // decimals, region, second region and item take 1 to 6.
  std::vector<std::string> values = {
      "",        grid_.m_inputs.selection.EditScenarioName(),
      parameter, basGlob::LookupValue(grid_.Db(), "tblPARAMDATA", "Parameter", dao::Value(parameter), "Decimals").ToText(),
      sRegion,   "-",
      sItem};
  // Grows the list from 7 entries to 12, which puts "-" at the unused item positions 7 to 11, so
  // that the value pushed next lands at index 12, the value column.
  values.resize(kValueColumn, "-");
  values.push_back(dao::Value(dao::LeadingNumber(sCapunitValue)).ToText());
  const bool added = AddRecord2(values);
  hooks_.reload();
  grid_.m_vasTable->SetActiveCell(1, grid_.m_vasTable->MaxRows());
  return added;
}

// True lets the row be saved, false holds it back. The cases are tried in order: no rule for the
// parameter, items outside the rule's groups, equal units, units that can simply be aligned, and
// last the dialog of SettleUnitConflict.
bool RowWriter::UnitConflictCheck(const std::string& parameter, const std::string& region,
                               const std::vector<std::string>& items) {
  dao::Database& db = grid_.Db();
  dao::Recordset rule = db.OpenSnapshot(
      "SELECT tblUNITCONFLICTCHECK.* FROM tblUNITCONFLICTCHECK INNER JOIN tblPARAMDATA "
      "ON tblUNITCONFLICTCHECK.Parameter = tblPARAMDATA.Parameter WHERE tblUNITCONFLICTCHECK.Parameter = ?",
      {dao::Value(parameter)});
  if (rule.Eof()) return true;
  // A parameter with a rule needs at least two items, the technology first and the commodity
  // second; at() throws on a shorter list.
  const std::string& technology = items.at(0);
  const std::string& matched = items.at(1);
  const std::string component1 = rule.Get("UnitComponent1").TextOr();
  const std::string& editScenario = grid_.m_inputs.selection.EditScenarioName();
  const std::int64_t flags1 = basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, technology, region);
  const std::int64_t flags2 = basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, matched, region);
  const std::string unit1 = basGlob::GetItemUnitID(db, technology, region, component1);
  const std::string unit2 = basGlob::GetItemUnitID(db, matched, region, rule.Get("UnitComponent2").TextOr());
  const bool affectsTCAP = rule.Get("AffectsTCAP").ToBool();
  const bool adviseUser = rule.Get("AdviseUser").ToBool();
  // Both items must share at least one bit with their side of the rule. With flags 6 against 2 the
  // technology matches, but flags 4 against 3 for the commodity give 0, and the rule does not
  // apply.
  const bool intersects =
      (flags1 & selector::SetWordOf(rule.Get("GroupFlags1"))) != 0 && (flags2 & selector::SetWordOf(rule.Get("GroupFlags2"))) != 0;
  rule.Close();
  if (!intersects) {
    grid_.Prompt().Say("found parameter but null intersection on groupflags");
    return true;
  }
  if (unit1 == unit2) return true;
  // Here the technology takes over the commodity's unit without a question; AdviseUser only
  // decides whether the user is told afterwards.
  if (!affectsTCAP) {
    basGlob::UpdateTblItemsUnits(db, false, technology, region, component1, unit2);
    if (adviseUser)
      grid_.Prompt().Say(basGlob::LookupValue(db, "tblUNITCOMPONENTS", "UnitComponent", dao::Value(component1), "Description")
                           .ToText() +
                       " units for Technology " + technology + " in region " + region + ", previously " + unit1 +
                       ",\nhave been updated to " + unit2 + ", to match those of Commodity " + matched + ".",
                   ui::Buttons::OK, ui::Icon::Information);
    return true;
  }
  return SettleUnitConflict({technology, unit1, matched, unit2, region});
}

// The dialog writes the technology's units and the factor follows, in one transaction: a Cancel,
// a refused factor or a failure takes the unit rows back. On the process tab the factor goes
// through its time-independent grid, unless that grid is the one asking: a new row would reload it
// and take the add row being saved, so the factor is written directly and the caller's reload
// shows it.
bool RowWriter::SettleUnitConflict(const core::UnitConflictRequest& request) {
  dao::Database& db = grid_.Db();
  // Looked up only on the process tab; elsewhere the pointer stays null and the factor is written
  // directly to the database.
  CTable* timeIndependent = grid_.m_sComponent == "T" ? grid_.m_cselParent->FindCtable("vasTID") : nullptr;
  if (timeIndependent && &timeIndependent->Rows() == this) timeIndependent = nullptr;
  // Set before the write begins, so that a write that fails halfway also counts and the other grid
  // is refreshed after the rollback.
  bool factorWritten = false;
  db.BeginTrans();
  try {
    const core::UnitConflictOutcome outcome = grid_.m_inputs.services.GridDialogs().ShowUnitConflict(request);
    bool saved = !outcome.cancel;
    // An unchanged factor is not written; the transaction then holds only what the dialog wrote.
    if (saved && outcome.capUnitValue != outcome.iniCapUnitValue) {
      factorWritten = true;
      if (timeIndependent)
        saved = timeIndependent->Rows().UpdateCAPUNIT(request.technology, request.region, outcome.capUnitValue);
      else
        basGlob::SaveCapacityUnitValue(db, grid_.m_inputs.settings.Family.CapacityParameter,
                                       grid_.m_inputs.selection.EditScenarioName(), false, request.technology,
                                       request.region, outcome.capUnitValue);
    }
    // Reached by a Cancel or by UpdateCAPUNIT returning false. The direct write gives no result
    // here, so its failure can only arrive as an exception.
    if (!saved) {
      db.Rollback();
      // The rollback restores the tables but not the cells UpdateCAPUNIT has already set, so the
      // other grid is made to follow its item again.
      if (factorWritten && timeIndependent) timeIndependent->ChangeItem();
      return false;
    }
    db.CommitTrans();
    return true;
  } catch (const std::exception& error) {
    db.Rollback();
    if (factorWritten && timeIndependent) timeIndependent->ChangeItem();
    core::ShowWarning(grid_.Prompt(), core::UnexpectedErrorText("CTable::UnitConflictCheck", error));
    return false;
  }
}

// Gives the unit of the item at itemPosition, counted from 0, for one unit component. Where there
// is none, both outputs get the same text in braces instead.
void RowWriter::UnitLookupMoved(const std::string& unitComponent, int itemPosition, std::vector<std::string>& items,
                             std::string& unitId, std::string& unitDescription) const {
  if (items.empty()) items.resize(1);
  items[0] = "_";
  // A position outside the list counts as an empty item rather than an error.
  const std::string item = itemPosition >= 0 && itemPosition < static_cast<int>(items.size())
                               ? items[static_cast<size_t>(itemPosition)]
                               : "";
  if (item.empty()) {
    unitId = unitDescription = "{" + unitComponent + "unit}";
    return;
  }
  dao::Reader unit = grid_.Db().OpenReader(
      "SELECT tblUNITS.UnitID AS UnitID, tblUNITS.UnitDesc AS UnitDesc FROM tblITEMSUNITS INNER JOIN tblUNITS "
      "ON tblITEMSUNITS.UnitID = tblUNITS.UnitID WHERE tblITEMSUNITS.Item = ? AND tblITEMSUNITS.UnitComponent = ?",
      {dao::Value(item), dao::Value(unitComponent)});
  if (unit.Next()) {
    unitId = unit.Get(0).TextOr();
    unitDescription = unit.Get(1).TextOr();
  } else {
    // For a component "Act" and an item "X1" without a unit this reads "{Actunit for X1}".
    unitId = unitDescription = "{" + unitComponent + "unit for " + item + "}";
  }
}

}  // namespace paramgrid
