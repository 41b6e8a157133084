#pragma once
// LibreOffice as a second reader of the workbooks the program writes: every sheet of a workbook
// converted to a comma-separated file, the fields of such a file, and a written cell compared with
// the field LibreOffice gives for it.

#include <string>
#include <vector>

#include "platform/dao/value.h"

namespace testsupport {

// The soffice program found on the PATH, "" when there is none.
std::string SofficeProgram();

// Converts every sheet of `book` into `folder`/<book's base name>-<sheet name>.csv, with a private
// LibreOffice profile inside `folder`. "" when done, else what went wrong.
std::string ConvertSheetsToCsv(const std::string& soffice, const std::string& book, const std::string& folder);

// The fields of a comma-separated file, quoted fields holding commas, quotes and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

// The cell as LibreOffice writes it to CSV: line breaks inside a cell as LF alone, TRUE and FALSE,
// numbers compared as numbers.
void ExpectSameCell(const dao::Value& written, const std::string& csv, const std::string& where);

}  // namespace testsupport
