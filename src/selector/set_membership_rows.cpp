/*
 * Moves set data between the model database and plain structs. The two readers return a
 * component's sets and set-choice rows, from which the set tree is built, and the remaining
 * functions look up, add and delete a user's saved combination by component and flag.
 */
#include "selector/set_membership_rows.h"

#include "platform/dao/recordset.h"

namespace selector {

std::vector<SetRow> ReadSetRows(dao::Database& db, const std::string& component, bool newGroupPresent) {
  std::vector<SetRow> sets;
  // A column name cannot be bound to a ?, so it is chosen here. Pass true only when the table has
  // NewGroup, since naming a missing column makes the query fail.
  dao::Reader rows = db.OpenReader(std::string("SELECT ") + (newGroupPresent ? "NewGroup" : "[Group]") +
                                       ", Description, ShortDesc, Flag FROM tblGROUPS WHERE Component = ? "
                                       "ORDER BY GroupOrder",
                                   {dao::Value(component)});
  while (rows.Next())
    sets.push_back({rows.Get(0).TextOr(), rows.Get(1).TextOr(), rows.Get(2).TextOr(), rows.Get(3).ToInt32()});
  return sets;
}

const char* SetChoiceTableName(SetChoiceTable table) {
  return table == SetChoiceTable::UnitDefaultsEdit ? "tblUNITDEFAULTSEDIT" : "tblCREATEITEM";
}

std::vector<SetChoiceRow> ReadSetChoiceRows(dao::Database& db, const std::string& component, SetChoiceTable table) {
  std::vector<SetChoiceRow> choices;
  // BuildSetTree takes the first row as the root, so the order by FlagsSelected must stay.
  dao::Reader rows = db.OpenReader(std::string("SELECT FlagsSelected, FlagsNext, FlagsNext2, FlagsNext3 FROM ") +
                                       SetChoiceTableName(table) + " WHERE Component = ? ORDER BY FlagsSelected",
                                   {dao::Value(component)});
  while (rows.Next())
    choices.push_back({rows.Get(0).ToInt32(), rows.Get(1).ToInt32(), rows.Get(2).ToInt32(), rows.Get(3).ToInt32()});
  return choices;
}

bool IsSavedUserCombination(dao::Database& db, const std::string& component, std::int32_t flag) {
  // Only the existence of a row matters, so the query selects a constant and stops at one match.
  return !db.Scalar("SELECT 1 FROM tblUserGroups WHERE Component = ? AND GroupFlag = ? LIMIT 1",
                    {dao::Value(component), dao::Value(flag)})
              .IsEmpty();
}

void SaveUserCombination(dao::Database& db, const std::string& component, std::int32_t flag,
                         const std::string& description) {
  // A plain INSERT that does not look for an existing row; IsSavedUserCombination answers that
  // beforehand.
  db.Execute("INSERT INTO tblUserGroups (Component, GroupFlag, Description) VALUES (?, ?, ?)",
             {dao::Value(component), dao::Value(flag), dao::Value(description)});
}

void DeleteUserCombination(dao::Database& db, const std::string& component, std::int32_t flag) {
  db.Execute("DELETE FROM tblUserGroups WHERE Component = ? AND GroupFlag = ?", {dao::Value(component), dao::Value(flag)});
}

}  // namespace selector
