/*
 * Backs the units editor with its tree, its checks and its writes. UnitsTreeNodes builds keys that
 * hold both unit and group, and UnitIDFromNodeKey takes the unit out again. SetApplyChecks
 * prepares the boxes that SaveUnit turns into group rows. SaveUnit and DeleteUnit do not test the
 * rule of a single money unit, so RefuseNewUnit and RefuseDeleteUnit have to be asked first.
 */
#include "items/units_catalogue.h"

#include "core/error_text.h"
#include "database/money_units.h"
#include "platform/dao/recordset.h"

namespace items {

namespace {

constexpr const char* kMoney = "MONY";
constexpr const char* kMacroMoney = "M-MONY";
constexpr const char* kInUse = "This unit is currently in use within this database and cannot be deleted!";

bool IsMoneyGroup(const std::string& group) { return group == kMoney || group == kMacroMoney; }

// Every code but MONY comes out as "Macro Money", so the group must have passed IsMoneyGroup.
std::string MoneyKind(const std::string& group) { return group == kMoney ? "Money" : "Macro Money"; }

std::int16_t MoneyUnitCount(dao::Database& db, const std::string& group) {
  // GetMoneyUnit needs somewhere to put a value; only the number it returns is used here.
  dao::Value first;
  return modUnits::GetMoneyUnit(db, group == kMacroMoney, first);
}

std::string ErrorNumberText(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return std::to_string(info.number) + " " + info.description;
}

// Opens no transaction of its own: SaveUnit calls it inside one, so a failure here takes the unit
// row back too.
void AddGroupRow(dao::Database& db, const std::string& unitId, const std::string& group) {
  db.Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES (?, ?)",
             {dao::Value(group), dao::Value(unitId)});
}

// Rows of the group that refer to the unit, other than a money unit's own defaults and its
// registrations on the pseudo-item "_", which go with it.
bool UnitInUse(dao::Database& db, const std::string& group, const std::string& unitId) {
  const dao::Params key = {dao::Value(group), dao::Value(unitId)};
  const std::string ownRows = IsMoneyGroup(group) ? " AND Item <> '_'" : "";
  if (!db.Scalar("SELECT 1 FROM tblITEMSUNITS WHERE UnitComponent = ? AND UnitID = ?" + ownRows, key).IsEmpty())
    return true;
  return !IsMoneyGroup(group) &&
         !db.Scalar("SELECT 1 FROM tblUNITDEFAULTS WHERE UnitComponent = ? AND UnitDefault = ?", key).IsEmpty();
}

}  // namespace

std::vector<UnitTreeNode> UnitsTreeNodes(dao::Database& db) {
  std::vector<UnitTreeNode> nodes;
  // Groups go in before units, so a tree filled in list order has the parent node ready when its
  // children arrive.
  auto groups = db.OpenReader(
      "SELECT UnitComponent, Description FROM tblUNITCOMPONENTS WHERE Display = True ORDER BY Description");
  while (groups.Next()) nodes.push_back({groups.Get(0).TextOr(), groups.Get(1).TextOr(), ""});
  auto units = db.OpenReader(
      "SELECT tblUNITCOMPONENTS.UnitComponent, tblUNITS.UnitID, tblUNITS.UnitDesc "
      "FROM tblUNITS INNER JOIN (tblUNITCOMPONENTS INNER JOIN tblUNITGROUPS "
      "ON tblUNITCOMPONENTS.UnitComponent = tblUNITGROUPS.UnitComponent) ON tblUNITS.UnitID = tblUNITGROUPS.UnitID "
      "WHERE tblUNITCOMPONENTS.Display = True ORDER BY tblUNITS.UnitDesc");
  while (units.Next()) {
    const std::string group = units.Get(0).TextOr();
    const std::string unitId = units.Get(1).TextOr();
    // A unit gets one node for each displayed group it belongs to, and the group code keeps their
    // keys apart. Unit PJ in TACT gets the key "PJ^^^TACT" and a text such as "Petajoule (PJ)".
    nodes.push_back({unitId + kUnitKeySeparator + group, units.Get(2).TextOr() + " (" + unitId + ")", group});
  }
  return nodes;
}

bool IsUnitNodeKey(const std::string& key) { return key.find(kUnitKeySeparator) != std::string::npos; }

std::string UnitIDFromNodeKey(const std::string& key) {
  const size_t at = key.find(kUnitKeySeparator);
  // For "PJ^^^TACT" the separator is found at 2, which leaves "PJ".
  return at == std::string::npos ? "" : key.substr(0, at);
}

std::string BuildSingleMoneyUnitMessage(const std::string& kind, const std::string& action) {
  // The action stands right before the kind, so it must bring its own article or pronoun: "add a
  // new" gives "add a new Money unit".
  return "An ZORVEL database should contain a single " + kind + " unit, so you can't " + action + " " + kind +
         " unit.\r\nIf you want a different " + kind + " unit to be displayed inside ZORVEL, edit the current " +
         kind + " unit!\r\nNote that unit conversion is your responsibility.";
}

std::optional<std::string> RefuseNewUnit(dao::Database& db, const std::string& group) {
  // One existing unit is enough to refuse another; groups other than the two money groups have no
  // such limit.
  if (!IsMoneyGroup(group) || MoneyUnitCount(db, group) == 0) return std::nullopt;
  return BuildSingleMoneyUnitMessage(MoneyKind(group), "add a new");
}

std::optional<std::string> RefuseDeleteUnit(dao::Database& db, const std::string& group) {
  // Tests for exactly 1, not for at least 1, so that a group holding several money units can be
  // brought back down to one.
  if (!IsMoneyGroup(group) || MoneyUnitCount(db, group) != 1) return std::nullopt;
  return BuildSingleMoneyUnitMessage(MoneyKind(group), "delete this");
}

std::string UnitComponentDescription(dao::Database& db, const std::string& group) {
  try {
    return db.Scalar("SELECT Description FROM tblUNITCOMPONENTS WHERE UnitComponent = ?", {dao::Value(group)})
        .TextOr();
  } catch (const dao::DbError&) {
    // A database error reads the same as a missing description; other exceptions pass through.
    return "";
  }
}

ApplyChecks SetApplyChecks(dao::Database& db, const std::string& group, const std::string& unitId) {
  ApplyChecks checks;
  // Locking means checked and disabled. SaveUnit skips disabled boxes, so a group the unit is in
  // already gets no second row.
  const auto lock = [&checks](const std::string& component) {
    ApplyCheck& box = component == "COMM" ? checks.comm : checks.activity;
    box = {true, false};
  };
  // Units of other groups cannot join COMM or TACT from the dialog: both boxes are unchecked and
  // disabled.
  if (group != "COMM" && group != "TACT") return {{false, false}, {false, false}};
  lock(group);
  // The activity box of a commodity unit starts checked but stays enabled, so the unit joins TACT
  // unless the user clears it. A TACT unit's commodity box starts unchecked.
  if (group == "COMM") checks.activity.checked = true;
  if (unitId.empty()) return checks;
  // For an existing unit, the memberships found lock their boxes, overriding the starting state
  // set above.
  auto memberships = db.OpenReader(
      "SELECT UnitComponent FROM tblUNITGROUPS WHERE UnitComponent IN ('COMM', 'TACT') AND UnitID = ?",
      {dao::Value(unitId)});
  while (memberships.Next()) lock(memberships.Get(0).ToText() == "TACT" ? "TACT" : "COMM");
  return checks;
}

bool SaveUnit(ui::Prompt& prompt, dao::Database& db, const UnitEdit& unit) {
  try {
    // The guard lives inside the try block, so an exception ends the transaction before the
    // handler shows its warning.
    dao::TransactionGuard transaction(db);
    if (unit.editing) {
      // The row is found by the old ID because the new one may differ. No row for the unit's own
      // group is added when editing.
      db.Execute("UPDATE tblUNITS SET UnitID = ?, UnitDesc = ? WHERE UnitID = ?",
                 {dao::Value(unit.newId), dao::Value(unit.description), dao::Value(unit.oldId)});
    } else {
      // The unit row goes in before the group rows that refer to it.
      db.Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES (?, ?)",
                 {dao::Value(unit.newId), dao::Value(unit.description)});
      AddGroupRow(db, unit.newId, unit.group);
    }
    // The unit's own group is left out here because a new unit has just received that row. A new
    // COMM unit with the activity box checked ends up with a COMM row and a TACT row.
    if (unit.group != "TACT" && unit.checks.activity.checked && unit.checks.activity.enabled)
      AddGroupRow(db, unit.newId, "TACT");
    if (unit.group != "COMM" && unit.checks.comm.checked && unit.checks.comm.enabled)
      AddGroupRow(db, unit.newId, "COMM");
    transaction.Commit();
    return true;
  } catch (const dao::DbError& error) {
    core::ShowWarning(prompt,
                      error.Number() == dao::err::kDuplicateKey ? "This unit already exists!" : ErrorNumberText(error));
    return false;
  }
}

std::optional<std::string> LoadUnitDescription(dao::Database& db, const std::string& unitId) {
  auto unit = db.OpenReader("SELECT UnitDesc FROM tblUNITS WHERE UnitID = ?", {dao::Value(unitId)});
  // A missing row gives nullopt, while a unit without a description gives empty text, so the two
  // can be told apart.
  if (!unit.Next()) return std::nullopt;
  return unit.Get(0).TextOr();
}

void DeleteUnit(ui::Prompt& prompt, dao::Database& db, const std::string& group, const std::string& unitId) {
  const dao::Params key = {dao::Value(group), dao::Value(unitId)};
  try {
    // Use is checked for this group alone; items that use the unit under another group do not stop
    // it from leaving this one.
    if (UnitInUse(db, group, unitId)) {
      core::ShowWarning(prompt, kInUse);
      return;
    }
    dao::TransactionGuard transaction(db);
    // A unit not listed in the group skips these deletions but still reaches the catalogue check
    // below.
    if (!db.Scalar("SELECT 1 FROM tblUNITGROUPS WHERE UnitComponent = ? AND UnitID = ?", key).IsEmpty()) {
      if (IsMoneyGroup(group)) {
        db.Execute("DELETE FROM tblUNITDEFAULTS WHERE UnitComponent = ? AND UnitDefault = ?", key);
        db.Execute("DELETE FROM tblITEMSUNITS WHERE Item = '_' AND UnitComponent = ? AND UnitID = ?", key);
      }
      // Must run before the tblUNITS deletion: while this row exists, NOT EXISTS fails and the
      // unit would stay in the catalogue.
      db.Execute("DELETE FROM tblUNITGROUPS WHERE UnitComponent = ? AND UnitID = ?", key);
    }
    // The catalogue row stays while another group lists the unit.
    db.Execute("DELETE FROM tblUNITS WHERE UnitID = ? AND NOT EXISTS "
               "(SELECT 1 FROM tblUNITGROUPS WHERE tblUNITGROUPS.UnitID = tblUNITS.UnitID)",
               {dao::Value(unitId)});
    transaction.Commit();
  } catch (const dao::DbError&) {
    core::ShowWarning(prompt, kInUse);
  }
}

}  // namespace items
