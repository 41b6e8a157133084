#include "copy/data_row_writers.h"

#include <exception>

#include "copy/copy_failures.h"
#include "database/model_family.h"
#include "platform/dao/sql_text.h"

namespace copyitems {

namespace {

constexpr const char* kLibraryRegion = "_LIBRARY";
constexpr const char* kGlobalRegion = "_GLOBAL";
// A region no item has: a component whose region number is neither 1 nor 2.
constexpr const char* kUnknownRegion = "XXXXXXXXXXX";

enum class Writer { Commodity, Technology };

const char* ProcedureOf(Writer writer) {
  return writer == Writer::Commodity ? "CSelector::UpdateOrAddNewTblTorTIDCommodityData"
                                     : "CSelector::UpdateOrAddNewTblTorTIDTechnologyData";
}

const char* TableOf(const DataRowCopy& copy) { return copy.timeIndependent ? "tblTIDDATA" : "tblTDATA"; }

// The tag of a copied row, as LibraryOperatorForCopiedRow gives it.
std::string TagExpression(const DataRowCopy& copy) {
  if (copy.destinationRegion == kLibraryRegion) return "'N'";
  if (copy.originRegion == kLibraryRegion) return "'L'";
  return "TorTID.LibraryOperator";
}

// The second region of the destination row and whether a missing row may be added. Commodities:
// "-", added to _GLOBAL only for a global parameter, elsewhere only for any other. Processes: "-"
// stays and the origin region becomes the destination region, both added; a third region stays,
// only ever updated. Region names compare exactly.
void AddSecondRegion(Writer writer, const CopyTables& tables, const DataRowCopy& copy, dao::BoundSql& sql) {
  if (writer == Writer::Commodity) {
    const std::string global = tables.isGlobalParam ? "(COALESCE(tblPARAMDATA.IsGlobalParam, 0) <> 0)" : "0";
    sql.text += "'-' AS Region2, " + global + (copy.destinationRegion == kGlobalRegion ? " = 1" : " = 0") +
                " AS MayAdd";
    return;
  }
  sql.text +=
      "CASE WHEN TorTID.Region2 = '-' COLLATE BINARY THEN '-' WHEN TorTID.Region2 = ? COLLATE BINARY THEN ? "
      "ELSE TorTID.Region2 END AS Region2, "
      "(TorTID.Region2 = '-' COLLATE BINARY OR TorTID.Region2 = ? COLLATE BINARY) AS MayAdd";
  sql.params.insert(sql.params.end(), {dao::Value(copy.originRegion), dao::Value(copy.destinationRegion),
                                       dao::Value(copy.originRegion)});
}

// "WITH Origin AS (...) ": the origin's rows of parameters that hold the copied component at its
// position, of items with a membership in the destination scenario and region, with their
// destination's second region, tag and whether they may be added, the region numbers of the
// parameter's six components, and the value columns.
dao::BoundSql OriginRows(Writer writer, const CopyTables& tables, const DataRowCopy& copy,
                         const std::vector<std::string>& valueColumns) {
  const std::string itemColumn = "TorTID." + ItemColumn(copy.itemPos);
  dao::BoundSql sql;
  sql.text = "WITH Origin AS (SELECT ";
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    sql.text += "TorTID.Item" + n + " AS Item" + n + ", COALESCE(tblPARAMDATA.Component" + n +
                "RegionNum, 0) AS RegionNum" + n + ", ";
  }
  sql.text += "TorTID.Parameter AS Parameter, " + TagExpression(copy) + " AS Tag, ";
  AddSecondRegion(writer, tables, copy, sql);
  for (const std::string& column : valueColumns) sql.text += ", TorTID." + dao::QuoteIdent(column);
  sql.text += std::string(" FROM (") + TableOf(copy) +
              " AS TorTID INNER JOIN tblPARAMDATA ON TorTID.Parameter = tblPARAMDATA.Parameter) "
              "INNER JOIN tblSETS ON (" + itemColumn + " = tblSETS.Item) "
              "WHERE (TorTID.Region = ?) AND (TorTID.ScenarioName = ?) AND (" + itemColumn + " IN (";
  sql.params.insert(sql.params.end(), {dao::Value(copy.originRegion), dao::Value(copy.originScenario)});
  sql.text += dao::BindInList(copy.items, sql.params);
  sql.text += ")) AND (tblPARAMDATA.Cluster" + copy.itemPos + " = ?) AND " +
              modMARKAL_TIMES::FamilyClusterCondition(tables.timesFamily, tables.biTradeTabAware, "tblPARAMDATA.",
                                                      false) +
              "AND (tblSETS.ScenarioName = ?) AND (tblSETS.Region = ?)) ";
  sql.params.insert(sql.params.end(), {dao::Value(copy.cluster), dao::Value(copy.destinationScenario),
                                       dao::Value(copy.destinationRegion)});
  return sql;
}

// A destination row may take the origin's values: always when overwriting user values is allowed,
// else unless it holds a user value (tagged "U", or not tagged at all).
std::string MayOverwrite(const std::string& table, const DataRowCopy& copy) {
  if (copy.allowOverwriteOfU) return "1";
  return "NOT (" + table + ".LibraryOperator IS NULL OR " + table + ".LibraryOperator = 'U' COLLATE BINARY)";
}

// Every existing destination row with the key of an origin row takes its values and tag.
void UpdateExistingRows(dao::Database& db, const dao::BoundSql& origin, const DataRowCopy& copy,
                        const std::vector<std::string>& valueColumns) {
  const std::string table = TableOf(copy);
  dao::BoundSql sql = origin;
  sql.text += "UPDATE " + table + " SET LibraryOperator = Origin.Tag";
  for (const std::string& column : valueColumns)
    sql.text += ", " + dao::QuoteIdent(column) + " = Origin." + dao::QuoteIdent(column);
  sql.text += " FROM Origin WHERE " + table + ".Region = ? AND " + table + ".ScenarioName = ? AND " + table +
              ".Region2 = Origin.Region2 AND " + table + ".Parameter = Origin.Parameter";
  for (int i = 1; i <= 6; ++i) sql.text += " AND " + table + ".Item" + std::to_string(i) + " = Origin.Item" + std::to_string(i);
  sql.text += " AND " + MayOverwrite(table, copy);
  sql.params.insert(sql.params.end(), {dao::Value(copy.destinationRegion), dao::Value(copy.destinationScenario)});
  db.Execute(sql.text, sql.params);
}

// The region-bound items of a row's parameter exist in the destination: each component with a
// region number names an item of the destination region (1) or of the row's second region (2).
std::string ItemsExistCondition(dao::Params& params, const DataRowCopy& copy) {
  std::string condition;
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    condition += " AND (Origin.RegionNum" + n + " = 0 OR EXISTS (SELECT 1 FROM tblITEMS WHERE tblITEMS.Region = "
                 "CASE Origin.RegionNum" + n + " WHEN 1 THEN ? WHEN 2 THEN Origin.Region2 ELSE '" + kUnknownRegion +
                 "' END AND tblITEMS.Item = Origin.Item" + n + "))";
    params.push_back(dao::Value(copy.destinationRegion));
  }
  return condition;
}

// Adds the rows that may be added and are missing. Two origin rows meeting in one new row (a
// commodity's rows that differ only in the second region): the first adds it, the next rewrites
// it as an existing row.
void AddMissingRows(dao::Database& db, const dao::BoundSql& origin, const DataRowCopy& copy,
                    const std::vector<std::string>& valueColumns) {
  const std::string table = TableOf(copy);
  dao::BoundSql sql = origin;
  sql.text += "INSERT INTO " + table + " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
              "Parameter, LibraryOperator, HasComment";
  std::string values, updates;
  for (const std::string& column : valueColumns) {
    sql.text += ", " + dao::QuoteIdent(column);
    values += ", Origin." + dao::QuoteIdent(column);
    updates += ", " + dao::QuoteIdent(column) + " = excluded." + dao::QuoteIdent(column);
  }
  sql.text += ") SELECT ?, Origin.Region2, Origin.Item1, Origin.Item2, Origin.Item3, Origin.Item4, Origin.Item5, "
              "Origin.Item6, ?, Origin.Parameter, Origin.Tag, 0" + values + " FROM Origin WHERE Origin.MayAdd";
  sql.params.insert(sql.params.end(), {dao::Value(copy.destinationRegion), dao::Value(copy.destinationScenario)});
  sql.text += ItemsExistCondition(sql.params, copy);
  sql.text += " ON CONFLICT (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter) "
              "DO UPDATE SET LibraryOperator = excluded.LibraryOperator" + updates + " WHERE " +
              MayOverwrite(table, copy);
  db.Execute(sql.text, sql.params);
}

bool CopyDataRows(ui::Prompt& prompt, Writer writer, dao::Database& db, const CopyTables& tables,
                  const DataRowCopy& copy) {
  try {
    const std::vector<std::string> valueColumns = ValueColumns(tables, copy.timeIndependent);
    const dao::BoundSql origin = OriginRows(writer, tables, copy, valueColumns);
    UpdateExistingRows(db, origin, copy, valueColumns);
    if (!copy.updateOnly) AddMissingRows(db, origin, copy, valueColumns);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, ProcedureOf(writer), e);
    return false;
  }
}

}  // namespace

bool UpdateOrAddNewTblTorTIDCommodityData(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                          const DataRowCopy& copy) {
  return CopyDataRows(prompt, Writer::Commodity, db, tables, copy);
}

bool UpdateOrAddNewTblTorTIDTechnologyData(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                           const DataRowCopy& copy) {
  return CopyDataRows(prompt, Writer::Technology, db, tables, copy);
}

DataRowCopy DataRowsInto(const CopyToRegions& copy, const std::string& destinationRegion, bool timeIndependent) {
  return {.allowOverwriteOfU = copy.allowOverwriteOfU, .updateOnly = false, .timeIndependent = timeIndependent,
          .originScenario = copy.originScenario, .originRegion = copy.originRegion, .items = copy.items,
          .destinationScenario = copy.destinationScenario, .destinationRegion = destinationRegion,
          .itemPos = copy.itemPos, .cluster = copy.cluster};
}

dao::Value LibraryOperatorForCopiedRow(const std::string& originRegion, const std::string& destinationRegion,
                                       const dao::Value& originTag) {
  if (destinationRegion == kLibraryRegion) return dao::Value("N");
  if (originRegion == kLibraryRegion) return dao::Value("L");
  return originTag.IsEmpty() ? dao::Value::Null() : originTag;
}

}  // namespace copyitems
