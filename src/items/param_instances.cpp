/*
 * Brings the parameter rows of one process into line with its changed topology or PCG. Every
 * statement carries the region, process and scenario condition from OfProcess, and its values are
 * added in the order of its question marks. The changing functions run inside ForTable, which
 * turns a failure into a WriteFailure, while CountRowsNamingPCG lets errors pass as they are. No
 * transaction is opened here, so undoing the earlier statements of a failed call is up to the
 * caller.
 */
#include "items/param_instances.h"

#include "core/error_text.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace processes {

namespace {

// The conditions on the process's rows, their values appended to `params`.
std::string OfProcess(const ProcessRows& rows, dao::Params& params) {
  // Item1 holds the process. Values for question marks in front of this condition must already be
  // in `params`.
  params.insert(params.end(), {dao::Value(rows.region), dao::Value(rows.process), dao::Value(rows.scenario)});
  return " Region = ? AND Item1 = ? AND ScenarioName = ? ";
}

// Rows of a parameter of the process whose group position `item` holds a commodity of the region
// that is not in the list.
std::string StrayCommodityInGroupPosition(const ProcessRows& rows, const std::string& item,
                                          const std::vector<std::string>& commodities, dao::Params& params) {
  // The digit of the column name picks the matching component: "Item3" gives Component3. The
  // EXISTS test keeps rows that name a commodity group, since only items of component 'E' count as
  // strays.
  std::string where = OfProcess(rows, params);
  where += "AND Parameter IN (SELECT Parameter FROM tblPARAMDATA WHERE Component1 = 'T' AND Component" +
           item.substr(4) + " = 'D') AND EXISTS (SELECT 1 FROM tblITEMS WHERE tblITEMS.Region = " + rows.table +
           ".Region AND tblITEMS.Item = " + rows.table + "." + item + " AND tblITEMS.Component = 'E') AND " + item +
           " NOT IN (" + dao::BindInList(commodities, params) + ")";
  return where;
}

// Runs the work; a failure raises "Unexpected error in <where> for table <table>: <number>
// <description>" as the text to show.
template <typename Work>
void ForTable(const std::string& where, const std::string& table, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    throw WriteFailure("Unexpected error in " + where + " for table " + table + ": " + std::to_string(info.number) + " " +
                       info.description);
  }
}

}  // namespace

void ReplacePCGInParamInstances(dao::Database& db, const ProcessRows& rows, const std::string& oldPCG,
                                const std::string& newPCG) {
  // Compared exactly, so a change of letter case alone is still written.
  if (oldPCG == newPCG) return;
  ForTable("frmAddItemTIMES::ReplacePCGInParamInstances", rows.table, [&] {
    // A parameter with groups in both positions is changed in Item4 only, because the Item3 pass
    // leaves out those whose Component4 is 'D'.
    for (const auto& [item, groups] :
         {std::pair<std::string, std::string>{"Item3", "Component3 = 'D' AND Component4 <> 'D'"},
          std::pair<std::string, std::string>{"Item4", "Component4 = 'D'"}}) {
      // The new name comes first because SET stands in front of WHERE.
      dao::Params params = {dao::Value(newPCG), dao::Value(oldPCG)};
      const std::string sql = "UPDATE OR IGNORE " + rows.table + " SET " + item + " = ? WHERE " + item + " = ? AND" +
                              OfProcess(rows, params) +
                              "AND Parameter IN (SELECT Parameter FROM tblPARAMDATA WHERE " + groups + ")";
      db.Execute(sql, params);
    }
  });
}

void DeleteParamInstancesWithTruePCG(dao::Database& db, const ProcessRows& rows, const std::string& group,
                                     const std::vector<std::string>& parameters) {
  dao::Params params = {dao::Value(group)};
  std::string sql = "DELETE FROM " + rows.table + " WHERE Item3 = ? AND" + OfProcess(rows, params);
  // A statement of its own, because the operands of one chain of + may be evaluated in any order
  // and the list values must be added after those of OfProcess.
  sql += "AND Parameter IN (" + dao::BindInList(parameters, params) + ")";
  ForTable("frmAddItemTIMES::DeleteParamInstancesWithTruePCG", rows.table, [&] { db.Execute(sql, params); });
}

// The name is bound twice, once for each position; a row naming it in both counts once. Rows that
// ReplacePCGInParamInstances left alone because their new key existed are found here.
long long CountRowsNamingPCG(dao::Database& db, const ProcessRows& rows, const std::string& pcg) {
  dao::Params params = {dao::Value(pcg), dao::Value(pcg)};
  const std::string sql =
      "SELECT count(*) FROM " + rows.table + " INNER JOIN tblPARAMDATA ON " + rows.table +
      ".Parameter = tblPARAMDATA.Parameter WHERE ((Item3 = ? AND Component3 = 'D') OR (Item4 = ? AND Component4 = "
      "'D')) AND" + OfProcess(rows, params);
  return db.Scalar(sql, params).ToLong();
}

void DeleteParamInstancesNotMatchingProcessTopology1(ui::Prompt& prompt, dao::Database& db, const ProcessRows& rows,
                                                     const std::vector<std::string>& inputs,
                                                     const std::vector<std::string>& outputs) {
  // A commodity that is both input and output appears twice, which makes no difference to NOT IN.
  std::vector<std::string> commodities = inputs;
  commodities.insert(commodities.end(), outputs.begin(), outputs.end());
  // With an empty list every commodity would count as a stray, and the deletes would take all
  // those rows.
  if (commodities.empty()) return;
  ForTable("modDatabase::DeleteParamInstancesNotMatchingProcessTopology1 when attempting delete", rows.table, [&] {
    {
      dao::Params params;
      std::string sql = "DELETE FROM " + rows.table + " WHERE" + OfProcess(rows, params);
      sql += "AND Parameter IN (SELECT Parameter FROM tblPARAMDATA WHERE Component1 = 'T' AND Component2 = 'E') "
             "AND Item2 NOT IN (" + dao::BindInList(commodities, params) + ")";
      db.Execute(sql, params);
    }
    {
      dao::Params params;
      db.Execute("DELETE FROM " + rows.table + " WHERE" +
                     StrayCommodityInGroupPosition(rows, "Item3", commodities, params),
                 params);
    }
    // The same condition and values serve the listing and the delete, so the message names the
    // rows that the delete selects.
    dao::Params params;
    const std::string where = StrayCommodityInGroupPosition(rows, "Item4", commodities, params);
    std::string listed;
    {
      // The reader is confined to this block, so it is closed before the message appears and the
      // rows are deleted.
      dao::Reader stray = db.OpenReader("SELECT Item4 FROM " + rows.table + " WHERE" + where, params);
      const std::string kind = rows.table == "tblTDATA" ? "TS" : "TID";
      while (stray.Next())
        listed += (listed.empty() ? "" : "\r\n") + ("'" + stray.Get(0).ToText() + "'") +
                  " in Item4 CG position is NOT an I/O commodity, about to Delete this " + kind + " record";
    }
    if (listed.empty()) return;
    // The message only informs: its answer is not used, and the delete follows in any case.
    prompt.Say(listed);
    db.Execute("DELETE FROM " + rows.table + " WHERE" + where, params);
  });
}

}  // namespace processes
