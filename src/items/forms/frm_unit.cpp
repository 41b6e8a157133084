/*
 * Edits one unit in a dialog: Prepare loads the texts and the two check boxes, and OK packs them
 * into a UnitEdit for SaveUnit. Prepare must run before the dialog is shown, because it also
 * records the group and whether the unit is new, which the save depends on. The dialog closes as
 * accepted only when the save succeeds.
 */
#include "items/forms/frm_unit.h"

#include "core/error_text.h"
#include "items/units_catalogue.h"
#include "ui_frmUnit.h"
#include "widgets/form_placement.h"

namespace {

void Apply(QCheckBox* box, const items::ApplyCheck& check) {
  box->setChecked(check.checked);
  box->setEnabled(check.enabled);
}

// The enabled state is read along with the check mark, so the save receives both, just as Apply
// set them.
items::ApplyCheck Read(const QCheckBox* box) { return {box->isChecked(), box->isEnabled()}; }

}  // namespace

frmUnit::frmUnit(ui::Prompt& prompt, dao::Database& db, QWidget* parent)
    : QDialog(parent), prompt_(prompt), db_(db), ui_(std::make_unique<Ui::frmUnit>()) {
  ui_->setupUi(this);
  // Text set by the program raises textChanged too, so loading an existing unit in Prepare also
  // updates OK.
  connect(ui_->txtID, &QLineEdit::textChanged, this, &frmUnit::EnableOK);
  connect(ui_->txtDescription, &QLineEdit::textChanged, this, &frmUnit::EnableOK);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmUnit::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmUnit::cmdCancel_Click);
}

frmUnit::~frmUnit() = default;

void frmUnit::Prepare(const std::string& group, const std::string& unitId) {
  dao::Database& db = db_;
  modFormUtilities::CentreForm(this, parentWidget());
  cancel_ = true;
  ui_->chkComm->setText(QString::fromStdString(items::UnitComponentDescription(db, "COMM")));
  ui_->chkActivity->setText(QString::fromStdString(items::UnitComponentDescription(db, "TACT")));
  group_ = group;
  ui_->lblApply->setText(QString::fromStdString("This unit will apply to the group of units called " +
                                                items::UnitComponentDescription(db, group) +
                                                ". Also apply to the group of units called..."));
  // An empty ID means a new unit. The ID is kept apart from the box because the user may retype
  // it: opened as PJ and changed to TJ, the edit carries PJ as the old ID and TJ as the new one.
  editing_ = !unitId.empty();
  oldId_ = unitId;
  if (editing_) {
    try {
      // When no description is found, both text boxes stay as they are and no warning is shown.
      if (const auto description = items::LoadUnitDescription(db, unitId)) {
        ui_->txtID->setText(QString::fromStdString(unitId));
        ui_->txtDescription->setText(QString::fromStdString(*description));
      }
    } catch (const std::exception& error) {
      const core::ErrorInfo info = core::ErrorOf(error);
      core::ShowWarning(prompt_, std::to_string(info.number) + " " + info.description);
    }
  }
  // This has its own try block so that a failure to load the description doesn't keep the check
  // boxes from being set.
  try {
    const items::ApplyChecks checks = items::SetApplyChecks(db, group, unitId);
    Apply(ui_->chkComm, checks.comm);
    Apply(ui_->chkActivity, checks.activity);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, "Sub Group Settings Failed:" + std::to_string(info.number) + " " + info.description);
  }
}

void frmUnit::ShowUnitDialog(const std::string& group, const std::string& unitId) {
  Prepare(group, unitId);
  exec();
}

void frmUnit::EnableOK() {
  ui_->cmdOK->setEnabled(!ui_->txtID->text().isEmpty() && !ui_->txtDescription->text().isEmpty());
}

void frmUnit::cmdOK_Click() {
  // The flag is cleared before the save is known to succeed. After a failed save the dialog stays
  // open, and leaving it by reject sets the flag again.
  cancel_ = false;
  const items::UnitEdit unit{editing_,
                             oldId_,
                             ui_->txtID->text().toStdString(),
                             ui_->txtDescription->text().toStdString(),
                             group_,
                             {Read(ui_->chkComm), Read(ui_->chkActivity)}};
  if (items::SaveUnit(prompt_, db_, unit)) {
    accept();
  } else {
    ui_->txtID->setFocus();
  }
}

// Goes through the override below, so the button and Esc leave the same state.
void frmUnit::cmdCancel_Click() { reject(); }

void frmUnit::reject() {
  cancel_ = true;
  QDialog::reject();
}
