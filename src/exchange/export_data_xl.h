#pragma once
// "Export Scenario Data to Excel" without its window: the workbook's path and the label that shows
// it, the workbooks listed, the layout's code in each family, the mode of each mode button, and
// the checks an Export goes through before the workbook is written, in their order.
//
// The workbook is always <work folder>/<name>.xlsx: the typed name is cut at its first "." and
// lower-cased; the folder keeps its letters.

#include <string>
#include <vector>

#include "core/settings.h"
#include "exchange/scenario_export.h"

namespace exchange {

inline constexpr const char* kExportDataXLTitle = "Export Scenario Data to Excel";
inline constexpr const char* kExportXLFormatSection = "Export Scenario XL Option";
inline constexpr const char* kExportXLFormatKey = "ExportScenarioXLFormat";
inline constexpr const char* kWorkbookExtension = ".xlsx";

std::string ExcelExportPath(const std::string& folder, const std::string& typedName);
// "Export as ", the folder, the whole typed name and ".xlsx" lower-cased, and ":".
std::string ExcelExportAsLine(const std::string& folder, const std::string& typedName);
// The layout's code: 3 new and 2 old in the TIMES family, 1 and 0 in the other.
int ExcelExportFormatCode(const core::FamilyConstants& family, bool oldLayout);
// The mode of the mode button at that index: 0 gives 1, 1 gives 2, any other 3.
int ExcelExportMode(int buttonIndex);
// The file an office program keeps beside a workbook it has open: ".~lock.<file name>#".
std::string OfficeLockFile(const std::string& workbookPath);

// What the dialog holds when Export is pressed.
struct ExcelExportChoices {
  std::string ScenarioName;
  std::string TypedName;  // txtScenarioDisk
  std::vector<std::string> Regions;
  bool OldLayout = false;
  int StartIndex = 0;  // of cboStartYear and cboFinalYear, from 0
  int FinalIndex = 0;
  int ModeIndex = 0;
  bool LibraryOperatorInfo = false;
};

// Where the checks stopped; the dialog moves the focus by it.
enum class ExcelExportStop { None, NoRegions, FinalBeforeStart, FileInUse, KeepExistingFile, OpenElsewhere };

// The checks in order, each showing its own message: regions chosen; the layout stored in the
// settings; the final year not before the start year; the workbook none of the files the model
// works on (RefusedOverwrite); an existing workbook overwritten only on Yes and not while an office
// program has it open. Nothing is deleted: the export's save replaces the workbook only once the
// new one is whole.
ExcelExportStop CheckExcelExport(ui::Prompt& prompt, const database::OpenModel& model,
                                 const ExcelExportChoices& choices, const std::string& path);

// The export's settings for the workbook at `path` of the model, in the layout of the family of
// `settings` and stamped with their program version; the caller adds the workbook and the progress.
ExportScenarioSettings ExcelExportSettings(const database::OpenModel& model, const core::Settings& settings,
                                           const ExcelExportChoices& choices, const std::string& path);

}  // namespace exchange
