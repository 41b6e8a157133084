/*
 * Deletes time slices from the data, comment, result, set, case and item tables, or renames them
 * in the data, result and case tables. The two deletions differ in how they match: one joins a
 * temporary table of region and name pairs, the other binds the names and asks for component W.
 * Every public call runs its steps through InOneSavepoint. Each step handles one table, shows its
 * own message on failure and returns false, which ends the call and rolls all of it back.
 */
#include "timeslices/time_slice_deletion.h"

#include "core/error_text.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "timeslices/warned_failure.h"

namespace modNewTimeSliceTIMES {

namespace {

// A data, comment or results table and the table of its parameters' definitions.
struct RowTable {
  // Both names are pasted into the SQL, where column names are qualified with them, so they must
  // be plain table names and not aliases.
  const char* table;
  const char* definitions;
};
constexpr RowTable kRowTables[] = {
    {"tblTDataComments", "tblParamData"}, {"tblTData", "tblParamData"},       {"tblTIDDataComments", "tblParamData"},
    {"tblTIDData", "tblParamData"},       {"tblTResults", "tblParamResults"}, {"tblTIDResults", "tblParamResults"},
};
// tblItems must stay last: the deletion for every region looks there to see whether a name in
// tblSets or tblCasesItems is a time slice. With the item rows gone first, those rows would no
// longer match and would stay behind.
constexpr const char* kItemTables[] = {"tblSets", "tblCasesItems", "tblItems"};
constexpr RowTable kRenamedTables[] = {
    {"tblTData", "tblParamData"},
    {"tblTIDData", "tblParamData"},
    {"tblTResults", "tblParamResults"},
    {"tblTIDResults", "tblParamResults"},
};

std::string Position(int n) { return std::to_string(n); }

// "DELETE FROM <table> WHERE rowid IN (SELECT ... joined with the definitions WHERE <condition>)".
std::string DeleteJoinedRows(const RowTable& rows, const std::string& condition) {
  // SQLite's DELETE takes no join, so the joined subquery picks the rowids. The condition may use
  // columns of both tables, qualified by table name. A row whose parameter has no definition is
  // not joined and stays.
  const std::string t = rows.table;
  const std::string p = rows.definitions;
  return "DELETE FROM " + t + " WHERE rowid IN (SELECT " + t + ".rowid FROM " + t + " INNER JOIN " + p + " ON " + t +
         ".Parameter = " + p + ".Parameter WHERE " + condition + ")";
}

// --- Per region: the selection as a temporary table of (Region, Item) pairs ------------------------

constexpr const char* kSelectionTable = "temp.TimeSliceSelectionTemp";

// Must run before the per-region steps, which all read this table. The key ignores letter case and
// the insert ignores repeats, so a pair selected twice is held once. A region without slices adds
// nothing.
void FillSelectionTable(dao::Database& db, const TimeSliceSelection& selection) {
  db.Execute(
      "CREATE TEMP TABLE IF NOT EXISTS TimeSliceSelectionTemp "
      "(Region TEXT COLLATE NOCASE, Item TEXT COLLATE NOCASE, PRIMARY KEY (Region, Item))");
  // Clears pairs that an earlier call on the same connection may have left; they would widen this
  // deletion.
  db.Execute(std::string("DELETE FROM ") + kSelectionTable);
  dao::Statement insert = db.Prepare(std::string("INSERT OR IGNORE INTO ") + kSelectionTable + " VALUES (?, ?)");
  for (const RegionTimeSlices& region : selection)
    for (const std::string& timeSlice : region.timeSlices) {
      insert.BindText(1, region.region);
      insert.BindText(2, timeSlice);
      insert.Run();
    }
}

std::string SelectedPair(const std::string& table, const char* regionField, int n) {
  return std::string("EXISTS (SELECT 1 FROM ") + kSelectionTable + " s WHERE s.Region = " + table + "." + regionField +
         " AND s.Item = " + table + ".Item" + Position(n) + ")";
}

bool DeleteTandTIDDataAndResultsTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const RowTable& rows) {
  return RunOrWarn(
      prompt,
      std::string(
          "modNewTimeSliceTIMES::DeleteTandTIDDataAndResultsTimeSliceItemsTIMES when attempting delete for table ") +
          rows.table,
      "", [&] {
        // Each of the six positions adds two terms, one per region column, so the whole condition
        // has twelve. With Component4RegionNum 1 and the pair (R1, A) selected, a row with Region
        // R1 and Item4 A goes, while the same row in R2 stays. A region number other than 1 or 2
        // matches neither term. Nothing is bound, since the values are in the temporary table.
        std::string condition;
        for (int n = 1; n <= 6; ++n) {
          const std::string regionNum = std::string(rows.definitions) + ".Component" + Position(n) + "RegionNum";
          condition += std::string(n > 1 ? " OR " : "") + "(" + regionNum + " = 1 AND " +
                       SelectedPair(rows.table, "Region", n) + ") OR (" + regionNum + " = 2 AND " +
                       SelectedPair(rows.table, "Region2", n) + ")";
        }
        db.Execute(DeleteJoinedRows(rows, condition));
        return true;
      });
}

bool DeleteItemsTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const std::string& table) {
  return RunOrWarn(prompt,
                   "modNewTimeSliceTIMES::DeleteItemsTimeSliceItemsTIMES when attempting delete for table " + table, "",
                   [&] {
                     // Region and name must both match one selected pair. The component is not
                     // asked for here, unlike in the deletion for every region.
                     db.Execute("DELETE FROM " + table + " WHERE EXISTS (SELECT 1 FROM " + kSelectionTable +
                                " s WHERE s.Region = " + table + ".Region AND s.Item = " + table + ".Item)");
                     return true;
                   });
}

// --- In every region: the names as bound lists --------------------------------------------------

// "(<definitions>.Component<n> = 'W' AND <table>.Item<n> IN (...)) OR ..." over the six positions.
std::string TimeSlicePositions(const RowTable& rows, const std::vector<std::string>& names, dao::Params& params) {
  // BindInList is called once per position, so the values it puts into params belong to this
  // condition and must go to the same statement. A name in Item2 is left alone when the definition
  // gives position 2 to something other than W.
  std::string condition;
  for (int n = 1; n <= 6; ++n)
    condition += std::string(n > 1 ? " OR " : "") + "(" + rows.definitions + ".Component" + Position(n) +
                 " = 'W' AND " + rows.table + ".Item" + Position(n) + " IN (" + dao::BindInList(names, params) + "))";
  return condition;
}

bool DeleteTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                                  const RowTable& rows,
                                                                  const std::vector<std::string>& names) {
  return RunOrWarn(prompt,
                   std::string("modNewTimeSliceTIMES::DeleteTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent "
                               "when attempting delete for table ") +
                       rows.table,
                   "", [&] {
                     dao::Params params;
                     // Built in a statement of its own, so that params is filled before it is
                     // passed to Execute.
                     const std::string condition = TimeSlicePositions(rows, names, params);
                     db.Execute(DeleteJoinedRows(rows, condition), params);
                     return true;
                   });
}

bool DeleteItemsTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db, const std::string& table,
                                                  const std::vector<std::string>& names) {
  return RunOrWarn(
      prompt,
      "modNewTimeSliceTIMES::DeleteItemsTimeSliceItemsTIMESRegIndependent when attempting delete for table " + table,
      "", [&] {
        dao::Params params;
        std::string sql = "DELETE FROM " + table + " WHERE Item IN (" + dao::BindInList(names, params) + ") AND ";
        // tblItems has the component in its own rows; the other two tables have to look it up by
        // region and name. The comparison is case-sensitive, unlike table names in SQL, so the
        // spelling must be the one in kItemTables.
        sql += table == "tblItems" ? std::string("Component = 'W'")
                                   : "EXISTS (SELECT 1 FROM tblITEMS i WHERE i.Region = " + table +
                                         ".Region AND i.Item = " + table + ".Item AND i.Component = 'W')";
        db.Execute(sql, params);
        return true;
      });
}

// Runs the steps of one call in a savepoint; a failing step has shown its message.
template <typename Steps>
bool InOneSavepoint(ui::Prompt& prompt, dao::Database& db, const char* procedure, Steps&& steps) {
  // There are two ways to fail. A step that returns false has warned already, and the call just
  // leaves without Commit. An exception outside the steps' own handlers, as from filling the
  // temporary table, is warned of here. Either way the guard goes uncommitted, so a failure at the
  // third table also restores the first two.
  return RunOrWarn(prompt, std::string("modNewTimeSliceTIMES::") + procedure, kContactSuffix, [&] {
    dao::TransactionGuard savepoint(db);
    if (!steps()) return false;
    savepoint.Commit();
    return true;
  });
}

// --- Rename -------------------------------------------------------------------------------------

bool RenameTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                                  const RowTable& rows, const std::string& oldName,
                                                                  const std::string& newName) {
  return RunOrWarn(prompt,
                   std::string("modNewTimeSliceTIMES::RenameTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent "
                               "when attempting rename for table ") +
                       rows.table,
                   "", [&] {
                     // One UPDATE per position, so a row that names the slice in two positions is
                     // changed by two of them. OR IGNORE leaves a row under its old name when the
                     // new key is taken, where a plain UPDATE would fail and roll back the whole
                     // rename.
                     for (int n = 1; n <= 6; ++n) {
                       const std::string item = "Item" + Position(n);
                       db.Execute(std::string("UPDATE OR IGNORE ") + rows.table + " SET " + item + " = ? WHERE " +
                                      item + " = ? AND Parameter IN (SELECT Parameter FROM " + rows.definitions +
                                      " WHERE Component" + Position(n) + " = 'W')",
                                  {dao::Value(newName), dao::Value(oldName)});
                     }
                     return true;
                   });
}

// The cases' item rows of the time slice, in the regions where it is a time slice under either
// name (its item rows may have the new one already); a case that lists both keeps its old row.
bool RenameCaseItemsTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db, const std::string& oldName,
                                                      const std::string& newName) {
  return RunOrWarn(prompt,
                   "modNewTimeSliceTIMES::RenameTimeSliceItemsTIMESRegIndependent when attempting rename for table "
                   "tblCasesItems",
                   "", [&] {
                     // The numbered parameters let two values fill four places: ?1 is the new name
                     // and ?2 the old one, in the order of the list below.
                     db.Execute("UPDATE OR IGNORE tblCasesItems SET Item = ?1 WHERE Item = ?2 AND EXISTS (SELECT 1 "
                                "FROM tblITEMS AS i WHERE i.Region = tblCasesItems.Region AND i.Item IN (?1, ?2) "
                                "AND i.Component = 'W')",
                                {dao::Value(newName), dao::Value(oldName)});
                     return true;
                   });
}

// The rows of the table that still name the time slice where a time slice belongs.
long long RowsStillNaming(dao::Database& db, const RowTable& rows, const std::string& name) {
  // Meant for use right after the table's updates: what still matches the old name in a W position
  // is then what OR IGNORE passed over.
  dao::Params params;
  const std::string condition = TimeSlicePositions(rows, {name}, params);
  return db
      .Scalar(std::string("SELECT COUNT(*) FROM ") + rows.table + " INNER JOIN " + rows.definitions + " ON " +
                  rows.table + ".Parameter = " + rows.definitions + ".Parameter WHERE " + condition,
              params)
      .ToLong();
}

}  // namespace

bool CarryOutDeleteOfTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const TimeSliceSelection& selection) {
  return InOneSavepoint(prompt, db, "CarryOutDeleteOfTimeSliceItemsTIMES", [&] {
    // Filled inside the savepoint, so a rollback covers the temporary table too. An empty
    // selection leaves it empty, and the steps then delete nothing.
    FillSelectionTable(db, selection);
    for (const RowTable& rows : kRowTables)
      if (!DeleteTandTIDDataAndResultsTimeSliceItemsTIMES(prompt, db, rows)) return false;
    for (const char* table : kItemTables)
      if (!DeleteItemsTimeSliceItemsTIMES(prompt, db, table)) return false;
    // Dropped only after the last item table, since every step before it reads the pairs.
    db.Execute(std::string("DROP TABLE ") + kSelectionTable);
    return true;
  });
}

bool CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                       const std::vector<std::string>& timeSlices) {
  return InOneSavepoint(prompt, db, "CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent", [&] {
    // No temporary table is needed here, because the names alone decide and each step binds them
    // afresh.
    for (const RowTable& rows : kRowTables)
      if (!DeleteTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent(prompt, db, rows, timeSlices)) return false;
    for (const char* table : kItemTables)
      if (!DeleteItemsTimeSliceItemsTIMESRegIndependent(prompt, db, table, timeSlices)) return false;
    return true;
  });
}

bool RenameTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db, const std::string& oldName,
                                             const std::string& newName) {
  // The comparison is exact, so a change from "Day" to "DAY" still goes through the updates.
  if (oldName == newName) return true;
  // Gathered outside the savepoint's lambda, so that the text is still there after the commit.
  std::string collisions;
  const bool renamed = InOneSavepoint(prompt, db, "RenameTimeSliceItemsTIMESRegIndependent", [&] {
    for (const RowTable& rows : kRenamedTables) {
      if (!RenameTandTIDDataAndResultsTimeSliceItemsTIMESRegIndependent(prompt, db, rows, oldName, newName))
        return false;
      // A change of letter case alone cannot meet another row: keys ignore letter case.
      const long long left = dao::EqualsNoCase(oldName, newName) ? 0 : RowsStillNaming(db, rows, oldName);
      // Rows left behind are not a failure. Three of them add "3 rows of tblTData still name the
      // time slice A, because rows naming B in their place exist already.", and the work goes on
      // with the next table.
      if (left > 0)
        collisions += std::string(collisions.empty() ? "" : "\r\n") + std::to_string(left) + " rows of " + rows.table +
                      " still name the time slice " + oldName + ", because rows naming " + newName +
                      " in their place exist already.";
    }
    // Case rows that keep the old name are not counted, so the warning speaks of the four data and
    // result tables only. The item rows themselves are not renamed here.
    return RenameCaseItemsTimeSliceItemsTIMESRegIndependent(prompt, db, oldName, newName);
  });
  // Shown only once the rename is committed; after a rollback the counts would describe changes
  // that were undone. The call still gives true.
  if (renamed && !collisions.empty()) core::ShowWarning(prompt, collisions);
  return renamed;
}

}  // namespace modNewTimeSliceTIMES
