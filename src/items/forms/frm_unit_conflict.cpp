/*
 * Lets the user settle a technology's new activity and capacity units and edit its capacity
 * factor. BeforeShow must run before the dialog is executed: it resets the choice and fills the
 * boxes. Each combo change then updates choice_, and each edit of the factor its text copy, until
 * OK checks the factor and writes the units. The cancel flag starts as true and only a completed
 * OK clears it, so the caller can rely on it afterwards.
 */
#include "items/forms/frm_unit_conflict.h"

#include "core/text_helpers.h"
#include "items/forms/factor_box.h"
#include "items/forms/unit_combo.h"
#include "scenarios/selection/selection.h"
#include "ui_frmUnitConflict.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

frmUnitConflict::frmUnitConflict(ui::Prompt& prompt, dao::Database& db, const scenarios::Selection& selection,
                                 const core::FamilyConstants& family, QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      db_(db),
      selection_(selection),
      family_(family),
      ui_(std::make_unique<Ui::frmUnitConflict>()) {
  ui_->setupUi(this);
  factor_ = new items::FactorBox(prompt_, ui_->txtCapUnitValue, ui_->cmdCancel, family_.CapacityParameterCaption);
  for (QLineEdit* box : {ui_->txtCurrentActivity, ui_->txtCurrentCapacity, ui_->txtCurrentCapUnit})
    widgets::InstallKeyFilter(prompt_, box, [](ui::Prompt&, int& keyCode) { keyCode = 0; });
  connect(ui_->cboTechActUnits, &QComboBox::currentIndexChanged, this, &frmUnitConflict::cboTechActUnits_Click);
  connect(ui_->cboTechCapUnits, &QComboBox::currentIndexChanged, this, &frmUnitConflict::cboTechCapUnits_Click);
  // Keeps the raw text, so a half-typed factor is held here too; the check comes at OK.
  connect(ui_->txtCapUnitValue, &QLineEdit::textChanged, this, [this](const QString& text) {
    capUnitValue_ = text.toStdString();
    ui_->cmdOK->setEnabled(true);
  });
  connect(ui_->cmdOK, &QPushButton::clicked, this,
          [this] { widgets::RunTellingFailure(prompt_, "frmUnitConflict::cmdOK_Click", [this] { cmdOK_Click(); }); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmUnitConflict::reject);
}

frmUnitConflict::~frmUnitConflict() = default;

void frmUnitConflict::BeforeShow(const core::UnitConflictRequest& request) {
  dao::Database& db = db_;
  modFormUtilities::CentreForm(this);
  cancel_ = true;
  const std::string technologyUnit = items::UnitDescriptionOf(db, request.technologyUnit);
  const std::string matchedUnit = items::UnitDescriptionOf(db, request.matchedUnit);
  // Replacing the whole struct also empties the selected units of an earlier call; the two combo
  // handlers called below fill them again.
  choice_ = {.technology = request.technology,
             .region = request.region,
             .currentActivity = technologyUnit,
             .currentCapacity = items::CapacityUnitDescription(db, request.technology, request.region)};
  const items::UnitConflictTexts texts =
      items::UnitConflictDialogTexts(request.technology, request.region, technologyUnit, request.matchedItem,
                                     matchedUnit, family_.CapacityParameterCaption);
  ui_->lblMessage->setText(QString::fromStdString(texts.message));
  ui_->fraNewUnits->setTitle(QString::fromStdString(texts.frameCaption));
  ui_->txtCurrentActivity->setText(QString::fromStdString(technologyUnit));
  ui_->txtCurrentCapacity->setText(QString::fromStdString(choice_.currentCapacity));

  const std::vector<std::string> activityUnits = items::GroupUnitDescriptions(db, "TACT");
  items::FillUnitCombo(ui_->cboTechActUnits, activityUnits, items::LastEntryEqual(activityUnits, matchedUnit));
  // Called directly because Qt emits currentIndexChanged only when the index changes; without the
  // call the preselected unit could stay out of choice_.
  cboTechActUnits_Click();
  const std::vector<std::string> capacityUnits = items::GroupUnitDescriptions(db, "TCAP");
  int capacity = items::LastEntryEqual(capacityUnits, choice_.currentCapacity);
  // A capacity unit whose text contains the matched activity unit goes before the current one.
  // With the current unit at entry 0 and a containing one at entry 2, entry 2 is preselected; a
  // negative result keeps entry 0.
  if (const int containing = items::FirstEntryContaining(capacityUnits, matchedUnit); containing >= 0)
    capacity = containing;
  items::FillUnitCombo(ui_->cboTechCapUnits, capacityUnits, capacity);
  cboTechCapUnits_Click();

  iniCapUnitValue_ =
      items::CapacityFactorText(db, request.technology, request.region, family_.CapacityParameter,
                                selection_.EditScenarioName());
  ui_->txtCapUnitValue->setText(QString::fromStdString(iniCapUnitValue_));
  ui_->txtCurrentCapUnit->setText(QString::fromStdString(iniCapUnitValue_));
  // Set directly as well, since textChanged stays silent when the box already holds this text.
  capUnitValue_ = iniCapUnitValue_;
}

void frmUnitConflict::TakeComboChoice(const QComboBox* combo, std::string& description, std::string& unitId) {
  description = modUtilities::TrimBlanks(combo->currentText().toStdString());
  // A blank description has no unit to look up and gives an empty ID.
  unitId = description.empty() ? "" : items::UnitIDOfDescription(db_, description);
  ui_->cmdOK->setEnabled(true);
}

void frmUnitConflict::cboTechActUnits_Click() {
  TakeComboChoice(ui_->cboTechActUnits, choice_.selectedActivity, choice_.selectedActivityId);
}

void frmUnitConflict::cboTechCapUnits_Click() {
  TakeComboChoice(ui_->cboTechCapUnits, choice_.selectedCapacity, choice_.selectedCapacityId);
}

// A factor that fails its check leaves the dialog open with nothing written. The write comes
// before the flag and accept, so if it throws, the dialog still counts as cancelled.
void frmUnitConflict::cmdOK_Click() {
  if (!factor_->Check()) return;
  items::WriteUnitConflictChoice(db_, choice_);
  cancel_ = false;
  accept();
}

// Qt also comes here for Escape and the window's close button, so those ways out report a cancel
// too.
void frmUnitConflict::reject() {
  cancel_ = true;
  QDialog::reject();
}
