#pragma once
// Readers of the binary parts of an .xlsb: the workbook's list of sheets, the shared strings and
// the worksheets.

#include <memory>

#include "platform/workbook/sheet_builder.h"
#include "platform/workbook/xlsb_records.h"
#include "platform/workbook/xlsx_parts.h"

namespace workbook {

WorkbookList ReadBinaryWorkbook(xlsb::BinaryPart& part);

std::shared_ptr<const StringPool> ReadBinarySharedStrings(xlsb::BinaryPart& part);

// The cells of a worksheet part into the builder: numbers, RK numbers, texts, shared texts,
// Booleans, error values and the results stored with formulas.
void ReadBinaryWorksheet(xlsb::BinaryPart& part, SheetBuilder& builder, const WorksheetRead& how);

}  // namespace workbook
