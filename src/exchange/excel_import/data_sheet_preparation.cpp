/*
 * Clears and refills the target scenario for the items named on a data sheet, ahead of the reading
 * of its values. The sheet's keyword decides whether the names are commodities or processes. One
 * pass down the rows gathers names while the selected regions stay the same; each change of
 * regions, and the end of the sheet, hands the gathered group to the deletion and then to the
 * creation of compulsory rows. A failure on the way marks the whole workbook as fatal.
 */
#include "exchange/excel_import/data_sheet_preparation.h"

#include <exception>
#include <optional>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "exchange/excel_import/compulsory_parameters.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "exchange/item_validators.h"
#include "platform/dao/sql_text.h"

namespace DataImport {

namespace {

using modNewImportExcel::kFirstItemRow;

// Serves one pass over one sheet. It keeps references to the run and the sheet, so both must
// outlive it.
class DataSheetPreparation {
 public:
  DataSheetPreparation(WorkbookRun& shared, SheetVisit& visit, std::string nameHeading)
      : run_(shared.Run),
        array_(visit.Sheet.UsedRange()),
        delete_(visit.DeleteData),
        create_(shared.Options.CreateCompulsoryParams),
        nameHeading_(std::move(nameHeading)) {
    // The lists are fetched only when rows will be created; otherwise they stay empty and unused.
    if (create_) timeSlices_ = TimeSliceListsOf(shared.Lookups);
  }

  void Run() {
    // The regions of B1 hold until a row's column A gives a different selection.
    groupRegions_ =
        modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array_), &run_.SelectedRegions);
    for (int row = kFirstItemRow; row <= array_.Rows(); ++row) {
      // Noted before any cell is read, so that a failure in this row is logged with its number.
      row_ = row;
      if (!modNewImportExcel::RowHasData(array_, row, array_.Columns(), modNewImportExcel::ErrorValue::CountsAsData))
        continue;
      // A name cell holding an error value names nothing: the row is passed over here as the data
      // pass passes it over, which logs it. (The region checks refuse a sheet with one in column A.)
      const std::optional<std::string> name = modNewImportExcel::TrimmedCellText(array_, row, 2);
      if (!name) continue;
      const std::string columnA = modUtilities::TrimBlanks(workbook::CellTextAt(array_, row, 1));
      if (!columnA.empty()) {
        const std::string regions = modNewImportExcel::SelectedRegionsInList(columnA, &run_.SelectedRegions);
        // A repeated selection does not split the group: if rows 8 and 12 both select the same
        // regions, their items are handled together.
        if (regions != groupRegions_) {
          // The finished group must be handled before its items and regions are replaced. This
          // row's own name is added afterwards and so belongs to the new group.
          EndGroup();
          items_.clear();
          groupRegions_ = regions;
        }
      }
      if (!name->empty()) items_.push_back(*name);
    }
    // No change of regions follows the last group, so it is closed here.
    EndGroup();
    if (create_) run_.Log.Write("Created Compulsory Parameters for " + std::to_string(total_) + " Items.");
  }

  // When closing a group fails, this is the row that opened the next group, or the last row at the
  // end of the sheet.
  int Row() const { return row_; }

 private:
  // Deletion must come first; the other way round it would remove the compulsory rows just
  // created.
  void EndGroup() {
    if (delete_) modNewImportExcel::DeleteTargetScenarioDataForSheetItems(run_, nameHeading_, groupRegions_, items_);
    if (create_) total_ += AddCompulsoryParametersForItemsOnSheet(run_, timeSlices_, groupRegions_, items_);
  }

  exchange::ImportRun& run_;
  const workbook::Sheet& array_;
  const bool delete_;
  const bool create_;
  const std::string nameHeading_;
  TimeSliceLists timeSlices_;
  std::string groupRegions_;
  std::vector<std::string> items_;
  // Adds up pairs of region and item, so one item can count once for each of several regions.
  long total_ = 0;
  int row_ = kFirstItemRow;
};

}  // namespace

void DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo(WorkbookRun& shared, SheetVisit& visit) {
  const std::string keyword = modUtilities::TrimBlanks(workbook::CellTextAt(visit.Sheet.UsedRange(), 1, 1));
  std::string nameHeading;
  if (keyword == "CommData") {
    nameHeading = "Comm_Name";
  } else if (keyword == "ProcData") {
    nameHeading = "Proc_Name";
  } else {
    // An unexpected keyword stops the import without raising the bad record count.
    shared.Run.Log.Write("Logic error in DataImport::DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo.");
    shared.Fatal = true;
    return;
  }
  // Declared outside the try block so that the handler can still ask it for the row.
  DataSheetPreparation preparation(shared, visit, nameHeading);
  try {
    preparation.Run();
  } catch (const std::exception& failure) {
    // Half a preparation must not pass as a clean import: the whole workbook goes back.
    shared.Run.Log.Write("Record " + std::to_string(preparation.Row()) +
                         " has error: " + core::ErrorOf(failure).description);
    ++shared.Run.BadRecordCount;
    shared.Fatal = true;
  }
}

}  // namespace DataImport

namespace modNewImportExcel {

void DeleteTargetScenarioDataForSheetItems(exchange::ImportRun& run, std::string_view nameHeading,
                                           const std::string& regions, const std::vector<std::string>& items) {
  std::vector<std::string> names;
  for (const std::string& item : items) {
    std::string rules;
    // The text describing the broken rule is discarded; a refused name is dropped here without a
    // log entry.
    if (IsValidItemName(item, rules, false, run.Model.ItemNameWidth)) names.push_back(item);
  }
  std::vector<std::string> regionNames;
  for (const std::string& region : ListUtils::SplitCommaList(regions))
    if (!region.empty()) regionNames.push_back(region);
  // With either list empty there is nothing to match, so no statement is built and no count is
  // logged.
  if (regionNames.empty() || names.empty()) return;

  const std::string quotedRegions = ListUtils::QuoteCommaList(regions);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    run.ShowCaption(std::string("Deleting Target Scenario Parameter Data for Items on Data Sheet from ") + table +
                    "...");
    // Values are bound by position: the scenario, the regions, then the names. A new condition
    // must add its values in the order its placeholders appear in the text.
    dao::Params params{dao::Value(run.TargetScenario)};
    std::string sql = std::string("DELETE FROM ") + table + " WHERE ScenarioName = ? AND Region IN (" +
                      dao::BindInList(regionNames, params) + ") AND ";
    if (nameHeading == "Comm_Name") {
      // The names are bound twice because the list stands twice in the condition. Requiring "-" in
      // Item1 keeps rows that have a process there, even when they mention a listed commodity.
      const std::string second = dao::BindInList(names, params);
      sql += "(Item2 IN (" + second + ") OR Item3 IN (" + dao::BindInList(names, params) + ")) AND Item1 = '-'";
    } else {
      sql += "Item1 IN (" + dao::BindInList(names, params) + ")";
    }
    // Applies to both kinds of sheet. The underscore is compared literally here, not as a pattern.
    sql += " AND Item2 <> '_'";
    // Each table has its own statement, so a failure on the second comes after the first has run;
    // the exception is left to the caller.
    const long long deleted = run.Db.Execute(sql, params);
    run.Log.Write("Deleted " + std::to_string(deleted) + " records from " + table + " for Scenario '" +
                  run.TargetScenario + "' and Region(s) " + quotedRegions + ".");
  }
}

}  // namespace modNewImportExcel
