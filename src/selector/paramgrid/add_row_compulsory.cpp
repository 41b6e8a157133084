// An item's compulsory rows: its compulsory parameters written into the edited scenario, and the
// rows its sets no longer allow deleted.
#include <exception>

#include "core/data_modes.h"
#include "core/error_text.h"
#include "selector/paramgrid/add_row_editor.h"
#include "grid/grid_table_columns.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "selector/applicability.h"
#include "timeslices/time_slice_items.h"

namespace {

using grid::kItemPositions;
using core::kResults;
constexpr const char* kUnused = "-";
constexpr const char* kGlobalItem = "_";
using grid::kIncompleteItem;
using modMultiRegion::kGlobalRegion;

// Compulsory for (or allowed to) the item at position p: in a set of `mask` and in none the
// parameter excludes.
bool InSetsOf(const dao::Recordset& definition, const std::string& mask, const std::string& p, std::int32_t flags) {
  // Both masks are read at the same position. CreateItem passes "GroupFlagsComp" to find
  // compulsory parameters, DeleteIllegalParams "GroupFlags" to find permitted ones, and an
  // exclusion overrides either.
  return selector::PassesStrictSetTest(flags, selector::SetWordOf(definition.Get(mask + p))) &&
         !selector::IsExcluded(flags, selector::SetWordOf(definition.Get("GroupFlagsExcl" + p)));
}

// The values position 4 takes in turn.
std::vector<std::string> Position4Items(dao::Database& db, const dao::Recordset& definition, const std::string& p,
                                        const std::string& item, const std::string& region, bool flexTSLAware) {
  const std::string component = definition.Get("Component4").TextOr();
  if (component == "X") return {kUnused};
  // A time-slice parameter gets one row per slice of its level in the region; if there are none,
  // CreateItem writes no row for it.
  if (component == "W")
    return modNewTimeSlice::GetTimeSliceItemsInSet(db, region, selector::SetWordOf(definition.Get("GroupFlags4")),
                                                   flexTSLAware);
  if (p == "4") return {item};
  return {kIncompleteItem};
}

}  // namespace

namespace paramgrid {

// Writes the rows of the cluster's parameters that are compulsory for the new item's sets, passing
// over those already there. The table comes from m_sTablePrefix and the choice of definitions from
// m_bTID, so the two must agree, and one call covers either time-series or time-independent
// parameters. The rows stand or fall together in one transaction; on failure the user is warned
// and the result is false.
bool AddRowEditor::CreateItem(int nCluster, const std::string& sNewItem, const std::string& sRegion,
                        std::int32_t lNewFlags, const std::string& sCapunitValue) {
  const database::OpenModel& state = grid_.Model();
  dao::Database& db = grid_.Db();
  dao::BoundSql compulsory;
  const std::string p = grid_.m_sClusterItemPos;
  compulsory.text = "SELECT * FROM tblPARAMDATA WHERE (Cluster" + p + " = ?) AND (Compulsory = True) AND (TID = ?) ";
  compulsory.params = {dao::Value(nCluster), dao::Value(grid_.m_bTID)};
  // The global region takes only global parameters and any other region only the rest; without the
  // field there is no such split.
  if (state.Flags.IsGlobalParam) {
    compulsory.text += "AND (IsGlobalParam = ?) ";
    compulsory.params.emplace_back(sRegion == kGlobalRegion);
  }
  const std::string dataTable = grid_.m_sTablePrefix + "DATA";
  db.BeginTrans();
  try {
    dao::Recordset definitions = db.OpenSnapshot(compulsory.text, compulsory.params);
    for (; !definitions.Eof(); definitions.MoveNext()) {
      if (!InSetsOf(definitions, "GroupFlagsComp", p, lNewFlags)) continue;
      const std::string parameter = definitions.Get("Parameter").TextOr();
      std::vector<std::string> items(kItemPositions);
      for (int k = 1; k <= kItemPositions; ++k) {
        const std::string component = definitions.Get("Component" + std::to_string(k)).TextOr();
        items[k - 1] = component == "X" ? kUnused : component == "G" ? kGlobalItem : kIncompleteItem;
      }
      // Set after the loop, which has put a general entry at every position. With p = 2,
      // components T, C, X, W, X, X and item COAL, the list becomes "-none-", COAL, "-", the
      // slice, "-", "-" once position 4 is filled below.
      if (p != "4") items[std::stoi(p) - 1] = sNewItem;
      for (const std::string& position4 : Position4Items(db, definitions, p, sNewItem, sRegion, state.Flags.FlexTSLAware)) {
        items[3] = position4;
        // The duplicate-key error cannot stand in for this test: an existing row with a real item
        // in place of "-none-" is a different row, yet it makes the new one needless.
        if (!IncompleteRowMissing(dataTable, sRegion, parameter, items)) continue;
        try {
          InsertCompulsoryRow(definitions, sRegion, parameter, items, sCapunitValue);
        } catch (const dao::DbError& error) {
          // A row that is already there is the wanted state, so the loop goes on; any other error
          // reaches the outer handler, which undoes all rows of this call.
          if (error.Number() != dao::err::kDuplicateKey) throw;
        }
      }
    }
    definitions.Close();
    db.CommitTrans();
    return true;
  } catch (const std::exception& error) {
    // Rolled back before the warning, so the transaction is not held open while the message is
    // shown.
    db.Rollback();
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(grid_.Prompt(), "Unexpected error in CTable - CreateItem: " + std::to_string(info.number) + " " +
                                    info.description + ".\nPlease contact Veltrane!");
    return false;
  }
}

// A row holding "-none-" stands for any row of the edited scenario with the same other items.
bool AddRowEditor::IncompleteRowMissing(const std::string& dataTable, const std::string& region,
                                  const std::string& parameter, const std::vector<std::string>& items) const {
  int open = -1;
  for (int k = 0; k < kItemPositions && open < 0; ++k)
    if (items[static_cast<size_t>(k)] == kIncompleteItem) open = k;
  // With no open position the row is complete, and a duplicate shows up as the key error that
  // CreateItem passes over.
  if (open < 0) return true;
  dao::BoundSql existing{"SELECT 1 FROM " + dataTable + " WHERE Region = ? AND Region2 = '-'", {dao::Value(region)}};
  for (int k = 0; k < kItemPositions; ++k) {
    // Leaving this column out lets any item match there: "-none-", COAL is met by an existing
    // PLANT1, COAL. Only the first such position is open; a further "-none-" must match as text.
    if (k == open) continue;
    existing.text += " AND (" + grid_.m_asItemCols[static_cast<size_t>(k)] + " = ?)";
    existing.params.emplace_back(items[static_cast<size_t>(k)]);
  }
  existing.text += " AND (ScenarioName = ?) AND (Parameter = ?) LIMIT 1";
  existing.params.emplace_back(grid_.m_inputs.selection.EditScenarioName());
  existing.params.emplace_back(parameter);
  return grid_.Db().Scalar(existing.text, existing.params).IsEmpty();
}

void AddRowEditor::InsertCompulsoryRow(const dao::Recordset& definition, const std::string& region,
                                 const std::string& parameter, const std::vector<std::string>& items,
                                 const std::string& capUnit) const {
  const core::Settings& settings = grid_.m_inputs.settings;
  const database::OpenModel& openModel = grid_.Model();
  // The two lists run in parallel: each field added below needs its value in the same step, or the
  // later values would land in the wrong columns.
  std::vector<std::string> fields = {"Region", "Region2", "ScenarioName", "Parameter"};
  dao::Params values = {dao::Value(region), dao::Value(kUnused),
                        dao::Value(grid_.m_inputs.selection.EditScenarioName()), dao::Value(parameter)};
  for (int k = 0; k < kItemPositions; ++k) {
    fields.push_back(grid_.m_asItemCols[static_cast<size_t>(k)]);
    values.emplace_back(items[static_cast<size_t>(k)]);
  }
  const dao::Value defaultValue = definition.Get("Default");
  if (grid_.m_bTID) {
    fields.push_back("Value");
    // The capacity parameter takes its number from the text capUnit in place of the definition's
    // default.
    values.push_back(parameter == settings.Family.CapacityParameter ? dao::Value(dao::LeadingNumber(capUnit))
                                                                 : defaultValue);
  } else {
    if (openModel.Flags.IEColumn) {
      fields.push_back("IEOptCode");
      values.emplace_back(0);
    }
    for (int y = 0; y < openModel.Periods.PeriodCount; ++y) {
      fields.push_back(openModel.Periods.PeriodColumnNames[static_cast<size_t>(y)]);
      values.push_back(defaultValue);
    }
  }
  std::string names, marks;
  for (const std::string& field : fields) {
    names += (names.empty() ? "" : ", ") + dao::QuoteIdent(field);
    marks += marks.empty() ? "?" : ", ?";
  }
  grid_.Db().Execute("INSERT INTO " + grid_.m_sTablePrefix + "DATA (" + names + ") VALUES (" + marks + ")", values);
}

// Joins the item's rows in the edited scenario with their definitions, collects the rows whose
// sets or region do not fit, and then deletes them. Like CreateItem it works only on the table
// named by m_sTablePrefix. In Results mode it does nothing, and for a cluster the tab does not
// offer it shows a message and deletes nothing.
void AddRowEditor::DeleteIllegalParams(int nCluster, const std::string& sAddedItem, const std::string& sRegion,
                                 std::int32_t lFlags) {
  const database::OpenModel& openModel = grid_.Model();
  if (grid_.DataMode() == kResults) return;
  dao::Database& db = grid_.Db();
  const dao::Value position = db.Scalar(
      "SELECT ClusterItemPosNum FROM tblCLUSTERS WHERE ClusterNo = ? AND TabComponent = ?", {nCluster, grid_.m_sComponent});
  if (position.IsEmpty()) {
    grid_.Prompt().Say("Error in CTable.DeleteIllegalParams: Illegal ClusterNo " + std::to_string(nCluster) +
                     " for Component " + grid_.m_sComponent,
                 ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  const std::string q = std::to_string(position.ToLong());
  const std::string dataTable = grid_.m_sTablePrefix + "DATA";
  dao::Recordset rows = db.OpenSnapshot(
      "SELECT " + dataTable + ".rowid AS DataRow, tblPARAMDATA.* FROM " + dataTable + " INNER JOIN tblPARAMDATA ON " +
          dataTable + ".Parameter = tblPARAMDATA.Parameter WHERE Item" + q +
          " = ? AND Region = ? AND ScenarioName = ? ORDER BY " + dataTable + ".Parameter",
      {dao::Value(sAddedItem), dao::Value(sRegion), dao::Value(grid_.m_inputs.selection.EditScenarioName())});
  std::vector<long long> illegal;
  for (; !rows.Eof(); rows.MoveNext()) {
    // Passing the set test is not enough: where the field exists, a global parameter is kept only
    // in the global region and any other only outside it, the same split CreateItem makes.
    const bool kept = InSetsOf(rows, "GroupFlags", q, lFlags) &&
                      (!openModel.Flags.IsGlobalParam || rows.Get("IsGlobalParam").ToBool() == (sRegion == kGlobalRegion));
    if (!kept) illegal.push_back(rows.Get("DataRow").ToLong());
  }
  rows.Close();
  // The deletes start only after the snapshot is closed, so the table is not changed while its
  // rows are being read, and they are committed together.
  dao::TransactionGuard transaction(db);
  for (long long row : illegal) db.Execute("DELETE FROM " + dataTable + " WHERE rowid = ?", {row});
  transaction.Commit();
}

}  // namespace paramgrid
