/*
 * Keeps the single Money and Macro Money units of a database and their registration for the
 * regions. CheckSingleMoneyUnits counts the units of each kind and either registers the one found
 * or words advice for the user. ChangeMoneyUnit edits the group row and then goes through the same
 * registration, so the two tables change together; SetMoneyUnit wraps it for callers that want no
 * error.
 */
#include "database/money_units.h"

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"

namespace modUnits {

namespace {

const char* ComponentOf(bool macroMoney) { return macroMoney ? "M-MONY" : "MONY"; }

// Registers the kind's single unit, or gives the advice for a kind with none or several.
std::string RegisterOrAdvise(dao::Database& db, bool macroMoney, std::int16_t& count) {
  dao::Value unit;
  count = GetMoneyUnit(db, macroMoney, unit);
  const std::string kind = macroMoney ? "Macro Money" : "Money";
  // Only here is `unit` sure to be the one choice; with several, it would merely be the first row
  // read.
  if (count == 1) {
    RegisterMoneyUnitForAllRegions(db, macroMoney, unit);
    return "";
  }
  return count > 1 ? "delete all but a single " + kind + " unit" : "add a single " + kind + " unit";
}

}  // namespace

std::int16_t GetMoneyUnit(dao::Database& db, bool macroMoney, dao::Value& firstUnit) {
  auto reader =
      db.OpenReader("SELECT UnitID FROM tblUNITGROUPS WHERE (UnitComponent = ?)", {dao::Value(ComponentOf(macroMoney))});
  std::int16_t count = 0;
  while (reader.Next()) {
    if (count == 0) firstUnit = reader.Get(0);
    ++count;
  }
  return count;
}

// The old registrations of all regions go first, so a region without the pseudo-item ends with
// none rather than an outdated one. The inner order of parameters is component, then unit, as in
// the SELECT list.
void RegisterMoneyUnitForAllRegions(dao::Database& db, bool macroMoney, const dao::Value& unit) {
  const dao::Value component(ComponentOf(macroMoney));
  dao::TransactionGuard transaction(db);
  db.Execute("DELETE FROM tblUnitDefaults WHERE UnitComponent = ?", {component});
  db.Execute("DELETE FROM tblItemsUnits WHERE Item = '_' AND UnitComponent = ?", {component});
  // A region without its pseudo-item "_" cannot hold the registration; it is passed over.
  db.Execute(
      "INSERT INTO tblItemsUnits (Region, Item, UnitComponent, UnitID) SELECT Region, '_', ?, ? FROM tblRegions "
      "WHERE EXISTS (SELECT 1 FROM tblITEMS WHERE tblITEMS.Region = tblRegions.Region AND tblITEMS.Item = '_')",
      {component, dao::Value(unit.ToText())});
  transaction.Commit();
}

std::string CheckSingleMoneyUnits(dao::Database& db) {
  std::int16_t moneyCount = 0;
  std::int16_t macroMoneyCount = 0;
  // Both kinds are processed before the result is judged, so a kind with one unit is registered
  // even when the other needs advice. With one Money and three Macro Money units, both counts are
  // shown but only "delete all but a single Macro Money unit" is listed.
  const std::string moneyAdvice = RegisterOrAdvise(db, false, moneyCount);
  const std::string macroMoneyAdvice = RegisterOrAdvise(db, true, macroMoneyCount);
  if (moneyAdvice.empty() && macroMoneyAdvice.empty()) return "";
  std::string advice = "An ZORVEL database should contain a single Money unit and a single Macro Money unit.\n";
  advice += "This ZORVEL database contains " + std::to_string(moneyCount) + " Money units and " +
            std::to_string(macroMoneyCount) + " Macro Money units.\n";
  advice += "You can use the 'Edit, Units...' menu facility to:\n";
  if (!moneyAdvice.empty()) advice += "    " + moneyAdvice + "\n";
  if (!macroMoneyAdvice.empty()) advice += "    " + macroMoneyAdvice + "\n";
  return advice;
}

void ChangeMoneyUnit(dao::Database& db, dao::Recordset& unitGroups, bool macroMoney, std::string_view unit) {
  dao::TransactionGuard savepoint(db);
  try {
    unitGroups.FindFirst("UnitComponent = " + dao::Enclose(ComponentOf(macroMoney), '\''));
    // Leaves without a commit; nothing has been written at this point.
    if (unitGroups.NoMatch()) return;
    unitGroups.Edit();
    unitGroups.Set("UnitID", dao::Value(unit));
    unitGroups.Update();
    RegisterMoneyUnitForAllRegions(db, macroMoney, dao::Value(unit));
    savepoint.Commit();
  } catch (const dao::DbError&) {
    // A failure between Edit and Update leaves the recordset in edit mode, so the pending edit is
    // dropped before the caller sees the error.
    if (unitGroups.EditMode()) unitGroups.CancelUpdate();
    throw;
  }
}

void SetMoneyUnit(dao::Database& db, dao::Recordset& unitGroups, bool macroMoney, std::string_view unit) {
  try {
    ChangeMoneyUnit(db, unitGroups, macroMoney, unit);
  } catch (const dao::DbError&) {
  }
}

// A group row with a null component does not count as membership, so a unit with only such rows is
// deleted too.
void DeleteUnitsWithoutGroup(dao::Database& db) {
  db.Execute(
      "DELETE FROM tblUNITS WHERE NOT EXISTS "
      "(SELECT 1 FROM tblUNITGROUPS WHERE tblUNITGROUPS.UnitID = tblUNITS.UnitID "
      "AND tblUNITGROUPS.UnitComponent IS NOT NULL)");
}

}  // namespace modUnits
