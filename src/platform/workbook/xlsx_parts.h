#pragma once
// Readers of the parts of an .xlsx: the workbook's list of sheets, the shared strings and the
// worksheets.

#include <memory>
#include <string>
#include <vector>

#include "platform/workbook/sheet_builder.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xml_part.h"

namespace workbook {

struct SheetEntry {
  std::string name;
  std::string relationshipId;
  bool hidden = false;  // hidden or very hidden
};

// What the workbook part says of its sheets, every kind of sheet in tab order.
struct WorkbookList {
  std::vector<SheetEntry> sheets;
  int activeTab = -1;  // the tab of the first window; -1 when it names none
  bool date1904 = false;
};

// Every <si> of the shared strings part: its text, or its rich runs joined; phonetic runs dropped.
std::shared_ptr<const StringPool> ReadSharedStrings(XmlPart& part);

struct WorksheetRead {
  std::string path;       // the workbook, for messages
  std::string sheetName;  // for messages
  bool date1904 = false;
  bool firstRowOnly = false;
  const CancelQuery* cancelled = nullptr;
};

// The cells of a worksheet part into the builder.
void ReadWorksheet(XmlPart& part, SheetBuilder& builder, const WorksheetRead& how);

}  // namespace workbook
