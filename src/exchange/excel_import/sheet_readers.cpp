/*
 * Connects the sheet readers to the named entries of the table that the import calls them through,
 * and holds the common way out for a keyword record that breaks the expected order. The table is
 * plain wiring: choosing the entry for a sheet is left to the import run.
 */
#include "exchange/excel_import/sheet_readers.h"

#include "core/error_text.h"

#include "exchange/excel_import/comm_tech_data_reader.h"
#include "exchange/excel_import/data_sheet_preparation.h"
#include "exchange/excel_import/data_sheet_readers.h"
#include "exchange/excel_import/declaration_sheet_reader.h"
#include "exchange/excel_import/item_sheet_readers.h"
#include "exchange/excel_import/parameter_columns.h"
#include "exchange/excel_import/region_sheet_readers.h"

namespace DataImport {

void RecordOutOfSequence(WorkbookRun& shared, const exchange::ImportRecord& record, std::string_view expected,
                         std::string_view cancelled) {
  ++shared.Run.BadRecordCount;
  // Readers test this flag before going on to the next row, and the import rolls the workbook back
  // because of it.
  shared.Fatal = true;
  // For record 12 the first line reads: Fatal error: record 12 expected to start with 'Sets:'! The
  // record's own text and the cancelling line follow.
  const std::string text = "Fatal error: record " + std::to_string(shared.Run.RecordNumber) +
                           " expected to start with '" + std::string(expected) + "'!\n" + record.Text + "\n" +
                           std::string(cancelled);
  shared.Run.Log.Write(text + "\n");
  core::ShowWarning(shared.Run.Prompt, text);
}

SheetReaders StandardSheetReaders() {
  // Entries start out empty, and CheckDataForChangedSetMemberships stays so; callers must test an
  // entry before calling it.
  SheetReaders readers;
  readers.ProcessExcelTSDataNew = ProcessExcelTSDataNew;
  readers.ProcessExcelTIDDataNew = ProcessExcelTIDDataNew;
  readers.ProcessExcelTSAndTIDDataNew = ProcessExcelTSAndTIDDataNew;
  readers.ProcessExcelTSData = ProcessExcelTSData;
  readers.ProcessExcelTIDData = ProcessExcelTIDData;
  readers.ProcessExcelTSAndTIDTrade = ProcessExcelTSAndTIDTrade;
  readers.ProcessExcelTSTrade = ProcessExcelTSTrade;
  readers.ProcessExcelTIDTrade = ProcessExcelTIDTrade;
  readers.ProcessExcelCommTechConstrInfo = ProcessExcelCommTechConstrInfo;
  readers.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo = DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo;
  readers.ProcessExcelCommTechConstrDataParam = ProcessExcelCommTechConstrDataParam;
  readers.ProcessExcelCommTechConstrData = ProcessExcelCommTechConstrData;
  readers.ProcessExcelItemData = ProcessExcelItemData;
  readers.ProcessExcelItemDataRegionLists = ProcessExcelItemDataRegionLists;
  readers.ProcessExcelRegionData = ProcessExcelRegionData;
  readers.ProcessExcelRegionDataNew = ProcessExcelRegionDataNew;
  return readers;
}

}  // namespace DataImport
