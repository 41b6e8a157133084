#include "exchange/excel_import/declaration_sheet_reader.h"

#include <string>
#include <vector>

#include "core/collections.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_validators.h"
#include "exchange/item_writer.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "platform/dao/db_error.h"

namespace DataImport {

namespace {

constexpr int kColumns = 6;
using modNewImportExcel::kFirstItemRow;

// What the keyword in A1 makes of a declaration sheet.
struct DeclarationKind {
  std::string Component;
  std::vector<std::string> UnitComponents;
  std::vector<std::string> UnitLabels;
};

bool DeclarationKindOf(const std::string& keyword, DeclarationKind& kind) {
  if (keyword == "Commodities") {
    kind = {"E", {"COMM"}, {"CommUnit"}};
    return true;
  }
  if (keyword == "Processes") {
    kind = {"T", {"TACT", "TCAP"}, {"TACTUnit", "TCAPUnit"}};
    return true;
  }
  return false;
}

// Cells 1 to 6 of the row as they stand (an error value as its text), joined by TAB.
std::string RowCellsText(const workbook::Sheet& array, int row) {
  std::string text;
  for (int c = 1; c <= kColumns; ++c) {
    if (c > 1) text += '\t';
    const workbook::Cell cell = array.At(row, c);
    text += cell.kind == workbook::CellKind::Error ? std::string(cell.text) : workbook::CellText(cell);
  }
  return text;
}

class DeclarationSheetReader {
 public:
  DeclarationSheetReader(WorkbookRun& shared, SheetVisit& visit, DeclarationKind kind)
      : run_(shared.Run), visit_(visit), array_(visit.Sheet.UsedRange()), kind_(std::move(kind)) {}

  void ReadRows() {
    regions_ = modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array_), &run_.SelectedRegions);
    run_.RecordNumber = kFirstItemRow - 1;
    for (int row = kFirstItemRow; row <= array_.Rows(); ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      try {
        ReadRow(row);
      } catch (const dao::DbError& failure) {
        run_.Log.WriteRecordEntry("Record " + std::to_string(run_.RecordNumber) + " has error: " + failure.Description(),
                                  RowCellsText(array_, row));
        ++run_.BadRecordCount;
      }
    }
  }

 private:
  // The row's six cells are read before anything is carried or checked, so that a cell holding an
  // error value refuses the row whole and leaves the carried values as they were.
  void ReadRow(int row) {
    if (!modNewImportExcel::RowHasData(array_, row, kColumns, modNewImportExcel::ErrorValue::CountsAsData)) return;
    std::vector<std::string> cells(kColumns + 1);
    for (int c = 1; c <= kColumns; ++c) cells[c] = modUtilities::TrimBlanks(workbook::CellTextAt(array_, row, c));

    if (!cells[1].empty()) regions_ = modNewImportExcel::SelectedRegionsInList(cells[1], &run_.SelectedRegions);
    if (!cells[4].empty()) unitsText_ = cells[4];
    if (!cells[5].empty()) setsText_ = cells[5];
    const std::string& name = cells[2];
    const std::string& description = cells[3];
    const std::vector<std::string> units = ListUtils::SplitCommaList(unitsText_);

    std::string message;
    if (!name.empty()) {
      // Rows for regions that are not imported are not this import's business.
      if (regions_.empty()) return;
      bool unitMissing = false;
      for (const std::string& unit : units) unitMissing = unitMissing || unit.empty();
      if (description.empty() || setsText_.empty() || unitMissing)
        message = "Name is specified but RegionList or Description or Unit(s) or Set Memberships are missing.";
      else
        message = CheckAndWrite(name, description, units, cells[6]);
    } else if (!description.empty()) {
      message = "Description is specified but Name is missing.";
    }
    if (message.empty()) return;
    ++run_.BadRecordCount;
    run_.Log.Write("Error in row " + std::to_string(row) + ": " + message + kLineBreak + RowCellsText(array_, row) +
                   kLineBreak);
  }

  // The four checks, all of them; then the item in each region of the list. The row message, or
  // "" once written.
  std::string CheckAndWrite(const std::string& name, const std::string& description,
                            const std::vector<std::string>& units, const std::string& comment) {
    exchange::ItemDeclaration item;
    item.Component = kind_.Component;
    item.Item = name;
    item.Description = description;
    item.Comment = comment;
    modNewImportExcel::CheckItemNameAndDescription(item.ItemError, name, description, run_);
    modNewImportExcel::CheckSetMembershipsSpec(item.SetsError, setsText_, kind_.Component, item.GroupFlags, run_);
    CheckUnits(units, item);
    if (item.ItemError || item.SetsError || item.UnitsError)
      return "Further processing not attempted because Item/Sets/Units error(s).";

    // Checked above: the writer adds the units the kind of item needs besides those of the row.
    for (const std::string& region : ListUtils::CommaListToCollection(regions_)) {
      exchange::ItemDeclaration declaration = item;
      declaration.Region = region;
      modNewImportExcel::ProcessScenarioThisItemsInfoNew(run_, true, declaration);
    }
    return "";
  }

  // More units than the kind has unit components is a units error of its own.
  void CheckUnits(const std::vector<std::string>& units, exchange::ItemDeclaration& item) {
    const std::size_t places = kind_.UnitComponents.size();
    if (units.size() > places) {
      run_.Log.Write("Record " + std::to_string(run_.RecordNumber) + " does not have a valid Units specification." +
                     kLineBreak + "  '" + unitsText_ + "' holds more than " + std::to_string(places) + " unit(s)." +
                     kLineBreak);
      ++run_.BadRecordCount;
      item.UnitsError = true;
      return;
    }
    std::vector<modNewImportExcel::UnitCell> cells;
    for (std::size_t k = 0; k < units.size(); ++k) {
      cells.push_back({kind_.UnitComponents[k], kind_.UnitLabels[k], units[k]});
      item.Units.List.push_back({kind_.UnitComponents[k], units[k]});
    }
    modNewImportExcel::CheckUnitsSpec(item.UnitsError, cells, run_);
  }

  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  const DeclarationKind kind_;
  std::string regions_;
  std::string unitsText_;
  std::string setsText_;
};

}  // namespace

void ProcessExcelCommTechConstrInfo(WorkbookRun& shared, SheetVisit& visit) {
  DeclarationKind kind;
  const std::string keyword = modUtilities::TrimBlanks(workbook::CellTextAt(visit.Sheet.UsedRange(), 1, 1));
  if (!DeclarationKindOf(keyword, kind)) {
    shared.Run.Log.Write("Logic error in DataImport::ProcessExcelCommTechConstrInfo.");
    shared.Fatal = true;
    return;
  }
  DeclarationSheetReader(shared, visit, std::move(kind)).ReadRows();
}

}  // namespace DataImport
