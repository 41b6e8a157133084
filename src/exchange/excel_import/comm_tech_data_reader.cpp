/*
 * Reads a commodity or process data sheet and turns its cells into data records. ReadColumns first
 * keeps the usable columns; ReadRow then settles the row's item and regions, ReadCell turns each
 * filled cell into a key and a text, Merge gathers the cells of one key into a Combination, and
 * WriteCombination hands the finished record to the writers region by region. Item name, regions
 * and the verdict on the item carry over from row to row, so rows must be read from top to bottom.
 * Process sheets also feed ProcessRows in step with the rows.
 */
#include "exchange/excel_import/comm_tech_data_reader.h"

#include <exception>
#include <string>
#include <vector>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/text_helpers.h"
#include "exchange/data_record_writers.h"
#include "exchange/excel_import/data_cell_keys.h"
#include "exchange/excel_import/data_sheet_readers.h"
#include "exchange/excel_import/parameter_columns.h"
#include "exchange/excel_import/process_checks.h"
#include "exchange/excel_import/process_rows.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "exchange/import_run.h"

namespace DataImport {

namespace {

constexpr int kFirstDataRow = 8;
constexpr int kRegionColumn = 1, kNameColumn = 2, kCommInColumn = 5, kCommOutColumn = 6, kSideColumn = 7;

std::string Trimmed(const workbook::Sheet& array, int row, int column) {
  return modUtilities::TrimBlanks(workbook::CellTextAt(array, row, column));
}

// A data column whose header passed the check, read once per sheet.
struct DataColumn {
  int Column = 0;
  std::string Region, Header, Qualifier1, Qualifier2;
  bool Selected = true;  // no row-1 region, or a region selected for the import
  bool TimeIndependent = false;
  // Stays empty for a time-independent column, whose cells Merge stores without it.
  std::vector<bool> Years;  // the value positions a time-series cell fills
  int TechParamType = 0;
};

// The cells of one row that address one data row.
struct Combination {
  CombinationKey Key;
  bool TimeIndependent = false;
  // Once raised it is never cleared. The combination stays in the list, so further cells of the
  // same key still land on it and the conflict is reported once for the row.
  bool Conflict = false;
  std::vector<std::string> Values;  // 0 the I/E option code, 1 .. n the years; 1 the value when time-independent
};

// "<parameter part>, X1, X2, X3", ending before the first empty item.
std::string CombinationList(const CombinationKey& key) {
  std::string list = key.Parameter;
  for (const std::string* item : {&key.X1, &key.X2, &key.X3}) {
    if (item->empty()) break;
    list += ", " + *item;
  }
  return list;
}

class CommTechDataReader {
 public:
  CommTechDataReader(WorkbookRun& shared, SheetVisit& visit, bool processSheet)
      : shared_(shared),
        run_(shared.Run),
        visit_(visit),
        array_(visit.Sheet.UsedRange()),
        process_(processSheet),
        processRows_(shared.Run) {}

  // Columns come first because every row is read through them. The record number starts one below
  // the first data row and rises before each row is read, so it equals the sheet row in messages:
  // 7 becomes 8 for row 8. When ShowProgress returns true the reading stops at once and EndSheet
  // is not called.
  void ReadRows() {
    ReadColumns();
    regions_ = modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array_), &run_.SelectedRegions);
    run_.RecordNumber = kFirstDataRow - 1;
    for (int row = kFirstDataRow; row <= array_.Rows(); ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      Trapped([&] { ReadRow(row); });
    }
    // No new name follows the last process, so the end of the sheet is reported separately, with
    // the row after the last one and the name and regions still carried.
    if (process_) Trapped([&] { processRows_.EndSheet(array_.Rows() + 1, currentName_, regions_); });
  }

 private:
  // A failure is one error entry with the record last built; the reader goes on after the step.
  // It takes no record off the good ones: the record engine counts each record it writes and takes
  // off its own failures, so that what failed here was never counted.
  template <typename Step>
  void Trapped(Step step) {
    // The record text may stem from an earlier row, or be empty, when the step failed before
    // building a record of its own.
    try {
      step();
    } catch (const std::exception& failure) {
      ++run_.BadRecordCount;
      run_.Log.WriteRecordEntry(
          "Record " + std::to_string(run_.RecordNumber) + " has error: " + core::ErrorOf(failure).description,
          lastRecordText_);
    }
  }

  void ReadColumns() {
    // Process sheets use columns up to G for names, commodities and side, so their data starts at
    // H; commodity sheets start at E.
    const int firstDataColumn = process_ ? 8 : 5;
    for (int c = firstDataColumn; c <= array_.Columns(); ++c) {
      const auto verdict = visit_.ColumnHeaders.find(c);
      // A column with no verdict, or a bad one, is left out here, so its cells are not looked at
      // later.
      if (verdict == visit_.ColumnHeaders.end() || !verdict->second.Good) continue;
      Trapped([&] {
        DataColumn column;
        column.Column = c;
        column.Region = modUtilities::UpperCase(Trimmed(array_, 1, c));
        column.Selected = column.Region.empty() || ListUtils::IsInCollection(column.Region, run_.SelectedRegions);
        column.Header = workbook::CellTextAt(array_, 4, c);
        column.Qualifier1 = Trimmed(array_, 5, c);
        column.Qualifier2 = Trimmed(array_, 6, c);
        const std::string year = Trimmed(array_, 7, c);
        column.TimeIndependent = modUtilities::UpperCase(year) == "TID";
        if (!column.TimeIndependent) modNewImportExcel::MarkYearColumnsFromSpec(run_, year, column.Years);
        column.TechParamType = verdict->second.TechParamType;
        // Comes last, so a column whose header raises a failure on the way is not added half
        // filled.
        columns_.push_back(std::move(column));
      });
    }
  }

  void ReadRow(int row) {
    // A wholly empty row returns before any state changes, so the carried name and regions live on
    // past it.
    if (!modNewImportExcel::RowHasData(array_, row, array_.Columns())) return;
    combinations_.clear();
    nameInRow_ = Trimmed(array_, row, kNameColumn);
    // Repeating the current name does not start a new item, so the earlier check still holds.
    const bool newItem = !nameInRow_.empty() && nameInRow_ != currentName_;
    if (newItem) {
      // Must run before currentName_ and regions_ change: it is given the name and regions of the
      // process that ends here, but the side cell of the new row.
      if (process_) processRows_.NewProcessNamed(currentName_, regions_, Trimmed(array_, row, kSideColumn));
      currentName_ = nameInRow_;
      itemChecked_ = itemValid_ = false;
    }
    const std::string columnA = Trimmed(array_, row, kRegionColumn);
    // A filled column A replaces the carried list even when none of its regions is selected; the
    // list is then empty and the following rows are passed over until another entry.
    if (!columnA.empty()) regions_ = modNewImportExcel::SelectedRegionsInList(columnA, &run_.SelectedRegions);
    if (newItem && process_) processRows_.StartProcess(row);
    // A row of no selected region writes nothing; its item is checked at its first row that has one.
    if (regions_.empty() || currentName_.empty()) return;
    if (!itemChecked_) CheckItem(row);
    if (!itemValid_) return;

    commIn_ = process_ ? Trimmed(array_, row, kCommInColumn) : "";
    commOut_ = process_ ? Trimmed(array_, row, kCommOutColumn) : "";
    if (process_) processRows_.AddRowTopology(row, regions_, currentName_, commIn_, commOut_);
    // All cells are merged before any combination is written, since a later column may still add
    // years or reveal a conflict. Each cell and each combination is trapped on its own, so one
    // failure does not cost the row its other values.
    for (const DataColumn& column : columns_) Trapped([&] { ReadCell(row, column); });
    for (const Combination& combination : combinations_) Trapped([&] { WriteCombination(row, combination); });
  }

  void CheckItem(int row) {
    // Set before the check, so that if the check itself raises, the item counts as checked and not
    // valid, and its further rows are skipped without repeating the failure.
    itemChecked_ = true;
    // Only the first region of the row is checked, and the verdict then holds for the item in
    // later rows too. front() needs a non-empty list, which ReadRow ensures by returning early.
    const std::string checkRegion = ListUtils::CommaListToCollection(regions_).front();
    std::string message;
    itemValid_ = modDatabase::ValidateItemInRegion(run_, checkRegion, currentName_, process_ ? "T" : "E", message);
    if (itemValid_) return;
    ++run_.BadRecordCount;
    run_.Log.Write("Error in row " + std::to_string(row) + ". " + message + "\r\nWill skip rows until a valid " +
                   (process_ ? "Process" : "Commodity") + " name is encountered.\r\n");
  }

  // The checks run from cheap refusals to the key: unselected column, cell error, empty text, unit
  // mark, key, number. Only a cell that passes them all reaches Merge.
  void ReadCell(int row, const DataColumn& column) {
    const workbook::Cell cell = array_.At(row, column.Column);
    const std::string letters = workbook::ColumnLetters(column.Column);
    // A region the user did not choose takes nothing, as in every other sheet; no error either.
    if (!column.Selected) {
      if (cell.kind == workbook::CellKind::Error || !workbook::CellText(cell).empty())
        run_.Log.Write("Entry in row " + std::to_string(row) + " and column " + letters + " ignored: region " +
                       column.Region + " of its column is not selected for the import.\r\n");
      return;
    }
    if (cell.kind == workbook::CellKind::Error) {
      LogError("Cell error in row " + std::to_string(row) + " and column " + letters +
               ": Perhaps error such as '#DIV/0!'. This invalid numeric entry will be ignored.");
      return;
    }
    const std::string text = workbook::CellText(cell);
    if (text.empty()) return;
    // Such a cell is a mark and not a value, so it leaves before the key and number checks and any
    // text will do. On a commodity sheet it has no effect.
    if (column.Header == "PRC_ACTUNT") {
      if (process_) processRows_.MarkPcgCommodity(row, column.Column, commIn_, commOut_);
      return;
    }
    const DataCellInput input{row,
                              column.Column,
                              process_ ? "Proc_Param" : "Comm_Param",
                              column.Header,
                              column.Qualifier1,
                              column.Qualifier2,
                              nameInRow_,
                              currentName_,
                              commIn_,
                              commOut_,
                              column.TechParamType};
    CombinationKey key;
    std::string message;
    if (!BuildDataCellKey(input, key, message)) {
      LogError(message);
      return;
    }
    // Carries the column's own region along to WriteCombination, where an empty one means the
    // regions of the row.
    key.Region = column.Region;
    if (!modNewImportExcel::IsNumericOrNull(text)) {
      LogError("Value specification error in row " + std::to_string(row) + " and column " + letters + ": " + text +
               " is neither numeric nor the string 'null'.\r\nThis invalid numeric entry will be ignored.");
      return;
    }
    Merge(key, column, text);
  }

  // Takes the first cell of a key as a new combination and fills later cells into its free year
  // positions. If one column fills positions 1 and 2 with 5 and the next fills 3 with 7, the
  // values become "", 5, 5, 7. A third column that marks position 2 is a conflict, even if it also
  // says 5.
  void Merge(const CombinationKey& key, const DataColumn& column, const std::string& text) {
    Combination* combination = nullptr;
    for (Combination& candidate : combinations_)
      if (candidate.Key == key) combination = &candidate;
    if (!combination) {
      // A time-independent record needs two places only: 0 for the option code and 1 for the
      // value.
      Combination added{key, column.TimeIndependent, false,
                        std::vector<std::string>(column.TimeIndependent ? 2 : column.Years.size())};
      if (column.TimeIndependent) {
        added.Values[1] = text;
      } else {
        for (std::size_t p = 0; p < column.Years.size(); ++p)
          if (column.Years[p]) added.Values[p] = text;
      }
      combinations_.push_back(std::move(added));
      return;
    }
    // A time-independent combination has one value place, already taken by its first cell, and
    // cannot be mixed with year values either.
    if (column.TimeIndependent || combination->TimeIndependent) {
      combination->Conflict = true;
      return;
    }
    for (std::size_t p = 0; p < column.Years.size(); ++p) {
      if (!column.Years[p]) continue;
      // Values set before the conflict is found may remain, which does no harm because a
      // combination in conflict is not written. Indexing by p relies on all time-series columns
      // having year lists of equal length.
      if (!combination->Values[p].empty()) {
        combination->Conflict = true;
        return;
      }
      combination->Values[p] = text;
    }
  }

  void WriteCombination(int row, const Combination& combination) {
    const CombinationKey& key = combination.Key;
    if (combination.Conflict) {
      LogError("Two or more columns in row " + std::to_string(row) + " specify conflicting numeric entries for " +
               "combination (" + CombinationList(key) + ").\r\nAll entries in row " + std::to_string(row) +
               " for this combination will be ignored.");
      return;
    }
    // The side suffix comes off first, then the bound suffix is read and stripped from what is
    // left. key.Parameter keeps both, because the emission test further down needs the side.
    const std::string withoutSide = modNewImportExcel::StripInOutSuffix(key.Parameter);
    exchange::ImportRecord record;
    if (!modNewImportExcel::BuildDataRecordText(run_, modNewImportExcel::StripBoundSuffix(withoutSide),
                                                modNewImportExcel::GetBoundTypeFromSuffix(withoutSide), currentName_,
                                                key.X1, key.X2, key.X3, combination.TimeIndependent,
                                                combination.Values, record))
      return;
    lastRecordText_ = record.Text;
    const std::vector<std::string> regions =
        key.Region.empty() ? ListUtils::CommaListToCollection(regions_) : std::vector<std::string>{key.Region};
    if (process_ && (key.Parameter == "FLO_EMIS-I" || key.Parameter == "FLO_EMIS-O"))
      processRows_.AddEmissionTopology(row, regions, currentName_, key.Parameter, key.X1);
    for (const std::string& region : regions) {
      // Each region gets its own copy, so changes a writer makes to the record do not reach the
      // next region.
      exchange::ImportRecord copy = record;
      const exchange::DataRecordRegions where{region, "-", false};
      if (combination.TimeIndependent)
        ListUtils::ProcessScenarioThisTIDDataRecord(run_, copy, where, handOver_);
      else
        ListUtils::ProcessScenarioThisTSDataRecord(run_, copy, where, handOver_, ResidOptionsOf(shared_.Options));
    }
  }

  // Counts the error itself and does not raise, so Trapped does not count it a second time.
  void LogError(const std::string& text) {
    run_.Log.Write(text + "\r\n");
    ++run_.BadRecordCount;
  }

  WorkbookRun& shared_;
  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  const bool process_;
  ProcessRows processRows_;
  std::vector<DataColumn> columns_;
  std::vector<Combination> combinations_;
  exchange::DataRowHandOver handOver_;
  std::string regions_;  // the row region list: selected regions, carried down
  std::string currentName_, nameInRow_, commIn_, commOut_;
  bool itemChecked_ = false, itemValid_ = false;
  std::string lastRecordText_;
};

}  // namespace

void ProcessExcelCommTechConstrData(WorkbookRun& shared, SheetVisit& visit) {
  const std::string& keyword = visit.Sheet.Keyword();
  if (keyword != "CommData" && keyword != "ProcData") {
    core::ShowWarning(shared.Run.Prompt, core::LogicErrorText("DataImport::ProcessExcelCommTechConstrData") +
                                             " Please contact Veltrane!!");
    return;
  }
  shared.Run.ReloadScenarioNames();
  // The items a data sheet names stay known while it is read: its rows write no items.
  const exchange::ImportRun::ItemsRemembered remembered(shared.Run);
  // The reader lives for this one statement, so names, regions and columns do not carry over to
  // the next sheet, and `remembered` outlasts it.
  CommTechDataReader(shared, visit, keyword == "ProcData").ReadRows();
}

}  // namespace DataImport
