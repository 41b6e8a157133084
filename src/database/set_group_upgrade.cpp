/*
 * Replaces the set groups and technology constants of a model database by those of an update
 * database in the program folder, then rewrites stored set filters to the new group names. The
 * entry point tests for the NewGroup field, opens the update database read-only and runs all
 * changes in one transaction. The rewriting looks names up in the freshly copied tblGroups, so it
 * has to come after the copy. Failures inside the transaction travel as exceptions to the entry
 * point, which reports them.
 */
#include "database/set_group_upgrade.h"

#include <exception>
#include <memory>
#include <vector>

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace modNewGroupInTblGroups {

namespace {

constexpr const char* kUpdateFile = "NewTblGroups.mdb";

// NewGroup is part of the list, so the model's tblGroups must have that field before the rows are
// copied.
const std::vector<std::string> kGroupFields = {"Component", "Group",         "Description", "ShortDesc", "Flag",
                                               "RegionInDD", "GAMSArgs",     "DisplayToUser", "GroupOrder", "NewGroup"};
const std::vector<std::string> kConstantFields = {"TechnologyType", "TechnologyGroup", "TechnologyFlag",
                                                  "TechnologyHeader"};

std::string FieldList(const std::vector<std::string>& fields) {
  std::string list;
  // The brackets are needed because names such as Group are reserved words in SQL. Two fields give
  // "[Component], [Group]".
  for (const std::string& field : fields) list += (list.empty() ? "[" : ", [") + field + "]";
  return list;
}

// Copies every row of `table` of the update database into the model database's table.
void CopyRows(dao::Database& from, dao::Database& to, const std::string& table, const std::vector<std::string>& fields) {
  // The same list serves the SELECT and the INSERT, so the column read at position i fills the
  // parameter at position i, whatever the column order of either table.
  const std::string list = FieldList(fields);
  std::string marks;
  for (size_t i = 0; i < fields.size(); ++i) marks += i == 0 ? "?" : ", ?";
  const std::string insert = "INSERT INTO " + table + " (" + list + ") VALUES (" + marks + ")";
  for (dao::Reader rows = from.OpenReader("SELECT " + list + " FROM " + table); rows.Next();) {
    dao::Params values;
    for (size_t i = 0; i < fields.size(); ++i) values.push_back(rows.Get(static_cast<int>(i)));
    to.Execute(insert, values);
  }
}

// The field is required and refuses empty text, so each copied row has to bring a value. Errors
// are left to throw, since the caller's transaction depends on them.
void AddNewGroupField(dao::Database& db) {
  dao::FieldDef field;
  field.name = "NewGroup";
  field.type = dao::FieldType::Text;
  field.size = 12;
  field.required = true;
  field.allowZeroLength = false;
  db.AppendField("tblGroups", field);
  db.CreateIndex("tblGroups", dao::IndexDef{"NewGroup", {"NewGroup"}});
}

// The set expression of a user set filter is its description up to the first blank, or the whole
// description when it has none.
void ConvertUserSetFilters(dao::Database& db) {
  struct Filter {
    long long id;
    std::string description;
  };
  // All filters are read before the first update, so the rows are not changed while the reader is
  // still going over them.
  std::vector<Filter> filters;
  for (dao::Reader rows = db.OpenReader("SELECT UserGroupID, Description FROM tblUserGroups ORDER BY UserGroupID");
       rows.Next();)
    filters.push_back({rows.Get(0).ToLong(), rows.Get(1).TextOr()});
  for (const Filter& filter : filters) {
    const size_t blank = filter.description.find(' ');
    // Without a blank, substr gets npos and takes the whole text. "A+B my sets" splits into "A+B"
    // and " my sets"; the rest keeps its leading blank, so joining the two needs no separator.
    const std::string expression = filter.description.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : filter.description.substr(blank);
    try {
      db.Execute("UPDATE tblUserGroups SET Description = ? WHERE UserGroupID = ?",
                 {dao::Value(ConvertSetNames(db, expression) + rest), dao::Value(filter.id)});
    } catch (const dao::DbError& error) {
      // A filter that now names the same sets as another one is dropped.
      if (error.Number() != dao::err::kDuplicateKey) throw;
      // The row being converted is the one that goes; the row it clashes with stays.
      db.Execute("DELETE FROM tblUserGroups WHERE UserGroupID = ?", {dao::Value(filter.id)});
    }
  }
}

// Here the whole cell text is taken as a set expression, with no split at a blank as for the user
// filters.
void ConvertItemsFilterSetCells(dao::Database& db) {
  dao::Recordset cells = db.OpenDynaset("SELECT [Text] FROM tblItemsFiltersCells WHERE [Col] = 3");
  for (; !cells.Eof(); cells.MoveNext()) {
    const dao::Value text = cells.Get(0);
    if (text.IsNullOrEmpty()) continue;
    cells.Edit();
    cells.Set(0, dao::Value(ConvertSetNames(db, text.TextOr())));
    cells.Update();
  }
}

// The deletion, the new field and index, the copies and the conversions.
void Upgrade(dao::Database& update, dao::Database& db) {
  // The old groups go before the required field is added, so no existing row is left without a
  // value for it. The conversions come last because they read NewGroup from the copied rows.
  db.Execute("DELETE FROM tblGroups");
  AddNewGroupField(db);
  CopyRows(update, db, "tblGroups", kGroupFields);
  db.Execute("DELETE FROM tblRESTechnologyConstants");
  CopyRows(update, db, "tblRESTechnologyConstants", kConstantFields);
  ConvertUserSetFilters(db);
  ConvertItemsFilterSetCells(db);
}

std::unique_ptr<dao::Database> OpenUpdateDatabase(ui::Prompt& prompt, const std::string& path) {
  try {
    return dao::Database::Open(path, dao::OpenMode::ReadOnly);
  } catch (const std::exception&) {
    prompt.Beep();
    core::ShowWarning(prompt,
                      "Unable to open " + path + ". Perhaps it is not an Access database, or it is already in use?");
    return nullptr;
  }
}

}  // namespace

// The field serves as the mark of a finished upgrade. It is added in the same transaction as the
// data, so after a failed run it is absent and the next call tries again.
bool UpdateTblGroupsIfNeeded(ui::Prompt& prompt, dao::Database& db) {
  if (db.FieldExists("tblGroups", "NewGroup")) return true;
  return UpdateTblGroupsFromNewTblGroups(prompt, db);
}

bool UpdateTblGroupsFromNewTblGroups(ui::Prompt& prompt, dao::Database& db) {
  const std::string path = folders::ProgramPath(kUpdateFile);
  if (!folders::FileExists(path)) {
    core::ShowWarning(
        prompt, "Unable to find the database " + path + " that is needed to update current entries in tblGroups!");
    return false;
  }
  const std::unique_ptr<dao::Database> update = OpenUpdateDatabase(prompt, path);
  // When opening fails, the user has already seen the warning of OpenUpdateDatabase, and this one
  // follows it.
  if (!update) {
    core::ShowWarning(
        prompt, "Unable to open the database " + path + " that is needed to update current entries in tblGroups!");
    return false;
  }
  try {
    // The guard lives inside the try block, so an exception before Commit ends it, and with it the
    // uncommitted changes, before the warning is shown.
    dao::TransactionGuard transaction(db);
    Upgrade(*update, db);
    transaction.Commit();
  } catch (const std::exception&) {
    core::ShowWarning(prompt,
                      "Errors were detected while trying to update the current ZORVEL-TIMES database to improve "
                      "and simplify the display of Set Memberships, and no updating was carried out.");
    return false;
  }
  prompt.Say(
      "The current ZORVEL-TIMES database has been updated to improve and simplify the display of Set Memberships.",
      ui::Buttons::OK, ui::Icon::Information);
  return true;
}

// Translates each part between plus signs and keeps the signs in place. If A has the new name X
// and B has no row, "A++B" becomes "X++B": the empty part is kept without a query, and an unknown
// name stays as it is.
std::string ConvertSetNames(dao::Database& db, const std::string& expression) {
  std::string converted;
  size_t start = 0;
  while (true) {
    const size_t plus = expression.find('+', start);
    const std::string part = expression.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    // A group name can occur under several components; the sorting makes the lowest Component
    // decide the new name.
    const dao::Value newName =
        part.empty() ? dao::Value()
                     : db.Scalar("SELECT NewGroup FROM tblGroups WHERE [Group] = ? ORDER BY [Group], Component",
                                 {dao::Value(part)});
    converted += newName.IsNullOrEmpty() ? part : newName.TextOr();
    if (plus == std::string::npos) break;
    converted += "+";
    // After a trailing plus, start equals the text's length; substr accepts that and gives an
    // empty last part, so the loop ends normally.
    start = plus + 1;
  }
  return converted;
}

}  // namespace modNewGroupInTblGroups
