/*
 * Copies three processes of one region into the library region, links them to two regions as
 * children, then alters some child rows so that they differ from their parents. The steps build on
 * each other inside one transaction, which a failed copy leaves by exception before the commit.
 */
#include "formview/library_children.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "copy/declaration_writers.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"

namespace formview {

void PlantLibraryChildren(ui::Prompt& prompt, dao::Database& db) {
  const std::vector<std::string> processes{"PPCOAL", "PPGAS", "CHPBIO"};
  dao::Params names;
  // Each statement that contains this list once takes the same bound names.
  const std::string in = "(" + dao::BindInList(processes, names) + ")";
  dao::TransactionGuard transaction(db);
  db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description, IsLibraryTechnology) "
             "SELECT Component, '_LIBRARY', Item, Description, False FROM tblITEMS WHERE Region = 'REGION1' AND Item IN " +
                 in,
             names);
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', '_LIBRARY', Item, GroupFlags "
             "FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1' AND Item IN " +
                 in,
             names);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    const std::string parentRows = "WHERE Region = 'REGION1' AND ScenarioName = 'BASE' AND Item1 IN " + in;
    // Going through a temporary table changes two columns without naming the rest; it is dropped
    // below because the next pass creates it again.
    db.Execute(std::string("CREATE TEMP TABLE Parents AS SELECT * FROM ") + table + " " + parentRows, names);
    db.Execute("UPDATE Parents SET Region = '_LIBRARY', LibraryOperator = 'N'");
    db.Execute(std::string("INSERT INTO ") + table + " SELECT * FROM Parents");
    db.Execute("DROP TABLE Parents");
    // The condition names REGION1, so the parents just inserted keep their 'N'.
    db.Execute(std::string("UPDATE ") + table + " SET LibraryOperator = 'L' " + parentRows, names);
  }
  // The region's own processes become their children as a copy from the library region makes them.
  for (const char* region : {"REGION1", "REGION2"})
    if (!copyitems::UpdateOrAddNewTblItems(prompt, db, true, "_LIBRARY", processes, region))
      throw std::runtime_error("the processes could not be copied from _LIBRARY");
  // These changes follow the copying, so they touch only the child and the parent keeps its own
  // description.
  db.Execute("UPDATE tblITEMS SET Description = 'Gas turbine plant' WHERE Region = 'REGION2' AND Item = 'PPGAS'");
  // A stored 0 or null stays as it is when doubled, so only other values come to differ.
  db.Execute("UPDATE tblTIDDATA SET Value = 2 * Value WHERE Region = 'REGION2' AND Item1 = 'PPGAS' AND "
             "Parameter = 'PRC_CAPACT'");
  db.Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE Region = 'REGION2' AND ScenarioName = 'POLICY' AND "
             "Item1 = 'PPCOAL' AND Parameter = 'ACT_BND'");
  transaction.Commit();
}

}  // namespace formview
