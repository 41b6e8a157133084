/*
 * Copies one region's rows from a source database into a target database under another region
 * name. Each table's procedure describes its work as a TableMerge (a query, the target key, the
 * columns to copy and perhaps a parent row), and Merge carries it out row by row.
 * TransferRegionData runs the procedures in a fixed order inside one transaction on the target.
 * That order matters: items come before their units and sets, and sets before item comments,
 * because the later steps depend on rows written by the earlier ones.
 */
#include "regions/region_transfer.h"

#include <iterator>
#include <optional>
#include <vector>

#include "platform/dao/recordset.h"

namespace basGlob {

namespace {

// One column of a target table's "PrimaryKey": its value comes from the source row, or is fixed by
// the arguments (the target region, the target scenario, the second region "-").
struct KeyColumn {
  // Names the column in the target and, when nothing is fixed, also the column read from the
  // source row, so both must be spelled the same.
  std::string column;
  std::optional<dao::Value> fixed;
};

KeyColumn FromSource(std::string column) { return {std::move(column), std::nullopt}; }
KeyColumn Fixed(std::string column, std::string_view value) { return {std::move(column), dao::Value(value)}; }

// A fixed value wins even when the source row has a column of that name. This is how Region
// changes: a source row holding "R1" yields "R2" when the target region is "R2".
dao::Value KeyValue(const KeyColumn& key, const dao::Reader& row) { return key.fixed ? *key.fixed : row.Get(key.column); }

std::vector<dao::Value> KeyValues(const std::vector<KeyColumn>& keys, const dao::Reader& row) {
  std::vector<dao::Value> values;
  values.reserve(keys.size());
  for (const KeyColumn& key : keys) values.push_back(KeyValue(key, row));
  return values;
}

// A row of another target table that a copied row needs first (its item, or its set row).
struct ParentRow {
  std::string table;
  std::vector<KeyColumn> key;
};

// The source query must deliver every copied column and every key column that is not fixed, under
// those names, since Merge reads them from the row by name.
struct TableMerge {
  std::string sourceSql;
  dao::Params sourceParams;
  std::string targetTable;
  std::vector<KeyColumn> key;         // in the order of the target's PrimaryKey; set on a new row
  std::vector<std::string> copied;    // set on every copied row
  std::optional<ParentRow> parent;    // a source row without it in the target is passed over
};

// Each source row added to the target table, or written over the target row of the same key.
void Merge(dao::Database& source, dao::Database& target, const TableMerge& merge) {
  dao::Reader rows = source.OpenReader(merge.sourceSql, merge.sourceParams);
  dao::Recordset table = target.OpenTable(merge.targetTable, "PrimaryKey");
  std::optional<dao::Recordset> parents;
  if (merge.parent) parents.emplace(target.OpenTable(merge.parent->table, "PrimaryKey"));
  while (rows.Next()) {
    // A row whose parent is absent is skipped without an error. The parent key is built from the
    // same source row with the target's region and scenario, so the parent is looked for where the
    // copy would go.
    if (parents) {
      parents->Seek("=", KeyValues(merge.parent->key, rows));
      if (parents->NoMatch()) continue;
    }
    // Seek matches values to index columns by position, so the order of the key list is part of
    // its meaning and not just a matter of style.
    table.Seek("=", KeyValues(merge.key, rows));
    if (table.NoMatch()) {
      table.AddNew();
      // Key columns are written only for a new row; an existing row was found by these very
      // values.
      for (const KeyColumn& key : merge.key) table.Set(key.column, KeyValue(key, rows));
    } else {
      table.Edit();
    }
    // On an existing row, columns outside this list keep their target values. Target rows without
    // a source counterpart are not visited, so a merge adds and overwrites but does not delete.
    for (const std::string& column : merge.copied) table.Set(column, rows.Get(column));
    table.Update();
  }
  if (parents) parents->Close();
  table.Close();
}

// Begins with AND and is appended to a WHERE clause, so the text before it must end in a blank and
// the query must include tblItems. An item "TOTAL_X" or "FEQ" is left out, as is any item of the
// five listed components.
constexpr const char* kItemsExclusions =
    "AND (tblItems.Component NOT IN ('B','G','H','W','X')) "
    "AND (tblItems.Item NOT LIKE 'TOTAL_*') AND (tblItems.Item <> 'FEQ')";

std::vector<KeyColumn> ItemKey(std::string_view targetRegion) {
  return {Fixed("Region", targetRegion), FromSource("Item")};
}

std::vector<KeyColumn> SetKey(std::string_view targetScenario, std::string_view targetRegion) {
  return {Fixed("ScenarioName", targetScenario), Fixed("Region", targetRegion), FromSource("Item")};
}

// Ten columns in index order. A source row of region "R1" with Parameter "P" is sought in the
// target as "R2", "-", its six items, the target scenario, "P".
std::vector<KeyColumn> DataKey(std::string_view targetScenario, std::string_view targetRegion) {
  return {Fixed("Region", targetRegion), Fixed("Region2", "-"),         FromSource("Item1"), FromSource("Item2"),
          FromSource("Item3"),           FromSource("Item4"),            FromSource("Item5"), FromSource("Item6"),
          Fixed("ScenarioName", targetScenario), FromSource("Parameter")};
}

// The rows of a data table (or of its comments) of the region in the scenario, without a second region.
void MergeDataRows(dao::Database& source, dao::Database& target, const std::string& table, std::string_view sourceScenario,
                   std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion,
                   std::vector<std::string> copied) {
  // The two parameters fill the question marks in order: scenario, then region. The filter on
  // Region2 agrees with the "-" fixed in DataKey; without it, rows differing only in their second
  // region would land on the same target key and overwrite each other.
  Merge(source, target,
        {"SELECT * FROM " + table + " WHERE ScenarioName = ? AND Region = ? AND Region2 = '-'",
         {dao::Value(sourceScenario), dao::Value(sourceRegion)},
         table,
         DataKey(targetScenario, targetRegion),
         std::move(copied),
         std::nullopt});
}

}  // namespace

// The target scenario is left unnamed because the item key has no scenario column. The source
// scenario still matters: the join to tblSets limits the copy to items that have a set row in it.
void CopyRegionTblItems(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                        std::string_view sourceRegion, std::string_view, std::string_view targetRegion) {
  Merge(source, target,
        {std::string("SELECT DISTINCT tblITEMS.* FROM tblItems INNER JOIN tblSets "
                     "ON tblItems.Item = tblSets.Item AND tblItems.Region = tblSets.Region "
                     "WHERE ScenarioName = ? AND tblItems.Region = ? ") +
             kItemsExclusions,
         {dao::Value(sourceScenario), dao::Value(sourceRegion)},
         "tblItems",
         ItemKey(targetRegion),
         {"Component", "Description", "IsLibraryTechnology"},
         std::nullopt});
}

// This query does not filter by component, unlike the one for items. The parent check makes up for
// it: units of an item with component "G", which the item copy leaves out, are passed over unless
// the target region already has that item. It therefore has to run after CopyRegionTblItems.
void CopyRegionTblItemsUnits(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                             std::string_view sourceRegion, std::string_view, std::string_view targetRegion) {
  Merge(source, target,
        {"SELECT DISTINCT tblItemsUnits.* FROM tblItemsUnits INNER JOIN tblSets "
         "ON tblItemsUnits.Item = tblSets.Item AND tblItemsUnits.Region = tblSets.Region "
         "WHERE ScenarioName = ? AND tblItemsUnits.Region = ? "
         "AND (tblItemsUnits.Item NOT LIKE 'TOTAL_*') AND (tblItemsUnits.Item NOT IN ('FEQ','_'))",
         {dao::Value(sourceScenario), dao::Value(sourceRegion)},
         "tblItemsUnits",
         {Fixed("Region", targetRegion), FromSource("Item"), FromSource("UnitComponent")},
         {"UnitID"},
         ParentRow{"tblItems", ItemKey(targetRegion)}});
}

// Uses the same join and the same exclusions as the item copy, so each set row selected here
// belongs to an item selected there. That is why no parent is checked, and why the two conditions
// must be changed together.
void CopyRegionTblSets(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                       std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion) {
  Merge(source, target,
        {std::string("SELECT tblSets.* FROM tblSets INNER JOIN tblItems "
                     "ON tblSets.Item = tblItems.Item AND tblSets.Region = tblItems.Region "
                     "WHERE ScenarioName = ? AND tblSets.Region = ? ") +
             kItemsExclusions,
         {dao::Value(sourceScenario), dao::Value(sourceRegion)},
         "tblSets",
         SetKey(targetScenario, targetRegion),
         {"GroupFlags"},
         std::nullopt});
}

// The query takes every comment of the region and scenario; the check against the target's tblSets
// drops those whose set row is not there. Running this before CopyRegionTblSets would lose the
// comments of newly added items.
void CopyRegionTblItemsComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                std::string_view sourceRegion, std::string_view targetScenario,
                                std::string_view targetRegion) {
  Merge(source, target,
        {"SELECT * FROM tblItemsComments WHERE ScenarioName = ? AND Region = ?",
         {dao::Value(sourceScenario), dao::Value(sourceRegion)},
         "tblItemsComments",
         SetKey(targetScenario, targetRegion),
         {"Comment"},
         ParentRow{"tblSets", SetKey(targetScenario, targetRegion)}});
}

// The period columns vary by model, so the caller supplies them, and each must exist in both
// databases. HasComment is copied as it stands; the comment text itself comes with
// CopyRegionTblTDataComments.
void CopyRegionTblTData(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                        std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion,
                        const std::vector<std::string>& periodColumns) {
  std::vector<std::string> copied = {"LibraryOperator", "HasComment"};
  copied.insert(copied.end(), periodColumns.begin(), periodColumns.end());
  MergeDataRows(source, target, "tblTData", sourceScenario, sourceRegion, targetScenario, targetRegion, std::move(copied));
}

void CopyRegionTblTDataComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                std::string_view sourceRegion, std::string_view targetScenario,
                                std::string_view targetRegion) {
  MergeDataRows(source, target, "tblTDataComments", sourceScenario, sourceRegion, targetScenario, targetRegion,
                {"Comment"});
}

// These rows carry a single Value column, so no period columns are needed.
void CopyRegionTblTIDData(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                          std::string_view sourceRegion, std::string_view targetScenario, std::string_view targetRegion) {
  MergeDataRows(source, target, "tblTIDData", sourceScenario, sourceRegion, targetScenario, targetRegion,
                {"LibraryOperator", "HasComment", "Value"});
}

void CopyRegionTblTIDDataComments(dao::Database& source, dao::Database& target, std::string_view sourceScenario,
                                  std::string_view sourceRegion, std::string_view targetScenario,
                                  std::string_view targetRegion) {
  MergeDataRows(source, target, "tblTIDDataComments", sourceScenario, sourceRegion, targetScenario, targetRegion,
                {"Comment"});
}

}  // namespace basGlob

namespace regions {

void TransferRegionData(dao::Database& source, dao::Database& target, const std::vector<std::string>& periodColumns,
                        const std::string& sourceRegion, const std::string& targetRegion,
                        const LibraryMapCopies& mapCopies, core::Progress* progress) {
  // Binds the period columns so that this copy fits the signature shared by the other steps. It
  // captures by reference, which holds because the steps run before this function returns.
  const RegionCopyProcedure timeSeries = [&](dao::Database& from, dao::Database& into, std::string_view fromScenario,
                                             std::string_view fromRegion, std::string_view intoScenario,
                                             std::string_view intoRegion) {
    basGlob::CopyRegionTblTData(from, into, fromScenario, fromRegion, intoScenario, intoRegion, periodColumns);
  };
  // Parents stand before the rows that depend on them, and the two library map copies come last.
  // Reordering the first four would make parent checks fail and skip rows silently.
  const RegionCopyProcedure steps[] = {
      basGlob::CopyRegionTblItems,         basGlob::CopyRegionTblItemsUnits,   basGlob::CopyRegionTblSets,
      basGlob::CopyRegionTblItemsComments, timeSeries,                         basGlob::CopyRegionTblTDataComments,
      basGlob::CopyRegionTblTIDData,       basGlob::CopyRegionTblTIDDataComments, mapCopies.technologies,
      mapCopies.parameters};
  constexpr int kSteps = static_cast<int>(std::size(steps));
  const std::string scenario = "BASE";
  // All steps write to the target within this one transaction. An exception from any of them
  // leaves the function before Commit is reached.
  dao::TransactionGuard transaction(target);
  for (int step = 0; step < kSteps; ++step) {
    // With ten steps, the first shows "10 tables remaining..." at 0.0 and the last "1 tables
    // remaining..." at 0.9. The cast keeps the division from being done in integers, which would
    // give 0 each time.
    if (progress)
      progress->Show(std::to_string(kSteps - step) + " tables remaining...", static_cast<double>(step) / kSteps);
    // A map copy that was not supplied is an empty function and is skipped, though it still counts
    // as a step in the progress.
    if (steps[step]) steps[step](source, target, scenario, sourceRegion, scenario, targetRegion);
  }
  transaction.Commit();
}

}  // namespace regions
