/*
 * Turns each control event of the import dialog into a change of state_, from which the enabled
 * buttons are then worked out again. Form_Load builds the state from scratch. While the database
 * remembers settings, a change of scenario passes through RefreshForTargetScenario, which either
 * brings back that scenario's settings or empties the workbook list. Focus is only a request left
 * in the state for the window to carry out. Methods that change the list or the selection rely on
 * Selected being empty or a valid index into Workbooks.
 */
#include "exchange/import_data_xl_dialog.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/universal_settings.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "scenarios/scenario_combo_entries.h"

namespace exchange {

namespace {

constexpr const char* kImportDataFromExcelPath = "ImportDataFromExcelPath";
const std::vector<std::string> kWorkbookFilters = {"Excel Files (*.xls*)|*.xls*", "All Files (*.*)|*.*"};

std::string UniversalText(database::OpenModel& model, const char* key) {
  return basGlob::GetTblUniversalValue(model, key).TextOr("");
}

}  // namespace

// The stored form of the path is converted before Qt sees it. A folder counts as missing too,
// because isFile is false for it.
std::string WorkbookModifiedText(const std::string& path) {
  const QFileInfo file(QString::fromStdString(folders::FromStoredPath(path)));
  if (!file.isFile()) return {};
  return file.lastModified().toString("yyyy/MM/dd HH:mm:ss").toStdString();
}

// pickRegions may be empty; cmdRegions_Click then examines the workbooks and stops there.
ImportDataXLDialog::ImportDataXLDialog(ui::Prompt& prompt, database::OpenModel& model, ImportRegionPicker pickRegions,
                                       std::function<dao::DateTime()> now)
    : prompt_(prompt),
      model_(model),
      db_(database::DatabaseOf(model)),
      now_(std::move(now)),
      pickRegions_(std::move(pickRegions)) {}

std::string ImportDataXLDialog::DatabaseFolder() const {
  return folders::GetFolderOfPath(model_.ModelDatabasePath);
}

std::vector<std::string> ImportDataXLDialog::WorkbookPaths() const {
  std::vector<std::string> paths;
  for (const ImportWorkbook& workbook : state_.Workbooks) paths.push_back(workbook.path);
  return paths;
}

void ImportDataXLDialog::Form_Load() {
  state_ = {};
  const bool aware = model_.Flags.ExcelImportSettings;
  state_.RememberSettingsAware = aware;
  // A failure here is only reported, and the rest of the loading goes on, so the dialog still
  // opens.
  try {
    const scenarios::ScenarioComboEntries entries =
        scenarios::ScenarioComboEntriesOf(db_, model_.ItemNameWidth, "BASE", {}, false, false);
    state_.ScenarioNames = entries.texts;
    // Without a preselected entry ScenarioText stays empty, which keeps OK disabled until a
    // scenario is chosen or typed.
    if (entries.selected) cboScenario_Change(entries.texts[static_cast<size_t>(*entries.selected)]);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say(std::to_string(info.number) + " " + info.description);
  }
  state_.StrongChecking = true;
  state_.DateText.clear();
  state_.DateLastImportedCaption = aware ? kDateOfLastImport : kRememberSettingsNotActivated;
  state_.ImportOnlyModifiedXLS = aware;
  state_.ImportOnlyModifiedEnabled = aware;
  state_.DependencyRowVisible = aware;
  if (!aware) state_.CheckDependencyXLS = false;
  state_.SameFolderEnabled = aware;

  const dao::Value sameFolder = basGlob::GetTblUniversalValue(model_, kExcelFilesInDatabaseFolder);
  // A database without the entry gets it written as false, so that later readers find a value.
  if (sameFolder.IsNullOrEmpty()) basGlob::SetTblUniversalValue(prompt_, model_, kExcelFilesInDatabaseFolder, false);
  state_.SameFolder = basGlob::IsTrueText(sameFolder);
  state_.Options = ReadOptionSettings();
  state_.DependencyRowEnabled = state_.SameFolder;
  if (aware) {
    if (state_.SameFolder) {
      UpdateFoldersForTblImportFromExcelFilesToMatchFolderForCurrentDatabase();
      basGlob::SetTblUniversalValue(prompt_, model_, kImportDataFromExcelPath, DatabaseFolder());
      state_.DatabaseFolderText = DatabaseFolder();
    }
    // While settings are remembered this is the second refresh for the preselected scenario. The
    // first came from cboScenario_Change above, before ReadOptionSettings replaced the options and
    // before the remembered folders were updated, so the scenario's settings have to be applied
    // again on top.
    RefreshForTargetScenario();
  }
  state_.IEOptCodeSpecified = true;
}

// Must run after each change to the number of workbooks, the selection or the scenario text. With
// one selected workbook Remove is on but the move buttons are off, as they need two entries.
void ImportDataXLDialog::SetEnablingOfButtons() {
  const size_t count = state_.Workbooks.size();
  const bool selected = state_.Selected.has_value();
  ImportDataXLButtons& buttons = state_.Buttons;
  buttons.MoreFiles = true;
  buttons.Remove = selected && count >= 1;
  buttons.RemoveAll = count >= 1;
  buttons.MoveUp = buttons.MoveDown = selected && count >= 2;
  buttons.Regions = count >= 1;
  buttons.OK = !state_.ScenarioText.empty() && count >= 1;
}

// DateText, just set for this scenario, decides: an empty one means no remembered import, and the
// workbooks listed for the previous scenario are dropped.
void ImportDataXLDialog::RefreshForTargetScenario() {
  ShowDateLastImported(state_.ScenarioText);
  if (!state_.DateText.empty())
    ApplyLastSettingsForScenario(state_.ScenarioText);
  else
    cmdRemoveAll_Click();
}

void ImportDataXLDialog::cboScenario_Change(const std::string& text) {
  state_.ScenarioText = text;
  if (state_.RememberSettingsAware) RefreshForTargetScenario();
  SetEnablingOfButtons();
}

void ImportDataXLDialog::txtDependencyXLS_Change(const std::string& text) {
  state_.DependencyXLS = modUtilities::TrimBlanks(text);
  SetEnablingOfButtons();
}

void ImportDataXLDialog::lvExcelFiles_Click(std::optional<size_t> selected) {
  // An index past the end becomes no selection: with three workbooks, 3 is refused and 2 kept.
  // cmdRemove_Click and MoveSelected index the list without a check of their own.
  state_.Selected = selected && *selected < state_.Workbooks.size() ? selected : std::nullopt;
  SetEnablingOfButtons();
}

bool ImportDataXLDialog::IsListed(const std::string& path) const {
  for (const ImportWorkbook& workbook : state_.Workbooks)
    if (dao::EqualsNoCase(workbook.path, path)) return true;
  return false;
}

std::string ImportDataXLDialog::ListText(const std::string& path) const {
  return state_.SameFolder ? folders::GetFileName(path) : path;
}

// The new entry goes last and becomes the selected one, index 2 if two were listed before. The
// caller updates the buttons, once for a whole batch.
void ImportDataXLDialog::AppendWorkbook(ImportWorkbook workbook) {
  state_.Workbooks.push_back(std::move(workbook));
  state_.Selected = state_.Workbooks.size() - 1;
}

void ImportDataXLDialog::cmdMoreFiles_Click() {
  ui::FileDialog dialog;
  dialog.title = "Import Model Data from Excel - Select Excel Files to be Imported";
  dialog.folder = UniversalText(model_, kImportDataFromExcelPath);
  dialog.filters = kWorkbookFilters;
  const std::optional<std::vector<std::string>> chosen = prompt_.OpenFiles(dialog);
  // Cancelling leaves the list and the remembered folder as they were.
  if (!chosen || chosen->empty()) {
    state_.Focus = ImportDataXLFocus::MoreFiles;
    return;
  }
  // The folder of the first chosen file is remembered for the next file dialog, even if the loop
  // below then skips that file.
  basGlob::SetTblUniversalValue(prompt_, model_, kImportDataFromExcelPath, folders::GetFolderOfPath(chosen->front()));
  const std::string databaseFolder = DatabaseFolder();
  for (const std::string& path : *chosen) {
    // A workbook already listed is passed over without a message, and the remaining files are
    // still taken.
    if (IsListed(path)) continue;
    // The run looks for every workbook in the database folder while the setting is on.
    if (state_.SameFolder &&
        folders::FromStoredPath(folders::GetFolderOfPath(path)) != folders::FromStoredPath(databaseFolder)) {
      prompt_.Say("'" + path + "' is not in the folder of the current database (" + databaseFolder + "), and '" +
                      captions_.ExcelFilesInDatabaseFolder + "' is checked.",
                  ui::Buttons::OK, ui::Icon::Information, kImportDataXLTitle);
      continue;
    }
    AppendWorkbook({path, ListText(path), WorkbookModifiedText(path), kWorkbookAdded.text, kWorkbookAdded.icon});
  }
  SetEnablingOfButtons();
  state_.Focus = ImportDataXLFocus::OK;
}

void ImportDataXLDialog::cmdBrowse_Click() {
  ui::FileDialog dialog;
  dialog.title = "Select XLS Dependency Workbook";
  dialog.folder = UniversalText(model_, kImportDataFromExcelPath);
  dialog.filters = kWorkbookFilters;
  const std::optional<std::string> chosen = prompt_.OpenFile(dialog);
  // Cancelling is not neutral here: it unticks the check box and clears the dependency name. A
  // choice keeps only the file name, without its folder.
  state_.CheckDependencyXLS = chosen.has_value();
  txtDependencyXLS_Change(chosen ? folders::GetFileName(*chosen) : "");
}

void ImportDataXLDialog::cmdRemove_Click() {
  if (!state_.Selected) return;
  const size_t index = *state_.Selected;
  const size_t count = state_.Workbooks.size();
  state_.Workbooks.erase(state_.Workbooks.begin() + static_cast<std::ptrdiff_t>(index));
  // The selection stays at the same position, now held by the following entry, or steps back if
  // the last one went. Of three entries, removing index 0 leaves 0 selected and removing index 2
  // selects 1; removing the only entry leaves none.
  if (index + 1 < count)
    state_.Selected = index;
  else if (index > 0)
    state_.Selected = index - 1;
  else
    state_.Selected.reset();
  SetEnablingOfButtons();
}

void ImportDataXLDialog::cmdRemoveAll_Click() {
  if (state_.Workbooks.empty()) return;
  state_.Workbooks.clear();
  state_.Selected.reset();
  SetEnablingOfButtons();
}

// Only the sign of step counts, and the entry moves by one place. The end test comes first because
// the index is unsigned and 0 - 1 would wrap to a huge value. The selection follows the moved
// entry, so repeated clicks carry it further; the count is unchanged, so the buttons need no
// update.
void ImportDataXLDialog::MoveSelected(int step, const char* refusal) {
  if (!state_.Selected) return;
  const size_t index = *state_.Selected;
  const bool atEnd = step < 0 ? index == 0 : index + 1 == state_.Workbooks.size();
  if (atEnd) {
    prompt_.Say(refusal, ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  const size_t target = step < 0 ? index - 1 : index + 1;
  std::swap(state_.Workbooks[index], state_.Workbooks[target]);
  state_.Selected = target;
}

void ImportDataXLDialog::cmdMoveUp_Click() { MoveSelected(-1, "You cannot move this row any higher in the order."); }

void ImportDataXLDialog::cmdMoveDown_Click() { MoveSelected(1, "You cannot move this row any lower in the order."); }

void ImportDataXLDialog::cmdRegions_Click() {
  // The examination comes first so that the picker offers the regions of the workbooks now listed.
  // After a failure Regions stays disabled until SetEnablingOfButtons next runs, for instance when
  // the list changes.
  if (!ExamineExcelFiles()) {
    state_.Focus = ImportDataXLFocus::List;
    state_.Buttons.Regions = false;
    return;
  }
  if (!pickRegions_) return;
  const std::optional<std::vector<std::string>> ticked =
      pickRegions_({state_.FoundRegions, state_.SelectedRegions, kImportDataXLTitle, "Select Regions To Import"});
  // Cancelling the picker keeps the earlier selection.
  if (!ticked) return;
  state_.SelectedRegions = *ticked;
  state_.Focus = ImportDataXLFocus::OK;
}

}  // namespace exchange
