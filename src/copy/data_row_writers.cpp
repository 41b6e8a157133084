#include "copy/data_row_writers.h"

#include <array>
#include <exception>

#include "copy/copy_failures.h"
#include "core/model_family.h"
#include "core/program_state.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace copyitems {

namespace {

constexpr const char* kLibraryRegion = "_LIBRARY";
constexpr const char* kGlobalRegion = "_GLOBAL";

// Columns of the origin query, in this order: Item1 .. Item6, the tag, the parameter, the writer's
// own column (Region2, or whether the parameter is global), then the value columns.
constexpr int kTagColumn = 6;
constexpr int kParameterColumn = 7;
constexpr int kOwnColumn = 8;
constexpr int kFirstValueColumn = 9;

enum class Writer { Commodity, Technology };

const char* ProcedureOf(Writer writer) {
  return writer == Writer::Commodity ? "CSelector::UpdateOrAddNewTblTorTIDCommodityData"
                                     : "CSelector::UpdateOrAddNewTblTorTIDTechnologyData";
}

dao::BoundSql OriginQuery(Writer writer, const DataRowCopy& copy, const std::vector<std::string>& valueColumns) {
  const std::string itemColumn = "TorTID." + ItemColumn(copy.itemPos);
  std::string ownColumn = "TorTID.Region2";
  if (writer == Writer::Commodity)
    ownColumn = core::State().Flags.IsGlobalParam ? "tblPARAMDATA.IsGlobalParam" : "0";
  dao::BoundSql sql;
  sql.text =
      "SELECT TorTID.Item1, TorTID.Item2, TorTID.Item3, TorTID.Item4, TorTID.Item5, TorTID.Item6, "
      "TorTID.LibraryOperator, TorTID.Parameter, " +
      ownColumn;
  for (const std::string& column : valueColumns) sql.text += ", TorTID." + dao::QuoteIdent(column);
  sql.text += std::string(" FROM (") + (copy.timeIndependent ? "tblTIDDATA" : "tblTDATA") +
              " AS TorTID INNER JOIN tblPARAMDATA ON TorTID.Parameter = tblPARAMDATA.Parameter) "
              "INNER JOIN tblSETS ON (" + itemColumn + " = tblSETS.Item) "
              "WHERE (TorTID.Region = ?) AND (TorTID.ScenarioName = ?) AND (" + itemColumn + " IN (";
  sql.params = {dao::Value(copy.originRegion), dao::Value(copy.originScenario)};
  sql.text += dao::BindInList(copy.items, sql.params);
  sql.text += ")) AND (tblPARAMDATA.Cluster" + copy.itemPos + " = ?) AND " +
              modMARKAL_TIMES::FamilyClusterCondition("tblPARAMDATA.", false) +
              "AND (tblSETS.ScenarioName = ?) AND (tblSETS.Region = ?)";
  sql.params.insert(sql.params.end(), {dao::Value(copy.cluster), dao::Value(copy.destinationScenario),
                                       dao::Value(copy.destinationRegion)});
  return sql;
}

// A user value kept on a library child: tagged "U", or not tagged at all.
bool IsUserValue(const dao::Value& tag) { return tag.IsNullOrEmpty() || tag == dao::Value("U"); }

// The second region of the destination row, and whether a missing row may be added.
struct SecondRegion {
  std::string name;
  bool mayAdd = false;
};

SecondRegion SecondRegionOf(Writer writer, const dao::Reader& row, const DataRowCopy& copy) {
  if (writer == Writer::Commodity) {
    const bool global = row.Get(kOwnColumn).BoolOr(false);
    return {"-", (copy.destinationRegion == kGlobalRegion) == global};
  }
  const std::string origin = row.Get(kOwnColumn).ToText();
  if (origin == "-") return {origin, true};
  if (origin == copy.originRegion) return {copy.destinationRegion, true};
  return {origin, false};
}

bool CopyDataRows(Writer writer, dao::Database& db, const CopyTables& tables, const DataRowCopy& copy) {
  try {
    dao::Recordset items = db.OpenTable("tblITEMS", "PrimaryKey");
    const std::vector<std::string> valueColumns = ValueColumns(tables, copy.timeIndependent);
    const dao::BoundSql query = OriginQuery(writer, copy, valueColumns);
    dao::Reader origin = db.OpenReader(query.text, query.params);
    dao::Recordset destination = db.OpenTable(copy.timeIndependent ? "tblTIDDATA" : "tblTDATA", "PrimaryKey");
    const auto setValues = [&](const dao::Reader& row) {
      for (size_t i = 0; i < valueColumns.size(); ++i)
        destination.Set(valueColumns[i], row.Get(kFirstValueColumn + static_cast<int>(i)));
    };
    while (origin.Next()) {
      std::array<std::string, 6> itemNames;
      for (int i = 0; i < 6; ++i) itemNames[static_cast<size_t>(i)] = origin.Get(i).ToText();
      const std::string parameter = origin.Get(kParameterColumn).ToText();
      const dao::Value tag =
          LibraryOperatorForCopiedRow(copy.originRegion, copy.destinationRegion, origin.Get(kTagColumn));
      const SecondRegion region2 = SecondRegionOf(writer, origin, copy);
      std::vector<dao::Value> key = {copy.destinationRegion, region2.name};
      key.insert(key.end(), itemNames.begin(), itemNames.end());
      key.insert(key.end(), {copy.destinationScenario, parameter});
      destination.Seek("=", key);
      if (!destination.NoMatch()) {
        if (IsUserValue(destination.Get("LibraryOperator")) && !copy.allowOverwriteOfU) continue;
        destination.Edit();
        destination.Set("LibraryOperator", tag);
        setValues(origin);
        UpdateOrPassOver(destination);
        continue;
      }
      if (copy.updateOnly || !region2.mayAdd) continue;
      if (!modMARKAL_TIMES::ParameterItemsExist(items, parameter, copy.destinationRegion, region2.name, itemNames))
        continue;
      destination.AddNew();
      destination.Set("Region", copy.destinationRegion);
      destination.Set("Region2", region2.name);
      for (int i = 0; i < 6; ++i) destination.Set("Item" + std::to_string(i + 1), itemNames[static_cast<size_t>(i)]);
      destination.Set("ScenarioName", copy.destinationScenario);
      destination.Set("Parameter", parameter);
      destination.Set("LibraryOperator", tag);
      destination.Set("HasComment", false);
      setValues(origin);
      UpdateOrPassOver(destination);
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(ProcedureOf(writer), e);
    return false;
  }
}

}  // namespace

bool UpdateOrAddNewTblTorTIDCommodityData(dao::Database& db, const CopyTables& tables, const DataRowCopy& copy) {
  return CopyDataRows(Writer::Commodity, db, tables, copy);
}

bool UpdateOrAddNewTblTorTIDTechnologyData(dao::Database& db, const CopyTables& tables, const DataRowCopy& copy) {
  return CopyDataRows(Writer::Technology, db, tables, copy);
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
