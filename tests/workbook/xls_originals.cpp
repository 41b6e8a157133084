#include "xls_originals.h"

namespace workbook_testing {

using testsupport::BookCell;
using testsupport::WorkbookBuilder;

std::vector<XlsOriginal> XlsOriginals() {
  const BookCell numberFormula = BookCell::Raw("><f>2+3</f><v>5</v>");
  const BookCell textFormula = BookCell::Raw("t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v>");
  const BookCell boolFormula = BookCell::Raw("t=\"b\"><f>1&gt;2</f><v>0</v>");
  const BookCell errorFormula = BookCell::Raw("t=\"e\"><f>1/0</f><v>#DIV/0!</v>");
  const BookCell dateTime = BookCell::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>");
  const BookCell date = BookCell::Raw("t=\"d\"><v>1999-12-31</v>");
  return {
      {"kinds", WorkbookBuilder()
                    .Sheet("Values",
                           {
                               {"TS DATA", "REG1,REG2", 2020, 2030},
                               {"Coal", 0.1, -2.5e-7, 2e20},
                               {"Zürich Ελλάδα", "two\nlines", 123456789, 1.0 / 3},
                               {},
                               {true, false, BookCell::Error("#N/A"), "after the gap"},
                               {numberFormula, textFormula, boolFormula, errorFormula},
                               {dateTime, date},
                           })
                    .Sheet("Hidden", {{"hidden sheet"}}, "hidden")
                    .Sheet("Empty", {}),
       {6}},
      {"dates1904", WorkbookBuilder().Date1904().Sheet("D", {{BookCell::Raw("t=\"d\"><v>2021-03-04T12:00:00</v>"), 7}}), {}},
  };
}

}  // namespace workbook_testing
