/*
 * Drives the window that copies one region's data between the open database and an external one,
 * in either direction. Setup fixes the direction and fills the box with the open database's
 * regions; the other box is filled when the external path has passed its check. OK passes path,
 * source and target to RunTransfer, with a callback that creates the region when an import names a
 * new one. Three flags steer this: importMode_ picks the boxes, pathChanged_ tells whether the
 * path needs checking, and transferring_ blocks a second start.
 */
#include "regions/forms/frm_imp_exp_data_from_zorvel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>

#include <functional>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "regions/forms/frm_edit_region.h"
#include "regions/forms/regions_combo_box.h"
#include "regions/region_transfer_dialog.h"
#include "ui_frmImpExpDataFromZorvel.h"
#include "widgets/key_filters.h"
#include "widgets/label_progress.h"

namespace {

std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }

// The entries keep the box's order, so a position found in this list can be used directly as a
// combo index.
std::vector<std::string> Entries(const QComboBox* box) {
  std::vector<std::string> entries;
  for (int i = 0; i < box->count(); ++i) entries.push_back(box->itemText(i).toStdString());
  return entries;
}

// Leaving a control for another window (a message box, a popup, another program) is no leaving.
bool LeavesWithinWindow(QEvent* event) {
  // The type is tested first, as the cast below is valid for focus events alone.
  if (event->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

frmImpExpDataFromZorvel::frmImpExpDataFromZorvel(ui::Prompt& prompt, database::OpenModel& model,
                                                 const core::Settings& settings, regions::LibraryMapCopies mapCopies,
                                                 QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      settings_(settings),
      mapCopies_(std::move(mapCopies)),
      ui_(std::make_unique<Ui::frmImpExpDataFromZorvel>()) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  ui_->Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
  // The import's target may be typed as the name of a new region, so its keys are filtered.
  widgets::InstallIdentifierFilter(prompt_, ui_->cboIntoForImport, false);
  ui_->txtExternalDB->installEventFilter(this);
  ui_->cboFromRegion->installEventFilter(this);
  // textChanged is also sent when the program sets the text, so the flag rises then too; Setup and
  // txtExternalDB_Validate put it back afterwards.
  connect(ui_->txtExternalDB, &QLineEdit::textChanged, this, [this] {
    pathChanged_ = true;
    EnableOKButton();
  });
  for (QComboBox* box : {ui_->cboFromRegion, ui_->cboIntoForImport, ui_->cboIntoForExport})
    connect(box, &QComboBox::currentTextChanged, this, [this] { EnableOKButton(); });
  connect(ui_->cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

frmImpExpDataFromZorvel::~frmImpExpDataFromZorvel() = default;

// The target box holds the open database's regions in an import and the external database's
// regions in an export.
QComboBox* frmImpExpDataFromZorvel::TargetBox() const {
  return importMode_ ? ui_->cboIntoForImport : ui_->cboIntoForExport;
}

// The box whose entries come from the external file: the source in an import, the target in an
// export. In an export it is therefore the same box as TargetBox().
QComboBox* frmImpExpDataFromZorvel::ExternalRegionsBox() const {
  return importMode_ ? ui_->cboFromRegion : ui_->cboIntoForExport;
}

void frmImpExpDataFromZorvel::Setup(bool blnImportMode) {
  importMode_ = blnImportMode;
  const QString word = QString::fromStdString(regions::TransferModeWord(importMode_));
  if (importMode_) {
    setWindowTitle("Import Model Data from ZORVEL Database");
    ui_->lblHeading->setText(
        "Import Model Data from ZORVEL Database allows BASE scenario data for "
        "a single region in an external ZORVEL database to be imported into the "
        "BASE scenario of the online ZORVEL database.");
    ui_->lblExternalDB->setText("Import from ZORVEL Database");
  } else {
    setWindowTitle("Export Model Data to ZORVEL Database");
    ui_->lblHeading->setText(
        "Export Model Data to ZORVEL Database allows BASE scenario data for "
        "a single region in the online ZORVEL database to be exported into the "
        "BASE scenario of an external ZORVEL database.");
    ui_->lblExternalDB->setText("Export to ZORVEL Database");
  }
  // This fills the side that belongs to the open database. The external side has to wait for a
  // path that passes ValidateExternalDatabase.
  modMultiRegion::PopulateRegionsCombo(prompt_, importMode_ ? ui_->cboIntoForImport : ui_->cboFromRegion, model_);
  if (importMode_) ui_->cboIntoForImport->setCurrentIndex(-1);
  TargetBox()->setVisible(true);
  // The label's shortcut key must lead to the target box of the current direction.
  ui_->lblIntoRegion->setBuddy(TargetBox());
  ui_->lblFromRegion->setText(word + " from Region");
  ui_->lblIntoRegion->setText(word + " into Region");
  ui_->cmdOK->setText(word);
  // Reset last, so that the setup itself does not count as an edit of the path.
  pathChanged_ = false;
  EnableOKButton();
}

void frmImpExpDataFromZorvel::SetupAndShow(bool blnImportMode) {
  Setup(blnImportMode);
  exec();
}

void frmImpExpDataFromZorvel::EnableOKButton() {
  // Signals from the boxes can arrive while a transfer runs, and without this test one of them
  // could switch OK on again in the middle of it.
  if (transferring_) return;
  ui_->cmdOK->setEnabled(regions::EnableOKButton(Text(TargetBox()), Text(ui_->cboFromRegion),
                                                 ui_->txtExternalDB->text().toStdString()));
}

// The regions in the external box belong to the path, so an empty path must not leave them on
// offer. With a path present the list stays.
void frmImpExpDataFromZorvel::ClearExternalRegionsIfNoFile() {
  if (ui_->txtExternalDB->text().isEmpty()) {
    ExternalRegionsBox()->clear();
    ExternalRegionsBox()->setCurrentIndex(-1);
  }
  EnableOKButton();
}

bool frmImpExpDataFromZorvel::ValidateExternalDatabase(const std::string& path) {
  const regions::ExternalDatabaseCheck check =
      regions::ValidateExternalDatabase(prompt_, model_, settings_, path, importMode_);
  if (check.message) regions::ShowTransferMessage(prompt_, *check.message);
  // The old entries are replaced after a passed check alone; any other outcome leaves the box as
  // it was.
  if (check.outcome != regions::ExternalCheck::Passed) return false;
  QComboBox* box = ExternalRegionsBox();
  box->clear();
  for (const std::string& region : check.regions) box->addItem(QString::fromStdString(region));
  // Filling an empty box may select its first entry; -1 undoes that, so the user has to choose the
  // region.
  box->setCurrentIndex(-1);
  return true;
}

bool frmImpExpDataFromZorvel::txtExternalDB_Validate() {
  // Writing the trimmed path back fires textChanged, which raises pathChanged_. The value from
  // before is kept and restored, so trimming by itself does not cause a check.
  const bool changed = pathChanged_;
  const QString path = QString::fromStdString(modUtilities::TrimBlanks(ui_->txtExternalDB->text().toStdString()));
  if (path != ui_->txtExternalDB->text()) ui_->txtExternalDB->setText(path);
  pathChanged_ = changed;
  if (!pathChanged_) return true;
  bool passed = true;
  // An empty path counts as passed: there is nothing to open, and the next call clears the
  // external regions.
  if (!path.isEmpty()) passed = ValidateExternalDatabase(path.toStdString());
  ClearExternalRegionsIfNoFile();
  // Lowered after the check whatever its result, so the same text is not checked again until it
  // changes.
  pathChanged_ = false;
  return passed;
}

void frmImpExpDataFromZorvel::cmdBrowse_Click() {
  ui::FileDialog dialog;
  dialog.title = regions::TransferModeWord(importMode_) + " Database";
  dialog.filters = {"ZORVEL Databases (*.mdb)|*.mdb"};
  dialog.folder = folders::JoinPath(folders::ProgramRoot(), settings_.Family.DefaultDatabasesFolder);
  ui_->txtExternalDB->setFocus();
  std::optional<std::string> chosen;
  // A file that fails the check brings the file dialog back. Cancelling leaves the path box and
  // its text as they were, because the text is set after the loop.
  do {
    chosen = prompt_.OpenFile(dialog);
    if (!chosen) return;
  } while (!ValidateExternalDatabase(*chosen));
  ui_->txtExternalDB->setText(QString::fromStdString(*chosen));
  ClearExternalRegionsIfNoFile();
}

void frmImpExpDataFromZorvel::cboFromRegion_LostFocus() {
  const std::optional<regions::TargetPreselection> preselection =
      regions::PreselectTarget(Text(ui_->cboFromRegion), Text(TargetBox()), Entries(TargetBox()), importMode_);
  // No preselection means that the target stays as it is. Otherwise it is either the position of
  // an existing entry or a new name, which is put into the edit field because the list has no such
  // entry.
  if (!preselection) return;
  if (preselection->entry) TargetBox()->setCurrentIndex(*preselection->entry);
  else TargetBox()->setEditText(QString::fromStdString(preselection->newName));
}

void frmImpExpDataFromZorvel::SetTransferring(bool transferring) {
  transferring_ = transferring;
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->txtExternalDB, ui_->cmdBrowse, ui_->cboFromRegion,
                                                          TargetBox(), ui_->cmdOK, ui_->cmdClose})
    control->setEnabled(!transferring);
  // The loop also enables OK when a transfer ends, so its real state is worked out again from the
  // boxes. While a transfer starts, this call returns at once because transferring_ is already
  // set.
  EnableOKButton();
}

void frmImpExpDataFromZorvel::cmdOK_Click() {
  if (transferring_) return;
  const std::string path = ui_->txtExternalDB->text().toStdString();
  const std::string source = Text(ui_->cboFromRegion);
  const std::string target = Text(TargetBox());
  // A refused target ends here, before the external file is read or the controls are locked.
  if (const auto refused = regions::RefusedTarget(target, importMode_)) {
    regions::ShowTransferMessage(prompt_, *refused);
    return;
  }
  // A target the open database lacks is made by the region dialog once the transfer's checks have
  // passed, in the transaction of the transfer.
  std::function<bool()> createTarget;
  regions::ExternalRegionDetails details;
  // The callback is made just for an import whose target is not in the list. In the other cases
  // createTarget stays empty, which the code after the transfer also uses as its test.
  if (importMode_ && !regions::SelectComboEntry(Entries(TargetBox()), target)) {
    try {
      // The description and comment of the source region are read from the external file to
      // prefill the region dialog. A database error here is shown and ends the command before the
      // transfer starts.
      details = regions::DetailsForNewTarget(path, source, target);
    } catch (const dao::DbError& error) {
      regions::ShowTransferMessage(prompt_, regions::OpenFailureMessage(path, error));
      return;
    }
    // The lambda captures target and details by reference, so it may be called only while this
    // function runs. Its result tells RunTransfer whether the user completed the new region with
    // OK.
    createTarget = [&] {
      frmEditRegion newRegion(prompt_, model_, settings_.Family, this);
      newRegion.SetupAndShow(false, target, details.description, details.comment);
      return newRegion.OKPressed();
    };
  }
  const bool noCancel = false;
  widgets::LabelProgress progress(ui_->lblProgress, noCancel);
  // The controls are locked before the transfer and released right after it, ahead of the refill
  // below.
  SetTransferring(true);
  const bool transferred = regions::RunTransfer(prompt_, model_, core::IsTimesFamily(settings_.Family), importMode_,
                                                path, source, target, mapCopies_, &progress, nullptr, createTarget);
  SetTransferring(false);
  if (createTarget && transferred) {
    // The new region is missing from the list, so the box is filled again. Positions may have
    // shifted, so the target is looked up afresh before it is selected.
    modMultiRegion::PopulateRegionsCombo(prompt_, TargetBox(), model_);
    if (const std::optional<int> entry = regions::SelectComboEntry(Entries(TargetBox()), target))
      TargetBox()->setCurrentIndex(*entry);
  }
}

bool frmImpExpDataFromZorvel::eventFilter(QObject* watched, QEvent* event) {
  if (LeavesWithinWindow(event)) {
    if (watched == ui_->txtExternalDB) {
      const QWidget* next = QApplication::focusWidget();
      // Going to Browse or Close skips the check, since Browse checks the file it picks and Close
      // gives the path up. After a failed check elsewhere the focus returns to the path box.
      if (next != ui_->cmdBrowse && next != ui_->cmdClose && !txtExternalDB_Validate())
        ui_->txtExternalDB->setFocus();
    } else if (watched == ui_->cboFromRegion) {
      cboFromRegion_LostFocus();
    }
  }
  // The event is passed on in every case, so the boxes still do their own focus handling.
  return QDialog::eventFilter(watched, event);
}
