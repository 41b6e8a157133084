#include "exchange/excel_import/sheet_readers.h"

#include "exchange/excel_import/data_sheet_readers.h"
#include "exchange/excel_import/item_sheet_readers.h"
#include "exchange/excel_import/region_sheet_readers.h"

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
  readers.ProcessExcelItemData = ProcessExcelItemData;
  readers.ProcessExcelItemDataRegionLists = ProcessExcelItemDataRegionLists;
  readers.ProcessExcelRegionData = ProcessExcelRegionData;
  readers.ProcessExcelRegionDataNew = ProcessExcelRegionDataNew;
  return readers;
}

}  // namespace DataImport
