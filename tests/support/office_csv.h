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

// Converts `books` in one soffice run to `target` (the argument of --convert-to, such as "pdf")
// into `folder`, with a private LibreOffice profile inside `folder`, whose first use takes long on
// a busy machine. "" when done, else what went wrong.
std::string ConvertWithOffice(const std::string& soffice, const std::string& target,
                              const std::vector<std::string>& books, const std::string& folder);

// Converts every sheet of each of `books` into `folder`/<book's base name>-<sheet name>.csv.
std::string ConvertSheetsToCsv(const std::string& soffice, const std::vector<std::string>& books,
                               const std::string& folder);

// The fields of a comma-separated file, quoted fields holding commas, quotes and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text);

// The cell as LibreOffice writes it to CSV: line breaks inside a cell as LF alone, TRUE and FALSE,
// numbers compared as numbers.
void ExpectSameCell(const dao::Value& written, const std::string& csv, const std::string& where);

}  // namespace testsupport
