#pragma once
// "Import Model Data from Excel" without its window: the target scenario, the ordered list of
// workbooks, the options and, while the database has the remembered-settings tables, the settings
// remembered per scenario. The window shows State() and passes every click and change of its
// controls to the command of the same name; the import run reads the state and the workbook paths.
//
// A check box or option button set by the dialog itself runs its click handling as a user's click
// does (unticking strong checking asks, whoever unticks it); only the same-folder box is set
// quietly. Messages and file dialogs go through the prompt the dialog is made with.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "exchange/excel_import_choices.h"
#include "platform/dao/database.h"
#include "platform/dao/value.h"

namespace ui {
class Prompt;
}

namespace exchange {

// The tblUniversal entry that remembers whether the workbooks are looked for in the database's folder.
inline constexpr const char* kExcelFilesInDatabaseFolder = "ExcelFilesInDatabaseFolder";

// The statuses of the listed workbooks, with their pictures in the main window's image list.
struct WorkbookStatus {
  const char* text;
  int icon;
};
inline constexpr WorkbookStatus kWorkbookAdded{"Added", 40};
inline constexpr WorkbookStatus kWorkbookLater{"Later", 34};
inline constexpr WorkbookStatus kWorkbookEarlier{"Earlier", 12};
inline constexpr WorkbookStatus kWorkbookMissing{"** Missing", 13};

inline constexpr const char* kImportDataXLTitle = "Import Model Data from Excel";
inline constexpr const char* kRememberSettingsNotActivated = "'Remember Settings by Scenario' is not activated.";
inline constexpr const char* kDateOfLastImport = "Date of Last Import:";

// One entry of the workbook list. The path is the entry's identity: the listed names, Remove,
// the check for a workbook listed twice, the save and the run all use it, whatever the entry shows.
struct ImportWorkbook {
  std::string path;          // full path, as chosen or remembered
  std::string text;          // "FileName": the path, or its file name while the same-folder setting is on
  std::string dateModified;  // "yyyy/MM/dd HH:mm:ss"; empty for a missing file
  std::string status;
  int icon = 0;
};

// What Close writes to the settings store and a scenario remembers.
struct ImportDataXLOptions {
  bool DeleteOnlineResultsForTargetScenario = false;
  int MergeDeleteOption = DataImport::kMergeOverwrite;  // may be out of 0..2 when read so
  bool UseLifeToSetResid = false;
  bool SetIBONDUPwhereRESID = false;
  bool IgnoreTechnologyWhereFPRESID0 = false;
  bool CreateCompulsoryParams = false;
  int ErrorOption = DataImport::kPromptUserToDecide;
};

// The five check boxes that carry an option flag.
enum class ImportOptionFlag {
  DeleteOnlineResultsForTargetScenario,
  UseLifeToSetResid,
  SetIBONDUPwhereRESID,
  IgnoreTechnologyWhereFPRESID0,
  CreateCompulsoryParams,
};

// The "Details..." buttons that say something.
enum class ImportDetails { MergeOverwrite, DeleteAllScenarioData, ImportOnlyModified, StrongChecking };

// The captions the dialog names in its messages; the window puts in those of its controls.
struct ImportDataXLCaptions {
  DataImport::OptionCaptions Options;
  std::string ImportOnlyModifiedXLS = "Import only Modified or Added Excel Files";
  std::string ExcelFilesInDatabaseFolder = "Excel Files in Same Folder as Current Database";
  std::string PromptUserToDecideWhetherToImport =
      "Prompt user to decide whether to Import, for each Excel File that has errors";
  std::string ImportErrorFreeExcelFiles = "Import only from Excel Files that are error-free, without prompting";
  std::string ImportErrorFreeRecords = "Import error-free records from all Excel Files, without prompting";
};

struct ImportDataXLButtons {
  bool MoreFiles = true;
  bool Remove = false;
  bool RemoveAll = false;
  bool MoveUp = false;
  bool MoveDown = false;
  bool Regions = false;
  bool OK = false;
};

// Where the focus goes after a command; the window moves it when that control is visible and enabled.
enum class ImportDataXLFocus { Unchanged, MoreFiles, List, OK, Browse };

struct ImportDataXLState {
  bool RememberSettingsAware = false;  // the database has both remembered-settings tables
  std::vector<std::string> ScenarioNames;
  std::string ScenarioText;
  std::string DateLastImportedCaption = kRememberSettingsNotActivated;
  std::string DateText;  // the target scenario's last import; shown only while aware
  bool DependencyRowVisible = false;
  bool DependencyRowEnabled = false;
  std::string DependencyXLS;
  bool CheckDependencyXLS = false;
  bool ImportOnlyModifiedXLS = false;
  bool ImportOnlyModifiedEnabled = false;
  bool IEOptCodeSpecified = true;
  bool StrongChecking = false;
  bool SameFolder = false;  // tblUniversal ExcelFilesInDatabaseFolder
  bool SameFolderEnabled = false;
  std::string DatabaseFolderText;
  ImportDataXLOptions Options;
  std::vector<ImportWorkbook> Workbooks;  // in import order
  std::optional<size_t> Selected;
  ImportDataXLButtons Buttons;
  ImportDataXLFocus Focus = ImportDataXLFocus::Unchanged;
  std::vector<std::string> FoundRegions;     // named in the listed workbooks (the examination)
  std::vector<std::string> SelectedRegions;  // to import
  std::vector<std::string> ExaminedNames;    // the listed paths at the last examination
  std::vector<bool> ImportMarks;             // per list position: to be imported in the coming run
  int LayoutCode = 2;  // ExportImportFormat for the import: 2, or 3 once a workbook has a "REGIONS" sheet
  std::string Progress;
};

// The region picker as Regions... uses it: the regions offered and pre-ticked and the two
// captions; the ticked regions after OK, nullopt after Cancel.
struct ImportRegionChoice {
  std::vector<std::string> offered;
  std::vector<std::string> ticked;
  std::string operation;
  std::string description;
};
using ImportRegionPicker = std::function<std::optional<std::vector<std::string>>(const ImportRegionChoice&)>;

class ImportDataXLDialog {
 public:
  // Regions... asks `pickRegions` for the regions to import.
  ImportDataXLDialog(ui::Prompt& prompt, database::OpenModel& model, ImportRegionPicker pickRegions,
                     std::function<dao::DateTime()> now = dao::DateTime::Now);

  const ImportDataXLState& State() const { return state_; }
  const ImportDataXLCaptions& Captions() const { return captions_; }
  void SetCaptions(ImportDataXLCaptions captions) { captions_ = std::move(captions); }
  // The window has moved the focus.
  void FocusTaken() { state_.Focus = ImportDataXLFocus::Unchanged; }
  void FocusBrowse() { state_.Focus = ImportDataXLFocus::Browse; }
  // The text under the buttons: the import's progress and results.
  void ShowProgress(std::string text) { state_.Progress = std::move(text); }
  // The state as a caller without the window sets it up for an import.
  void SetState(ImportDataXLState state) { state_ = std::move(state); }

  // Opening: scenarios, visibility by the remembered-settings flag, the same-folder setting, the
  // options from the settings store, then the target scenario's remembered settings.
  void Form_Load();

  // The database folder: the open database's folder with its trailing separator.
  std::string DatabaseFolder() const;
  // The full paths of the listed workbooks, in list order.
  std::vector<std::string> WorkbookPaths() const;

  void SetEnablingOfButtons();
  void RefreshForTargetScenario();

  // A choice in or typing into the scenario combo.
  void cboScenario_Change(const std::string& text);
  void txtDependencyXLS_Change(const std::string& text);
  void lvExcelFiles_Click(std::optional<size_t> selected);

  void cmdMoreFiles_Click();
  void cmdBrowse_Click();
  void cmdRemove_Click();
  void cmdRemoveAll_Click();
  void cmdMoveUp_Click();
  void cmdMoveDown_Click();
  void cmdRegions_Click();
  void ShowDetails(ImportDetails details) const;
  // Close: writes the options to the settings store (the window then closes).
  void cmdCancel_Click() const;

  // Ticks and unticks, by the user or by the dialog.
  void chkStrongChecking_Click(bool ticked);
  void chkExcelFilesInDatabaseFolder_Click(bool ticked);
  void SetOptionFlag(ImportOptionFlag flag, bool ticked);
  void SetMergeDeleteOption(int option) { state_.Options.MergeDeleteOption = option; }
  void SetErrorOption(int option) { state_.Options.ErrorOption = option; }
  void SetImportOnlyModifiedXLS(bool ticked) { state_.ImportOnlyModifiedXLS = ticked; }
  void SetCheckDependencyXLS(bool ticked) { state_.CheckDependencyXLS = ticked; }

  // The examination of the listed workbooks: each must exist; every import mark is set. Unless
  // the listed workbooks are those of the last examination, each is opened and row 1 of its sheets
  // read: the regions named become the found and the selected regions, and the layout code is set.
  // A problem is shown and gives False.
  bool ExamineExcelFiles();
  // The selected regions that the database lacks are created on the user's OK; Cancel runs
  // Regions... and gives False, and so does a creation that failed.
  bool CheckImportRegionsExist(bool timesFamily);

  // Remembered settings by scenario; only while the database has their tables.
  dao::Value GetDateLastImported(const std::string& scenario) const;
  void ShowDateLastImported(const std::string& scenario);
  void ApplyLastSettingsForScenario(const std::string& scenario);
  // One transaction: a failure shows its message and leaves the scenario's earlier rows.
  void SaveLastSettingsForScenario(const std::string& scenario);
  void UpdateFoldersForTblImportFromExcelFilesToMatchFolderForCurrentDatabase();
  // Marks the workbooks with status "Later" or "Added" for import; the number marked.
  int MarkModifiedOrAddedFiles();

  // The settings-store keys of the options with their texts, in the order Close writes them.
  static std::vector<std::pair<std::string, std::string>> OptionSettings(const ImportDataXLOptions& options);
  static ImportDataXLOptions ReadOptionSettings();

 private:
  bool IsListed(const std::string& path) const;
  void AppendWorkbook(ImportWorkbook workbook);
  void MoveSelected(int step, const char* refusal);
  void SwitchSameFolderOff();
  void SwitchSameFolderOn();
  std::string ListText(const std::string& path) const;
  void ApplyListedFiles(const std::string& scenario);
  void ApplyRememberedOptions(const std::string& scenario);

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  dao::Database& db_;
  std::function<dao::DateTime()> now_;
  ImportDataXLState state_;
  ImportDataXLCaptions captions_;
  ImportRegionPicker pickRegions_;
};

// The modification time of a file as the list shows it; empty when there is no such file.
std::string WorkbookModifiedText(const std::string& path);

}  // namespace exchange
