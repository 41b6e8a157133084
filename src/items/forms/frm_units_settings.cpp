/*
 * Runs the two dialogs that import units settings into the open database and export them to a file
 * in the work folder. Both keep the OK button and a path line in step with the chosen name. At OK
 * each goes through its refusals and questions first and transfers the units only at the end. A
 * refusal leaves the dialog open, choosing to abort at the money question closes it as rejected,
 * and a finished transfer accepts it. FormLoad must run before the dialog is shown.
 */
#include "items/forms/frm_units_settings.h"

#include <QListWidget>

#include <optional>

#include "core/error_text.h"
#include "database/money_units.h"
#include "database/overwrite_refusal.h"
#include "exchange/units_file.h"
#include "items/forms/money_status_mark.h"
#include "items/units_settings.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "scenarios/scenario_dialogs.h"
#include "services/services.h"
#include "ui_frmExportUnits.h"
#include "ui_frmImportUnits.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace {

constexpr const char* kNotSingleMoney = "Not single Money unit/single Macro Money unit";

void FillFileList(QListWidget* list, const std::string& folder) {
  list->clear();
  for (const std::string& name : items::UnitsFilesIn(folder)) list->addItem(QString::fromStdString(name));
}

// The money rule before an import or export: nullopt when the user chose to abort; else the note
// (empty when the rule holds).
std::optional<std::string> MoneyRuleNote(ui::Prompt& prompt, dao::Database& db, const std::string& operation,
                                         const char* note) {
  // Empty advice means that the rule holds and returns an engaged but empty note, so callers must
  // test whether there is a note, not whether it has text.
  const std::string advice = modUnits::CheckSingleMoneyUnits(db);
  if (advice.empty()) return std::string();
  // The question asks about aborting, so Yes stops the command and any other answer goes on with
  // the note.
  if (prompt.Say(items::MoneyAbortQuestion(advice, operation), ui::Buttons::YesNo, ui::Icon::Question,
                 kNotSingleMoney) == ui::Answer::Yes)
    return std::nullopt;
  return std::string(note);
}

}  // namespace

frmImportUnits::frmImportUnits(const services::Services& services, database::OpenModel& model,
                               const core::Settings& settings, const scenarios::Selection& selection, QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmImportUnits>()) {
  ui_->setupUi(this);
  connect(ui_->filUnitsFiles, &QListWidget::itemSelectionChanged, this, &frmImportUnits::filUnitsFiles_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmImportUnits::cmdOK_Click", [this] { cmdOK_Click(); });
  });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->cmdCheckMoneyUnits, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmImportUnits::cmdCheckMoneyUnits_Click",
                               [this] { items::CheckMoneyUnits(services_.Prompt(), Db(), ui_->lblMoneyUnitsStatus); });
  });
}

frmImportUnits::~frmImportUnits() = default;

void frmImportUnits::FormLoad() {
  modFormUtilities::CentreForm(this);
  FillFileList(ui_->filUnitsFiles, items::WorkFolderPath(settings_));
  // Sets the OK button and the path line for the fresh list even if no selection signal came; with
  // nothing selected, OK is disabled.
  filUnitsFiles_Click();
  modUnits::DeleteUnitsWithoutGroup(Db());
  items::ShowMoneyUnitsStatus(ui_->lblMoneyUnitsStatus, modUnits::CheckSingleMoneyUnits(Db()));
}

std::string frmImportUnits::SelectedFile() const {
  const QList<QListWidgetItem*> selected = ui_->filUnitsFiles->selectedItems();
  return selected.isEmpty() ? "" : selected.front()->text().toStdString();
}

void frmImportUnits::filUnitsFiles_Click() {
  ui_->cmdOK->setEnabled(!SelectedFile().empty());
  ui_->lblUnitsFile->setText(QString::fromStdString(items::ImportFromLine(items::WorkFolderPath(settings_), SelectedFile())));
}

// Settles the permission first, then the money question, and imports only when both are passed.
// The file name is not tested here: the handler relies on the button being enabled only while a
// file is selected.
void frmImportUnits::cmdOK_Click() {
  if (!items::MayImportUnits(services_.ScenarioDialogs(), database::DatabaseOf(model_), selection_)) {
    ui::Prompt& prompt = services_.Prompt();
    prompt.Beep();
    core::ShowWarning(prompt, "Importing Units Settings is not permitted if you do not know the password.");
    return;
  }
  const std::optional<std::string> note =
      MoneyRuleNote(services_.Prompt(), Db(), "Import Units Settings", items::kImportMoneyNote);
  if (!note) {
    reject();
    return;
  }
  {
    // The block limits the busy cursor to the import, so it ends before the dialog closes.
    ui::BusyCursor busy(services_.Prompt());
    const std::string folder = items::WorkFolderPath(settings_);
    ListUtils::ImportUnits(services_.Prompt(), model_,
                           {.format = items::UnitsFileFormat(model_),
                            .filePath = folders::JoinPath(folder, SelectedFile()),
                            .logPath = folders::JoinPath(folder, "ImportUnits.log"),
                            .note = *note,
                            .textEditor = settings_.TextEditorPath,
                            .launcher = services_.launcher});
    // Removes any units that the import leaves without a group.
    modUnits::DeleteUnitsWithoutGroup(Db());
  }
  accept();
}

frmExportUnits::frmExportUnits(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                               QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      ui_(std::make_unique<Ui::frmExportUnits>()) {
  ui_->setupUi(this);
  widgets::InstallNameWithSpacesFilter(prompt_, ui_->txtUnitsFile);
  connect(ui_->txtUnitsFile, &QLineEdit::textChanged, this, &frmExportUnits::txtUnitsFile_Change);
  connect(ui_->filUnitsFiles, &QListWidget::itemSelectionChanged, this, &frmExportUnits::filUnitsFiles_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this,
          [this] { widgets::RunTellingFailure(prompt_, "frmExportUnits::cmdOK_Click", [this] { cmdOK_Click(); }); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->cmdCheckMoneyUnits, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(prompt_, "frmExportUnits::cmdCheckMoneyUnits_Click",
                               [this] { items::CheckMoneyUnits(prompt_, Db(), ui_->lblMoneyUnitsStatus); });
  });
}

frmExportUnits::~frmExportUnits() = default;

void frmExportUnits::FormLoad() {
  modFormUtilities::CentreForm(this);
  ui_->txtUnitsFile->setText(QString::fromStdString(items::ExportNameOfDatabase(model_.ModelDatabasePath)));
  // setText emits textChanged only when the text differs from the box, so an empty proposal would
  // otherwise leave the button and the path line unset.
  txtUnitsFile_Change();
  FillFileList(ui_->filUnitsFiles, items::WorkFolderPath(settings_));
  items::ShowMoneyUnitsStatus(ui_->lblMoneyUnitsStatus, modUnits::CheckSingleMoneyUnits(Db()));
}

void frmExportUnits::txtUnitsFile_Change() {
  const std::string name = ui_->txtUnitsFile->text().toStdString();
  ui_->cmdOK->setEnabled(!name.empty());
  // Shows the path that OK will use, since both build it with ExportUnitsPath from the same folder
  // and name.
  ui_->lblUnitsFile->setText(
      QString::fromStdString("Export as " + items::ExportUnitsPath(items::WorkFolderPath(settings_), name) + ":"));
}

void frmExportUnits::filUnitsFiles_Click() {
  const QList<QListWidgetItem*> selected = ui_->filUnitsFiles->selectedItems();
  // Setting the name runs txtUnitsFile_Change through textChanged. A cleared selection keeps the
  // typed name.
  if (!selected.isEmpty())
    ui_->txtUnitsFile->setText(
        QString::fromStdString(folders::GetFileBaseNameToFirstDot(selected.front()->text().toStdString())));
}

void frmExportUnits::cmdOK_Click() {
  const std::string path = items::ExportUnitsPath(items::WorkFolderPath(settings_), ui_->txtUnitsFile->text().toStdString());
  // A refused path, such as one of the files in use, ends the command before the steps below
  // change the database.
  if (database::RefusedOverwrite(prompt_, path, database::FilesInUse(&model_))) return;
  // Units without a group are deleted before the money check, so it judges the units that remain
  // for the export. They stay deleted if the user then gives up the export.
  modUnits::DeleteUnitsWithoutGroup(Db());
  const std::optional<std::string> note =
      MoneyRuleNote(prompt_, Db(), "Export Units Settings", items::kExportMoneyNote);
  if (!note) {
    reject();
    return;
  }
  // Asked only when the file exists. Any answer but Yes leaves the dialog open, so another name
  // can be typed.
  if (folders::FileExists(path) &&
      prompt_.Say("The file '" + path + "' already exists. Do you wish to overwrite it?", ui::Buttons::YesNo,
                  ui::Icon::Question, "Overwrite Existing File?") != ui::Answer::Yes)
    return;
  {
    ui::BusyCursor busy(prompt_);
    ListUtils::ExportUnits(prompt_, model_, items::UnitsFileFormat(model_), path, *note);
  }
  accept();
}
