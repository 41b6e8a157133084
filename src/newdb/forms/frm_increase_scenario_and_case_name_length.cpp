/*
 * Lets the user widen the scenario and case names of the open database. Form_Load reads the
 * current length into length_ and has to run before the dialog is used, since both the offered
 * options and the comparison in cmdOK_Click rest on it. cancel_ carries the outcome to the caller:
 * it stays true through a refusal, a failed widening or an exception, and cmdOK_Click clears it
 * just before accepting.
 */
#include "newdb/forms/frm_increase_scenario_and_case_name_length.h"

#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <optional>

#include "core/error_text.h"
#include "database/name_widening.h"
#include "database/schema_queries.h"
#include "newdb/name_length_choices.h"
#include "platform/prompt/prompt.h"
#include "ui_frmIncreaseScenarioAndCaseNameLength.h"
#include "widgets/caption_width.h"
#include "widgets/form_placement.h"

frmIncreaseScenarioAndCaseNameLength::frmIncreaseScenarioAndCaseNameLength(ui::Prompt& prompt,
                                                                           database::OpenModel& model, QWidget* parent,
                                                                           std::function<void()> beforeWidening)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      ui_(std::make_unique<Ui::frmIncreaseScenarioAndCaseNameLength>()),
      beforeWidening_(std::move(beforeWidening)) {
  ui_->setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmIncreaseScenarioAndCaseNameLength::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmIncreaseScenarioAndCaseNameLength::cmdCancel_Click);
}

frmIncreaseScenarioAndCaseNameLength::~frmIncreaseScenarioAndCaseNameLength() = default;

void frmIncreaseScenarioAndCaseNameLength::Form_Load() {
  Ui::frmIncreaseScenarioAndCaseNameLength& ui = *ui_;
  cancel_ = true;
  // The scenario name column alone is measured; its length stands for the case names as well.
  length_ = basGlob::CurrentFieldSize(prompt_, database::DatabaseOf(model_), "tblScenarios", "ScenarioName");
  ui.lblHeaderMessage->setText(ui.lblHeaderMessage->text() +
                               QString::fromStdString("  (Current Maximum Length = " + std::to_string(length_) + ")"));
  const newdb::NameLengthChoices choices = newdb::NameLengthChoicesFor(length_);
  ui.lblProgress->setText(QString::fromStdString(choices.progress));
  ui.opt12->setChecked(choices.opt12Selected);
  ui.opt12->setEnabled(choices.opt12Enabled);
  ui.opt16->setChecked(choices.opt16Selected);
  ui.opt16->setEnabled(choices.opt16Enabled);
  ui.cmdOK->setEnabled(choices.okEnabled);
}

void frmIncreaseScenarioAndCaseNameLength::cmdOK_Click() {
  Ui::frmIncreaseScenarioAndCaseNameLength& ui = *ui_;
  try {
    std::optional<std::string> tag;
    for (QRadioButton* option : {ui.opt12, ui.opt16})
      if (!tag && option->isChecked()) tag = option->property("Tag").toString().toStdString();
    const int length = newdb::NewNameLength(tag, length_);
    // With a current length of 12, a new length of 16 is confirmed and carried out, while 12 skips
    // the block and closes the dialog as OK with nothing widened.
    if (length > length_) {
      if (prompt_.Say(newdb::NameLengthConfirmation(length_, length), ui::Buttons::OKCancel, ui::Icon::Exclamation,
                      newdb::kNameLengthConfirmationTitle) != ui::Answer::OK)
        return;
      // Runs only after the confirmation, so a refusal leaves the caller undisturbed. The test is
      // needed because calling an empty std::function throws.
      if (beforeWidening_) beforeWidening_();
      const auto label = [this](const std::string& text) {
        ui_->lblProgress->setText(QString::fromStdString(text));
        // The widening runs inside this click, so a plain setText would wait for the event loop to
        // paint it; repaint shows the step at once.
        ui_->lblProgress->repaint();
      };
      if (!modDatabase::IncreaseScenarioAndCaseNameLength(prompt_, database::DatabaseOf(model_), length, label, false))
        return;
    }
    cancel_ = false;
    accept();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Unexpected error in frmIncreaseScenarioAndCaseNameLength::cmdOK_Click: " +
                    std::to_string(info.number) + " " + info.description,
                ui::Buttons::OK, ui::Icon::Information);
  }
}

void frmIncreaseScenarioAndCaseNameLength::cmdCancel_Click() {
  cancel_ = true;
  reject();
}

void frmIncreaseScenarioAndCaseNameLength::showEvent(QShowEvent* event) {
  // Only the first show sets width and position; a later one leaves the dialog where the user
  // moved it.
  if (!placed_) {
    placed_ = true;
    widgets::WidenToCaption(*this);
    modFormUtilities::RestoreFormPosition(this);
  }
  QDialog::showEvent(event);
}

// accept and reject both end here, as do Escape and the title bar's close button, so one call
// saves the position for them, before the dialog is hidden.
void frmIncreaseScenarioAndCaseNameLength::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
