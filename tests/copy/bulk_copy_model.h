/*
 * Fills a model database with prepared inserts. The name list drives the writing: each name gets
 * its item, its membership and then its data rows, all in one transaction.
 */
#pragma once
// Processes PRC0, PRC1, ... of REGION1, declared in BASE, each with 30 time-series rows (of the
// process cluster's parameters that index nothing but the process) and 10 time-independent rows
// (7 such parameters, and 3 whose second region is REGION1), for the bulk copy's kill test and
// benchmark. The model needs the period columns already.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace copytest {

// Numbering starts at 0, so 3 gives PRC0, PRC1 and PRC2; a count of 0 gives an empty list.
inline std::vector<std::string> BulkCopyProcessNames(int processes) {
  std::vector<std::string> names;
  for (int p = 0; p < processes; ++p) names.push_back("PRC" + std::to_string(p));
  return names;
}

inline void AddBulkCopyProcesses(dao::Database& db, int processes, const std::vector<std::string>& periodColumns) {
  // The ordering makes the limit pick the same parameters on each run; fewer matches than the
  // count give a shorter list.
  const auto parameters = [&](bool timeIndependent, int count) {
    std::vector<std::string> names;
    for (dao::Reader rows = db.OpenReader(
             "SELECT Parameter FROM tblPARAMDATA WHERE Cluster1 = 31 AND Component1 = 'T' AND Component2 = 'X' AND "
             "Component3 = 'X' AND Component4 = 'X' AND Component5 = 'X' AND Component6 = 'X' AND "
             "IsGlobalParam = 0 AND TID = ? ORDER BY Parameter LIMIT ?",
             {dao::Value(timeIndependent), dao::Value(count)});
         rows.Next();)
      names.push_back(rows.Get(0).TextOr());
    return names;
  };
  const std::vector<std::string> timeSeries = parameters(false, 30);
  // The row loop indexes positions 0 to 6 of this list, so seven matches must exist.
  const std::vector<std::string> timeIndependent = parameters(true, 7);
  std::string columns, marks;
  // Column names cannot be bound as parameters, so they go into the SQL text; T2005 and T2010 give
  // ", T2005, T2010" and ", ?, ?".
  for (const std::string& column : periodColumns) {
    columns += ", " + column;
    marks += ", ?";
  }
  dao::TransactionGuard transaction(db);
  auto item = db.Prepare("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION1', ?, ?)");
  auto set =
      db.Prepare("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, 1)");
  auto ts = db.Prepare("INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter" + columns +
                       ") VALUES ('REGION1', ?, 'BASE', ?" + marks + ")");
  auto tid = db.Prepare(
      "INSERT INTO tblTIDDATA (Region, Region2, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', ?, ?, "
      "'BASE', "
      "?, ?)");
  for (const std::string& process : BulkCopyProcessNames(processes)) {
    item.BindText(1, process);
    item.BindText(2, "Process " + process);
    item.Run();
    set.BindText(1, process);
    set.Run();
    for (size_t r = 0; r < timeSeries.size(); ++r) {
      ts.BindText(1, process);
      ts.BindText(2, timeSeries[r]);
      // Marks 1 and 2 hold process and parameter, so periods start at 3. Row 3 stores 1.5 in the
      // first period and 2.5 in the second.
      for (size_t y = 0; y < periodColumns.size(); ++y) ts.BindDouble(3 + static_cast<int>(y), r * 0.5 + y);
      ts.Run();
    }
    // Rows 7 to 9 reuse the first three parameters; their second region, REGION1 instead of "-",
    // keeps them distinct from rows 0 to 2.
    for (size_t r = 0; r < 10; ++r) {
      tid.BindText(1, r < 7 ? "-" : "REGION1");
      tid.BindText(2, process);
      tid.BindText(3, timeIndependent[r % 7]);
      tid.BindDouble(4, 2005.0 + r);
      tid.Run();
    }
  }
  transaction.Commit();
}

}  // namespace copytest
