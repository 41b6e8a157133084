#pragma once
// The .xlsx originals of the checked-in .xls fixtures: make_xls_fixtures converts them with
// LibreOffice, and the .xls tests compare each fixture with its original.

#include <string>
#include <vector>

#include "support/workbook_builder.h"

namespace workbook_testing {

struct XlsOriginal {
  std::string name;  // the fixture is fixtures/<name>.xls
  testsupport::WorkbookBuilder book;
  std::vector<int> formulaRows;  // rows of the first sheet whose cells are all formulas
};

std::vector<XlsOriginal> XlsOriginals();

}  // namespace workbook_testing
