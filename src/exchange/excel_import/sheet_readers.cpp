#include "exchange/excel_import/sheet_readers.h"

#include "exchange/excel_import/data_sheet_preparation.h"
#include "exchange/excel_import/data_sheet_readers.h"
#include "exchange/excel_import/declaration_sheet_reader.h"

namespace DataImport {

SheetReaders StandardSheetReaders() {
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
  return readers;
}

}  // namespace DataImport
