#pragma once
// The .xlsx originals of the checked-in .xls fixtures: make_xls_fixtures converts them with
// LibreOffice, and the .xls tests compare each fixture with its original. "import_values" is a
// workbook for the import: its test names what it holds.

#include <string>
#include <vector>

#include "support/workbook_builder.h"

namespace workbook_testing {

struct XlsOriginal {
  std::string name;  // the fixture is fixtures/<name>.xls
  testsupport::WorkbookBuilder book;
};

std::vector<XlsOriginal> XlsOriginals();

}  // namespace workbook_testing
