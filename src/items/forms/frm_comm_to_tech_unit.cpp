/*
 * Proposes a capacity unit and a factor for a changed commodity unit and keeps the user's answer
 * for the caller. BeforeShow must run before the dialog is shown, as it fills the controls; OK
 * then stores the unit, the factor and the cleared cancel flag together. Cancelling leaves the
 * stored unit and factor as they were, so Cancel has to be read first.
 */
#include "items/forms/frm_comm_to_tech_unit.h"

#include <utility>

#include "core/text_helpers.h"
#include "items/forms/factor_box.h"
#include "items/forms/unit_combo.h"
#include "items/unit_conflict.h"
#include "platform/dao/value.h"
#include "ui_frmCOMMtoTECHUnit.h"
#include "widgets/form_placement.h"

frmCOMMtoTECHUnit::frmCOMMtoTECHUnit(ui::Prompt& prompt, dao::Database& db, std::string capacityCaption,
                                     QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      db_(db),
      capacityCaption_(std::move(capacityCaption)),
      ui_(std::make_unique<Ui::frmCOMMtoTECHUnit>()) {
  ui_->setupUi(this);
  // Owned by the text box it watches, so the destructor has nothing to delete. It is given the
  // Cancel button so that leaving the box for Cancel raises no refusal.
  factor_ = new items::FactorBox(prompt_, ui_->txtCapUnitValue, ui_->cmdCancel, capacityCaption_);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmCOMMtoTECHUnit::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmCOMMtoTECHUnit::reject);
}

frmCOMMtoTECHUnit::~frmCOMMtoTECHUnit() = default;

void frmCOMMtoTECHUnit::BeforeShow(const std::string& item, const std::string& unitId) {
  dao::Database& db = db_;
  modFormUtilities::CentreForm(this);
  cancel_ = true;
  const std::string description = items::UnitDescriptionOf(db, unitId);
  ui_->txtNewTACTUnit->setText(QString::fromStdString(description));
  ui_->lblMessage->setText(QString::fromStdString(
      items::CommToTechMessage(item, description, capacityCaption_)));
  ui_->fraNewUnits->setTitle("Technology Units");
  const std::vector<std::string> units = items::GroupUnitDescriptions(db, "TCAP");
  items::FillUnitCombo(ui_->cboTechCapUnits, units, items::LastEntryContaining(units, description));
  ui_->txtCapUnitValue->setText("1");
}

void frmCOMMtoTECHUnit::cmdOK_Click() {
  // Enter can press OK without the focus leaving the box, so the number is checked here too. A
  // refusal returns before any result is changed.
  if (!factor_->Check()) return;
  // The combo holds descriptions, so the chosen text is looked up to get the unit's ID.
  tcapUnit_ = items::UnitIDOfDescription(db_,
                                         modUtilities::TrimBlanks(ui_->cboTechCapUnits->currentText().toStdString()));
  capUnitValue_ = dao::Value(ui_->txtCapUnitValue->text().toStdString()).ToDouble();
  cancel_ = false;
  accept();
}

// The Cancel button, Esc and the window frame all end here.
void frmCOMMtoTECHUnit::reject() {
  cancel_ = true;
  QDialog::reject();
}
