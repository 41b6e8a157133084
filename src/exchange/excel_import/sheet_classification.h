#pragma once
// Recognising the sheets of a workbook by the keyword in cell A1. A workbook holds sheets of one
// family only, which gives its layout code; the shared keywords go with either new family but
// never with the old one. A home sheet, never imported itself, gives the other sheets 7 header
// rows.

#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook/workbook.h"

namespace DataImport {

enum class SheetFamily { None, OldFormat, Shared, NewFormat, NewFormatV2 };

// The family of a sheet keyword (cell A1 trimmed), compared exactly, letter case included.
SheetFamily FamilyOfKeyword(std::string_view keyword);

// True when the text (cell A1 trimmed) begins with "ZORv" and ends with "-Home", letter case
// included.
bool IsHomeSheetText(std::string_view text);

struct SheetClassification {
  int OldFormatCount = 0;
  int SharedCount = 0;
  int NewFormatCount = 0;
  int NewFormatV2Count = 0;
  bool HomeSheetPresent = false;
  // 2 (old layout), 3 (new layout) or 4 (second new layout) for an accepted workbook, else 0.
  int Format = 0;
  // The lines that the import log gets for a refused workbook, beginning with an empty line.
  std::vector<std::string> RefusalLines;

  bool Accepted() const { return Format != 0; }
};

// Reads row 1 of every worksheet (hidden ones too; chart sheets are none) and classifies the
// workbook. Raises what the reader raises.
SheetClassification ClassifyWorkbook(workbook::Workbook& book);

}  // namespace DataImport
