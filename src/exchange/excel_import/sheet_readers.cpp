#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

SheetReaders StandardSheetReaders() { return {}; }

}  // namespace DataImport
