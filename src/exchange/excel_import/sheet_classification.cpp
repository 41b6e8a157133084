/*
 * Decides which layout a workbook has by counting its sheets per keyword family and judging the
 * counts together at the end. No single sheet settles the matter, because a mix of families
 * refuses the whole workbook. The result carries either a layout code or the log lines of the
 * refusal.
 */
#include "exchange/excel_import/sheet_classification.h"

#include <array>

#include "exchange/worksheet.h"
#include "exchange/import_run.h"

namespace DataImport {

namespace {

struct SheetKeyword {
  std::string_view text;
  SheetFamily family;
};

// The match is on the whole text, so the starred and the plain form of a keyword are separate
// entries and may belong to different families. The array size has to grow with the list.
constexpr std::array<SheetKeyword, 18> kSheetKeywords = {{
    {"*** REGIONS ***", SheetFamily::OldFormat},
    {"*** ITEMS ***", SheetFamily::OldFormat},
    {"*** TS DATA ***", SheetFamily::OldFormat},
    {"*** TID DATA ***", SheetFamily::OldFormat},
    {"*** TS TRADE ***", SheetFamily::OldFormat},
    {"*** TID TRADE ***", SheetFamily::OldFormat},
    {"REGIONS", SheetFamily::Shared},
    {"TS&TID TRADE", SheetFamily::Shared},
    {"ITEMS", SheetFamily::NewFormat},
    {"TS&TID DATA", SheetFamily::NewFormat},
    {"TS DATA", SheetFamily::NewFormat},
    {"TID DATA", SheetFamily::NewFormat},
    {"TS TRADE", SheetFamily::NewFormat},
    {"TID TRADE", SheetFamily::NewFormat},
    {"Commodities", SheetFamily::NewFormatV2},
    {"Processes", SheetFamily::NewFormatV2},
    {"CommData", SheetFamily::NewFormatV2},
    {"ProcData", SheetFamily::NewFormatV2},
}};

}  // namespace

SheetFamily FamilyOfKeyword(std::string_view keyword) {
  for (const SheetKeyword& k : kSheetKeywords)
    if (k.text == keyword) return k.family;
  return SheetFamily::None;
}

bool IsHomeSheetText(std::string_view text) { return text.starts_with("ZORv") && text.ends_with("-Home"); }

SheetClassification ClassifyWorkbook(workbook::Workbook& book) {
  SheetClassification result;
  for (int index = 0; index < static_cast<int>(book.Sheets().size()); ++index) {
    const exchange::Worksheet sheet(book, index);
    switch (FamilyOfKeyword(sheet.Keyword())) {
      case SheetFamily::OldFormat: ++result.OldFormatCount; break;
      case SheetFamily::Shared: ++result.SharedCount; break;
      case SheetFamily::NewFormat: ++result.NewFormatCount; break;
      case SheetFamily::NewFormatV2: ++result.NewFormatV2Count; break;
      case SheetFamily::None:
        // The home sheet is looked for among sheets without a known keyword. Other such sheets are
        // not counted and do not cause a refusal.
        if (IsHomeSheetText(sheet.Keyword())) result.HomeSheetPresent = true;
        break;
    }
  }

  // Shared sheets are left out of the sum since they do not tell the two new layouts apart. Two
  // "ITEMS" sheets and one "REGIONS" sheet give families 1 and the new layout; one "ITEMS" and one
  // "CommData" give 2 and a refusal.
  const int families = (result.OldFormatCount > 0) + (result.NewFormatCount > 0) + (result.NewFormatV2Count > 0);
  if (families == 0 && result.SharedCount == 0) {
    result.RefusalLines = {"",
                           "**** This workbook does not contain any sheets that ZORVEL recognizes, and so there is "
                           "nothing to do!"};
  } else if (families == 1 && (result.OldFormatCount == 0 || result.SharedCount == 0)) {
    // Exactly one of the three counts is above zero here, so the second new layout is what remains
    // after the other two tests.
    result.Format = result.OldFormatCount > 0   ? exchange::kOldLayout
                    : result.NewFormatCount > 0 ? exchange::kNewLayout
                                                : exchange::kWorkbookLayoutV2;
  } else {
    // A workbook with shared sheets alone also ends here, with families 0. The import takes its
    // reason from the second line less its leading "**** ", so that line must keep this start.
    result.RefusalLines = {
        "",
        "**** This workbook contains sheets with an inconsistent mix of ZORVEL headers, and so cannot be processed.",
        "     Number of Old Format sheets = " + std::to_string(result.OldFormatCount),
        "     Number of sheets OK for New Format or New Format V2 = " + std::to_string(result.SharedCount),
        "     Number of New Format sheets = " + std::to_string(result.NewFormatCount),
        "     Number of New Format V2 sheets = " + std::to_string(result.NewFormatV2Count)};
  }
  return result;
}

}  // namespace DataImport
