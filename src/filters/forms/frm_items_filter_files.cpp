/*
 * Exports the process items filters of a model database to a ".fil" file in the work folder, and
 * imports them from one. The constructors only build and connect the controls; FormLoad sets the
 * texts, lists the folder's files and brings the OK button into its first state, so it has to run
 * before a dialog is shown. From then on a change of the name or the list selection refreshes the
 * path line and the OK button. cmdOK_Click does the work and accepts the dialog only when it was
 * not refused or cancelled; otherwise the dialog stays open for another try.
 */
#include "filters/forms/frm_items_filter_files.h"

#include <QListWidget>

#include "database/overwrite_refusal.h"
#include "exchange/forms/export_dialog_parts.h"
#include "exchange/scenario_file_dialogs.h"
#include "filters/file/items_filter_file.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "scenarios/base_model_password.h"
#include "ui_frmExpTechItemsFilters.h"
#include "ui_frmImpTechItemsFilters.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"
#include "widgets/qt_text.h"

namespace {

// Takes the place of "Technology" or "Tech" in the designed texts, and goes into the messages.
constexpr const char* kKind = "Process";
constexpr const char* kExtension = ".fil";
constexpr const char* kImportLog = "ImportTechnologyItemsFilters.log";

using widgets::Q;

// Picks the text to change by the control's type: a label's or button's text, and for anything
// else the window title. Each occurrence is replaced, and case matters. "Tech" would also match
// the start of "Technology" and leave "Processnology", so a caller has to pass the whole word its
// control shows.
void ReplaceInText(QWidget* control, const char* from) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(label->text().replace(from, kKind));
  else if (auto* box = qobject_cast<QAbstractButton*>(control)) box->setText(box->text().replace(from, kKind));
  else control->setWindowTitle(control->windowTitle().replace(from, kKind));
}

// The name offered in the box, as the file is written: in lower case, without folder and extension.
std::string FileName(const std::string& path) { return dao::FoldedKey(folders::GetFileBaseNameToFirstDot(path)); }

// The import given up before it began; the dialog stays open.
void SayImportCancelled(ui::Prompt& prompt) {
  // Used both when the user declines the deletion and when the deletion itself fails.
  prompt.Say(std::string("Import ") + kKind + " Items Filters cancelled.", ui::Buttons::OK, ui::Icon::Information,
             "Import Cancelled");
}

}  // namespace

// Model and settings are held by reference, so both have to outlive the dialog.
frmExpTechItemsFilters::frmExpTechItemsFilters(ui::Prompt& prompt, database::OpenModel& model,
                                               const core::Settings& settings, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      ui_(std::make_unique<Ui::frmExpTechItemsFilters>()) {
  ui_->setupUi(this);
  widgets::InstallNameWithSpacesFilter(prompt_, ui_->txtTechFilterFile);
  modFormUtilities::PutCaretAtEndOnFocus(*ui_->txtTechFilterFile);
  // textChanged also fires for setText, so a name picked in the list refreshes the path line just
  // as a typed one does.
  connect(ui_->txtTechFilterFile, &QLineEdit::textChanged, this, &frmExpTechItemsFilters::ShowExportAsPath);
  connect(ui_->filTechFilterFiles, &QListWidget::itemSelectionChanged, this,
          &frmExpTechItemsFilters::filTechFilterFiles_Click);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmExpTechItemsFilters::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmExpTechItemsFilters::~frmExpTechItemsFilters() = default;

void frmExpTechItemsFilters::FormLoad() {
  ReplaceInText(this, "Technology");
  ReplaceInText(ui_->lblExportUnits, "Technology");
  modFormUtilities::CentreForm(this);
  ui_->txtTechFilterFile->setText(Q(FileName(model_.ModelDatabasePath)));
  // Setting the text signals a change only if it differs from what the box held. With an empty
  // name nothing would fire, and the OK button would keep its designed state; hence the direct
  // call.
  ShowExportAsPath();
  exchange::ListWorkFiles(*ui_->filTechFilterFiles, exchange::WorkFolderPath(settings_), kExtension);
}

// An empty name disables OK, so cmdOK_Click is not reached from the button without a name.
void frmExpTechItemsFilters::ShowExportAsPath() {
  const std::string name = ui_->txtTechFilterFile->text().toStdString();
  ui_->cmdOK->setEnabled(!name.empty());
  ui_->lblTechFilterFile->setText(Q(exchange::ExportAsLine(exchange::WorkFolderPath(settings_), name, kExtension)));
}

// Copies the picked file's name into the box, which in turn runs ShowExportAsPath. When the
// selection is cleared the name stays, so a typed name is not lost.
void frmExpTechItemsFilters::filTechFilterFiles_Click() {
  const QList<QListWidgetItem*> selected = ui_->filTechFilterFiles->selectedItems();
  if (!selected.isEmpty())
    ui_->txtTechFilterFile->setText(Q(FileName(selected.front()->text().toStdString())));
}

void frmExpTechItemsFilters::cmdOK_Click() {
  const std::string path = exchange::ExportFilePath(exchange::WorkFolderPath(settings_),
                                                    ui_->txtTechFilterFile->text().toStdString(), kExtension);
  // Asked before anything is written, with the files the open model uses. A refusal returns
  // without accepting, so the user can choose another name.
  if (database::RefusedOverwrite(prompt_, path, database::FilesInUse(&model_))) return;
  {
    // The block ends the busy cursor before the dialog closes.
    ui::BusyCursor busy(prompt_);
    modItemsFilterManagement::ExportTechFilters(prompt_, database::DatabaseOf(model_), path);
  }
  accept();
}

// Services, model, settings and selection are all held by reference and have to outlive the
// dialog.
frmImpTechItemsFilters::frmImpTechItemsFilters(const services::Services& services, database::OpenModel& model,
                                               const core::Settings& settings, const scenarios::Selection& selection,
                                               QWidget* parent)
    : QDialog(parent),
      services_(services),
      model_(model),
      settings_(settings),
      selection_(selection),
      ui_(std::make_unique<Ui::frmImpTechItemsFilters>()) {
  ui_->setupUi(this);
  connect(ui_->filTechFilterFiles, &QListWidget::itemSelectionChanged, this,
          &frmImpTechItemsFilters::filTechFilterFiles_Click);
  // A failure, such as a BASE password that cannot be read, is told and leaves the dialog open.
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] {
    widgets::RunTellingFailure(services_.Prompt(), "frmImpTechItemsFilters::cmdOK_Click", [this] { cmdOK_Click(); });
  });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmImpTechItemsFilters::~frmImpTechItemsFilters() = default;

void frmImpTechItemsFilters::FormLoad() {
  ReplaceInText(this, "Technology");
  ReplaceInText(ui_->lblImportTechFilters, "Technology");
  // This check box is designed with the short form, so it needs its own search word.
  ReplaceInText(ui_->chkDeleteAllTechFilters, "Tech");
  modFormUtilities::CentreForm(this);
  exchange::ListWorkFiles(*ui_->filTechFilterFiles, exchange::WorkFolderPath(settings_), kExtension);
  // Filling the list need not signal a selection, so the path line and the OK button are set here
  // for the opening state.
  filTechFilterFiles_Click();
}

// Gives the row's text unchanged, or an empty string when no row is selected. cmdOK_Click joins it
// to the work folder as it is.
std::string frmImpTechItemsFilters::SelectedFile() const {
  const QList<QListWidgetItem*> selected = ui_->filTechFilterFiles->selectedItems();
  return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
}

// Keeps OK disabled while no file is selected; cmdOK_Click relies on this, as it does not test for
// an empty name itself.
void frmImpTechItemsFilters::filTechFilterFiles_Click() {
  const std::string file = SelectedFile();
  ui_->cmdOK->setEnabled(!file.empty());
  ui_->lblTechFiltersFile->setText(Q(exchange::ImportFromLine(exchange::WorkFolderPath(settings_), file)));
}

void frmImpTechItemsFilters::cmdOK_Click() {
  ui::Prompt& prompt = services_.Prompt();
  // Permission comes first, so a user who may not change BASE is never asked about deleting
  // filters and nothing has been touched yet.
  if (!ListUtils::MayChangeBase(services_.ScenarioDialogs(), database::DatabaseOf(model_), selection_)) {
    prompt.Beep();
    prompt.Say(std::string("Importing ") + kKind + " Items Filters is not permitted if you do not know the password.",
               ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  const bool deleteAll = ui_->chkDeleteAllTechFilters->isChecked();
  const std::string kind = kKind;
  // The question is put only when the box is ticked, since && stops at a false deleteAll. An
  // answer other than OK gives up the whole import, not just the deletion.
  if (deleteAll && prompt.Say("If you delete All " + kind + " Items Filters in the database before Import, " +
                                  "you will damage Rule-based Constraints that rely on " + kind + " Items Filters!" +
                                  "\r\n\r\nAre you sure that you wish to wish to delete All " + kind + " Items Filters?",
                              ui::Buttons::OKCancel, ui::Icon::Exclamation,
                              "Confirm Deletion of All " + kind + " Items Filters", 2) != ui::Answer::OK)
    return SayImportCancelled(prompt);
  modItemsFilterManagement::ImportOutcome outcome;
  {
    // The busy cursor lasts for this block only, so it is gone before a cancellation message is
    // shown below.
    ui::BusyCursor busy(prompt);
    const std::string folder = exchange::WorkFolderPath(settings_);
    outcome = modItemsFilterManagement::ImportTechFilters(
        prompt, services_.Launcher(), model_, core::IsTimesFamily(settings_.Family),
        folders::JoinPath(folder, SelectedFile()),
        folders::JoinPath(folder, kImportLog), settings_.TextEditorPath, deleteAll);
  }
  // DeletionFailed is the one outcome that leaves the dialog open; with the others it closes.
  if (outcome == modItemsFilterManagement::ImportOutcome::DeletionFailed) return SayImportCancelled(prompt);
  accept();
}
