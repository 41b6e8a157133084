// The examination of the listed workbooks before an import: the sheets each names by cell A1, the
// regions they name in row 1, the layout code handed to the import, and the region check that
// creates the regions the workbooks name and the database lacks.

#include <array>
#include <memory>
#include <string_view>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/quoted_sql_list.h"
#include "exchange/import_data_xl_dialog.h"
#include "exchange/import_region_lists.h"
#include "exchange/import_run.h"
#include "exchange/worksheet.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/errors.h"
#include "regions/region_collections.h"
#include "regions/region_creation.h"

namespace exchange {

namespace {

// DataHeading marks the sheets that make a workbook worth importing. One that has only Regions
// sheets is refused by ExamineExcelFiles.
enum class SheetKind { Regions, DataHeading };
// Where a sheet names its regions, as the import reads them.
enum class RegionSource {
  Row1,         // the old regions and trade sheets: B1 rightwards to the first empty cell
  SingleB1,     // the old item and data sheets: one region in B1
  CommaListB1,  // every other sheet: the comma list in B1
};

struct KnownSheet {
  std::string_view keyword;  // cell A1 trimmed, letter case counts
  SheetKind kind;
  RegionSource source;
};

// The size must match the number of entries: a larger one would add default entries with an empty
// keyword, which could match a sheet whose A1 is blank.
constexpr std::array<KnownSheet, 18> kKnownSheets = {{
    {"*** REGIONS ***", SheetKind::Regions, RegionSource::Row1},
    {"REGIONS", SheetKind::Regions, RegionSource::CommaListB1},
    {"ITEMS", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"TS&TID DATA", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"TS DATA", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"TID DATA", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"*** ITEMS ***", SheetKind::DataHeading, RegionSource::SingleB1},
    {"*** TS DATA ***", SheetKind::DataHeading, RegionSource::SingleB1},
    {"*** TID DATA ***", SheetKind::DataHeading, RegionSource::SingleB1},
    {"TS&TID TRADE", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"TS TRADE", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"TID TRADE", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"*** TS TRADE ***", SheetKind::DataHeading, RegionSource::Row1},
    {"*** TID TRADE ***", SheetKind::DataHeading, RegionSource::Row1},
    {"Commodities", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"Processes", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"CommData", SheetKind::DataHeading, RegionSource::CommaListB1},
    {"ProcData", SheetKind::DataHeading, RegionSource::CommaListB1},
}};

// The match is exact, so "Items" does not find "ITEMS" and its sheet is ignored. The pointer leads
// into the constant table and stays valid.
const KnownSheet* FindKnownSheet(std::string_view keyword) {
  for (const KnownSheet& sheet : kKnownSheets)
    if (sheet.keyword == keyword) return &sheet;
  return nullptr;
}

// The sheet's region list, or nothing when it has no usable one.
std::optional<std::string> SheetRegionList(const Worksheet& sheet, RegionSource source) {
  const std::string list = source == RegionSource::Row1 ? modNewImportExcel::ReadRegionsFromRow1(sheet)
                                                        : modNewImportExcel::SheetCellB1(sheet);
  // A single-region sheet with "R1,R2" in B1 is refused here, although the same text may pass on a
  // comma-list sheet.
  if (source == RegionSource::SingleB1 && list.find(',') != std::string::npos) return std::nullopt;
  if (!IsValidRegionList(list)) return std::nullopt;
  return list;
}

// Used for messages only. An error value in A1 gives empty text instead of being converted.
std::string CellA1AsWritten(const Worksheet& sheet) {
  const workbook::Cell a1 = sheet.FirstRow().At(1, 1);
  return a1.kind == workbook::CellKind::Error ? std::string() : workbook::CellText(a1);
}

// The listed and examined names hold the same workbooks, letter case ignored.
bool SameWorkbooks(const std::vector<std::string>& listed, const std::vector<std::string>& examined) {
  if (listed.size() != examined.size()) return false;
  for (const std::string& name : listed) {
    bool found = false;
    for (const std::string& other : examined) found = found || dao::EqualsNoCase(name, other);
    if (!found) return false;
  }
  return true;
}

void SayProblem(ui::Prompt& prompt, const std::string& text, const std::string& title) {
  prompt.Say(text, ui::Buttons::OK, ui::Icon::Exclamation, title);
}

}  // namespace

// Works in two passes: a quick check that all files exist, then the opening of each workbook.
// Results are collected in locals and stored only after the last workbook has passed, so a failure
// leaves the earlier regions, layout code and examined names untouched.
bool ImportDataXLDialog::ExamineExcelFiles() {
  const std::vector<std::string> paths = WorkbookPaths();
  // Set before any early return, so each call marks the whole list again, even when the
  // examination itself is skipped.
  state_.ImportMarks.assign(paths.size(), true);
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string position = "File '" + paths[i] + "' in position " + std::to_string(i + 1);
    if (paths[i].empty() || !folders::FileExists(paths[i])) {
      SayProblem(
          prompt_,
          position + (paths[i].empty() ? " is not a valid Excel File!" : " does not exist or is not accessible!"),
          "Invalid Excel File");
      return false;
    }
  }
  // Returning here also keeps SelectedRegions, so the user's choice in the region picker survives
  // until the set of workbooks changes.
  if (SameWorkbooks(paths, state_.ExaminedNames)) return true;

  std::vector<std::string> found;
  int layoutCode = kOldLayout;
  for (size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    std::string problems;
    bool dataHeadingSeen = false;
    try {
      const std::unique_ptr<workbook::Workbook> book = workbook::Open(path);
      for (int index = 0; index < static_cast<int>(book->Sheets().size()); ++index) {
        const Worksheet sheet(*book, index);
        const KnownSheet* known = FindKnownSheet(sheet.Keyword());
        // Sheets with an unknown keyword are no error; a workbook may carry notes or calculations
        // beside its data.
        if (!known) continue;
        // One such sheet in any workbook switches the layout code for the whole import, not just
        // for its own file.
        if (sheet.Keyword() == "REGIONS") layoutCode = kNewLayout;
        // Noted before the region list is checked, so a data sheet with a bad list is reported as
        // such and not as a missing header.
        dataHeadingSeen = dataHeadingSeen || known->kind == SheetKind::DataHeading;
        if (const std::optional<std::string> list = SheetRegionList(sheet, known->source))
          AddRegionsFromRegionList(*list, found);
        else
          problems += std::string(kLineBreak) + "  " + CellA1AsWritten(sheet) + " sheet (" + sheet.Name() + ")";
      }
    } catch (const std::exception& error) {
      const core::ErrorInfo info = core::ErrorOf(error);
      SayProblem(prompt_,
                 "Unexpected error while examining file '" + path + "' in position " + std::to_string(i + 1) + " !" +
                     kLineBreak + "Error No. " + std::to_string(info.number) + " - " + info.description,
                 "Unexpected Error while examining XLS File");
      return false;
    }
    // The first workbook with a problem ends the examination; later ones are not opened.
    if (!problems.empty() || !dataHeadingSeen) {
      SayProblem(prompt_,
                 problems.empty() ? "No Headers recognized by ZORVEL were found in file '" + path + "'."
                                  : "In file '" + path +
                                        "', the following sheets are missing Region in cell B1, or have an invalid "
                                        "RegionList in cell B1:" +
                                        kLineBreak + problems,
                 "Serious Problems with Import XLS");
      return false;
    }
  }
  state_.LayoutCode = layoutCode;
  state_.FoundRegions = found;
  // All regions found start out selected; cmdRegions_Click narrows them down afterwards.
  state_.SelectedRegions = found;
  state_.ExaminedNames = paths;
  return true;
}

// Looks only at the selected regions, so one that the user has unticked is neither asked about nor
// created. With nothing missing it returns without a question.
bool ImportDataXLDialog::CheckImportRegionsExist(bool timesFamily) {
  std::vector<std::string> missing;
  for (const std::string& region : state_.SelectedRegions)
    if (!modMultiRegion::RegionExists(model_, region)) missing.push_back(region);
  if (missing.empty()) return true;
  const std::string question =
      std::string("The XLS file contains the following region(s) that do not exist in the current database:") +
      kLineBreak + kLineBreak + ListUtils::BuildQuotedSqlList(missing) + kLineBreak + kLineBreak +
      "Create as new region(s) in the current database?";
  if (prompt_.Say(question, ui::Buttons::OKCancel, ui::Icon::Question) != ui::Answer::OK) {
    // The result is false even if the user then picks only existing regions, so the import has to
    // be started again with the new selection.
    cmdRegions_Click();
    return false;
  }
  bool created = true;
  for (const std::string& region : missing)
    created =
        modMultiRegion::CreateRegion(prompt_, model_, timesFamily, region, region + " region", "", true) && created;
  return created;
}

}  // namespace exchange
