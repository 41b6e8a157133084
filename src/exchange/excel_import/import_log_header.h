#pragma once
// The first lines of a workbook's import log: when and from which file, the regions, the target
// scenario, and the options with the captions of the dialog's controls.

#include <ctime>
#include <string>

#include "core/settings.h"
#include "exchange/excel_import/excel_import_options.h"
#include "exchange/import_log.h"

namespace DataImport {

// "<yyyy/mm/dd> at <hh:mm:ss>": when an import log was created.
std::string LogDateAndTime(const std::tm& now);

void WriteLogHeader(exchange::ImportLog& log, const std::string& workbookPath, const ExcelImportOptions& options);

// The other model family, whose imports log more options, skip region sheets and check AF rows.
bool IsMarkalFamily(const core::FamilyConstants& family);

}  // namespace DataImport
