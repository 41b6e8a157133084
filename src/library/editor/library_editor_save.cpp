// OK in the library parameter editor: the three checks, then the save of every changed instance
// into its map row and its local data row, commodity changes staged through the work scenario.
// The save is one transaction and each instance a savepoint inside it: an instance that cannot be
// stored is told and left whole as it was, while the others are saved.

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "core/reported_failure.h"
#include "core/value_helpers.h"
#include "database/library_work_scenario.h"
#include "grid/sheet_grid.h"
#include "library/editor/library_editor.h"
#include "library/library_operations.h"
#include "platform/dao/database.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace library {

namespace {

// Stores the edited instances in two passes. The first reads each changed instance from its three
// grid rows and looks up its map row, which also shows whether a commodity changed; this must be
// known before the work scenario is set up. The second writes each instance that has a map row,
// directly or through the staged rewrite, using one shared lambda for the data row and then the
// map row. Staged rows go back to their scenario in Finish, and the Commit comes after that.
constexpr const char* kSaveErrorTitle = "Error Saving Parameter Instance";

// One changed instance as the grid shows it.
struct GridInstance {
  ParameterInstance keys;  // the library and local items; item2 the new commodity
  std::string oldCommodity;
  std::string operation;
  std::vector<dao::Value> libraryValues, numbers;  // per period used; Empty where the cell is
  long long mapRow = 0;                            // rowid of its map row, 0 when not found
};

std::string InstanceLine(const GridInstance& instance, const std::string& commodity) {
  const ParameterInstance& k = instance.keys;
  return "   '" + k.scenario + "', '" + k.parameter + "', '" + k.region + "', '" + k.item1 + "', '" + commodity +
         "', '" + k.item3 + "', '" + k.item4 + "', ";
}

// Keeps a missing number apart from zero: a null, empty or zero-length cell is stored as NULL,
// while the text "0" becomes the number 0.
dao::Value NumberOrNull(const dao::Value& value) {
  return value.IsNullOrEmpty() || value.TextOr("").empty() ? dao::Value::Null() : dao::Value(value.ToDouble());
}

}  // namespace

// The checks stop at the first that fails. A failed check or save returns before closeRequested is
// set, so this handler doesn't ask to close the editor, and DataUpdated is set here just after a
// committed save.
void LibraryEditor::cmdOK_Click() {
  if (!CheckNoDuplicateCommodities() || !CheckCommoditiesNotAlreadyMapped() || !CheckOperationValues()) return;
  if (!SaveParameterInstances()) return;
  DataUpdated = true;
  controls_.closeRequested = true;
}

// True means that the transaction was committed, even when single instances were skipped with a
// warning or none had changed; false means that it was left without a commit.
bool LibraryEditor::SaveParameterInstances() {
  const std::vector<std::string> texts = CollectEditableCellTexts();
  const grid::SheetGrid& grid = vasELP();
  dao::Database& db = Db();
  const std::vector<std::string>& periodColumns = EditedModel().Periods.PeriodColumnNames;
  const size_t entries = static_cast<size_t>(LastColumn() - 6);

  std::vector<GridInstance> changed;
  bool commodityChanges = false;
  for (int k = 0; k < mnInstanceCount; ++k) {
    if (!InstanceValuesChanged(k, texts)) continue;
    // Instance k owns three consecutive grid rows, counted from 1: for k = 1 they are row 4
    // (library), row 5 (operation and numbers) and row 6 (local items).
    const int libraryRow = 3 * k + 1, operationRow = 3 * k + 2, localRow = 3 * k + 3;
    GridInstance instance;
    ParameterInstance& keys = instance.keys;
    keys.parameter = CellString(kParameterColumn, libraryRow);
    keys.item1Library = CellString(4, libraryRow);
    keys.item2Library = CellString(5, libraryRow);
    keys.item3Library = CellString(6, libraryRow);
    keys.item4Library = CellString(7, libraryRow);
    keys.scenario = CellString(kScenarioColumn, localRow);
    keys.region = CellString(kRegionColumn, localRow);
    keys.item1 = CellString(kTechnologyColumn, localRow);
    keys.item2 = grid.CellText(kCommodityColumn, localRow);
    keys.item3 = CellString(6, localRow);
    keys.item4 = CellString(7, localRow);
    keys.tid = IsTimeIndependent(k);
    instance.operation = grid.CellText(kOperationColumn, operationRow);
    const int last = keys.tid ? kFirstValueColumn : LastColumn();
    for (int col = kFirstValueColumn; col <= last; ++col) {
      instance.libraryValues.push_back(grid.CellValue(col, libraryRow));
      instance.numbers.push_back(grid.CellValue(col, operationRow));
    }
    // Item2 is read here, not matched: the grid may already hold a new commodity, and comparing it
    // with the stored one shows whether it changed.
    dao::Reader map = db.OpenReader(
        "SELECT rowid, Item2 FROM tblMapLibraryTechnologyParametersToDatabase WHERE Item1Library = ? AND "
        "Item2Library = ? AND Item3Library = ? AND Item4Library = ? AND ScenarioName = ? AND Region = ? AND "
        "Item1 = ? AND Item3 = ? AND Item4 = ? AND Parameter = ? LIMIT 1",
        {keys.item1Library, keys.item2Library, keys.item3Library, keys.item4Library, keys.scenario, keys.region,
         keys.item1, keys.item3, keys.item4, keys.parameter});
    if (map.Next()) {
      instance.mapRow = map.Get(0).ToLong();
      instance.oldCommodity = map.Get(1).TextOr("");
      // Only mapped instances count. One without a map row is skipped in the second pass, so it
      // must not cause the work scenario to be set up.
      commodityChanges = commodityChanges || instance.oldCommodity != keys.item2;
    } else {
      // Without a map row the old commodity comes from mcolLoadedTexts, which holds a block of
      // texts per instance with the commodity last: with entries = 5, instance k = 1 has texts 5
      // to 9, and (1 + 1) * 5 - 1 = 9.
      instance.oldCommodity = mcolLoadedTexts[static_cast<size_t>(k + 1) * entries - 1];
    }
    changed.push_back(std::move(instance));
  }

  const std::string& scenario = EditScenarioName();
  dao::TransactionGuard save(db);
  // Declared after save and so destroyed before it, while the transaction guard still exists. It
  // stays empty when no commodity changed.
  std::optional<basGlob::StagedCommodityRewrite> rewrite;
  try {
    if (commodityChanges) rewrite.emplace(Prompt(), db, scenario, "Edit Library Technology Parameters");
  } catch (const core::ReportedFailure&) {
    return false;
  }

  for (const GridInstance& instance : changed) {
    const ParameterInstance& keys = instance.keys;
    if (instance.mapRow == 0) {
      ui::Warn(Prompt(),
               "The link of the parameter instance:\r\n" + InstanceLine(instance, instance.oldCommodity) +
                   "\r\nwas not found. Therefore this instance will not be saved.",
               kSaveErrorTitle);
      continue;
    }
    // When this is true, rewrite holds a value, because the same comparison on a mapped instance
    // set commodityChanges in the first pass. The call of Stage relies on it.
    const bool staged = instance.oldCommodity != keys.item2;
    // Set when the map update throws, so that a duplicate key raised there gets the general error
    // message and not the one about a duplicate parameter instance.
    bool mapFailed = false;
    // The data row (in the work scenario under the new commodity once staged), then the map row.
    const auto write = [&] {
      const std::string table = keys.tid ? "tblTIDDATA" : "tblTDATA";
      std::vector<std::string> columns;
      dao::Params values, numbers;
      for (size_t j = 0; j < instance.numbers.size(); ++j) {
        columns.push_back(keys.tid ? "Value" : periodColumns[j]);
        // The data row gets the value worked out from the operation, the library value and the
        // number, while the map row keeps the number itself.
        values.push_back(modLibraryUtils::LinkedInstanceValue(instance.operation, NumberOrNull(instance.libraryValues[j]),
                                                              NumberOrNull(instance.numbers[j]), dao::Value::Null()));
        numbers.push_back(NumberOrNull(instance.numbers[j]));
      }
      // The order serves both statements: it follows the placeholders in the WHERE of the UPDATE
      // and the columns of the INSERT from Region to ScenarioName. The UPDATE binds it after the
      // operator and the values, the INSERT before them.
      const dao::Params key = {keys.region,     keys.item1,     keys.item2, keys.item3, keys.item4,
                               keys.parameter, staged ? std::string(basGlob::kWorkScenario) : keys.scenario};
      std::string set = "LibraryOperator = ?";
      dao::Params params = {instance.operation};
      for (size_t j = 0; j < columns.size(); ++j) {
        set += ", " + dao::QuoteIdent(columns[j]) + " = ?";
        params.push_back(values[j]);
      }
      params.insert(params.end(), key.begin(), key.end());
      if (db.Execute("UPDATE " + table + " SET " + set +
                         " WHERE Region = ? AND Region2 = '-' AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? "
                         "AND Item5 = '-' AND Item6 = '-' AND Parameter = ? AND ScenarioName = ?",
                     params) == 0) {
        std::string insert = "INSERT INTO " + table +
                             " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, Parameter, ScenarioName, "
                             "LibraryOperator";
        std::string marks = "?, '-', ?, ?, ?, ?, '-', '-', ?, ?, ?";
        dao::Params row = key;
        row.push_back(instance.operation);
        for (size_t j = 0; j < columns.size(); ++j) {
          insert += ", " + dao::QuoteIdent(columns[j]);
          marks += ", ?";
          row.push_back(values[j]);
        }
        db.Execute(insert + ") VALUES (" + marks + ")", row);
      }
      std::string mapSet = "Item2 = ?, Operation = ?";
      dao::Params mapParams = {keys.item2, instance.operation};
      // A time-independent instance has one number, which goes into the first period column of the
      // map row, although its data row uses the column Value.
      for (size_t j = 0; j < numbers.size(); ++j) {
        mapSet += ", " + dao::QuoteIdent(periodColumns[j]) + " = ?";
        mapParams.push_back(numbers[j]);
      }
      mapParams.emplace_back(instance.mapRow);
      try {
        db.Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET " + mapSet + " WHERE rowid = ?", mapParams);
      } catch (...) {
        mapFailed = true;
        throw;
      }
    };

    std::optional<core::ErrorInfo> error;
    if (staged) {
      error = rewrite->Stage({.timeIndependent = keys.tid,
                              .parameter = keys.parameter,
                              .region = keys.region,
                              .technology = keys.item1,
                              .oldCommodity = instance.oldCommodity,
                              .newCommodity = keys.item2,
                              .item3 = keys.item3,
                              .item4 = keys.item4},
                             write);
    } else {
      dao::TransactionGuard savepoint(db);
      try {
        write();
        savepoint.Commit();
      } catch (const std::exception& failure) {
        savepoint.Rollback();
        error = core::ErrorOf(failure);
      }
    }
    if (!error) continue;
    if (error->number == dao::err::kDuplicateKey && !mapFailed)
      ui::Warn(Prompt(),
               "Saving the parameter instance:\r\n" + InstanceLine(instance, instance.oldCommodity) + "\r\nas:\r\n" +
                   InstanceLine(instance, keys.item2) +
                   "\r\nwould create a duplicate entry. Therefore this instance will not be saved.",
               "Duplicate Parameter Instance");
    else
      ui::Warn(Prompt(),
               "Error# " + std::to_string(error->number) +
                   " occurred whilst attempting to saving the following parameter instance:\r\n" +
                   InstanceLine(instance, keys.item2) + "\r\nTherefore this instance will not be saved.",
               kSaveErrorTitle);
  }

  if (rewrite) {
    try {
      // Must come before Commit. If it throws, the return without Commit gives up the directly
      // written instances along with the staged ones, as the message tells the user.
      rewrite->Finish();
    } catch (const std::exception& failure) {
      ui::Warn(Prompt(),
               "Error# " + std::to_string(core::ErrorOf(failure).number) +
                   " occurred whilst moving the saved parameter instances back to scenario '" + scenario +
                   "'. Nothing has been saved.",
               kSaveErrorTitle);
      return false;
    }
  }
  save.Commit();
  return true;
}

}  // namespace library
