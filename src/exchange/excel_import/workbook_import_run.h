#pragma once
// The import of one workbook into the target scenario, in one transaction: the log header, the
// option-2 deletion, the sheet classification, the first sweep (region, item and declaration
// sheets), the second sweep (data and trade sheets, with a preparing first pass for "CommData" and
// "ProcData" sheets when compulsory parameters are created or merge/delete option 1 is chosen),
// the clean-ups, the end of the log, and the commit or rollback that the error option and the
// user's answers decide. The log is complete and closed before any question is asked.
//
// A workbook that cannot be read, or whose sheets are refused, is a fatal error: nothing is
// changed. A cancel rolls everything back. A failure outside the readers rolls back, is logged,
// and reaches the caller after the lookups were requeried.

#include <string>

#include "exchange/excel_import/excel_import_options.h"
#include "exchange/excel_import/import_lookups.h"
#include "exchange/excel_import/sheet_readers.h"
#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace DataImport {

// `lookups` are open (the caller opens them before its first workbook and closes them after its
// last); they are requeried after a rollback.
ExcelImportResult ImportExcelData(ui::Prompt& prompt, database::OpenModel& model, const std::string& workbookPath,
                                  const ExcelImportOptions& options, modNewImportExcel::ImportLookups& lookups,
                                  const SheetReaders& readers);

}  // namespace DataImport
