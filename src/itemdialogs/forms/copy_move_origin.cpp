/*
 * Carries clicks on the copy and move controls into the dialog's model. Both option handlers set
 * the mode, adjust the check box, pass its state on and only then run the callback, which
 * therefore finds the model up to date. The origin items are listed separately, on a call to
 * ListOriginItems.
 */
#include "itemdialogs/forms/copy_move_origin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "database/open_model.h"
#include "itemdialogs/forms/origin_name_combo.h"
#include "itemdialogs/item_dialog_model.h"
#include "scenarios/forms/scenario_combo.h"

namespace processes {

CopyMoveOrigin::CopyMoveOrigin(ItemDialogModel& dialog, ui::Prompt& prompt, const database::OpenModel& model,
                               CopyMoveControls controls, std::function<void()> modeChanged)
    : dialog_(dialog),
      prompt_(prompt),
      model_(model),
      controls_(controls),
      modeChanged_(std::move(modeChanged)) {
  connect(controls_.optCopyFrom, &QRadioButton::clicked, this, &CopyMoveOrigin::optCopyFrom_Click);
  connect(controls_.optMoveFrom, &QRadioButton::clicked, this, &CopyMoveOrigin::optMoveFrom_Click);
  connect(controls_.chkCopyDeclarationOnly, &QCheckBox::clicked, this, &CopyMoveOrigin::chkCopyDeclarationOnly_Click);
}

void CopyMoveOrigin::optCopyFrom_Click() {
  dialog_.SetCopyOrMove(false);
  controls_.chkCopyDeclarationOnly->setEnabled(true);
  // Enabling the box emits no clicked signal, so its state is handed to the model here.
  chkCopyDeclarationOnly_Click();
  modeChanged_();
}

void CopyMoveOrigin::optMoveFrom_Click() {
  dialog_.SetCopyOrMove(true);
  // setChecked emits no clicked signal either; the handler call below is what clears the flag in
  // the model.
  controls_.chkCopyDeclarationOnly->setChecked(false);
  controls_.chkCopyDeclarationOnly->setEnabled(false);
  chkCopyDeclarationOnly_Click();
  modeChanged_();
}

void CopyMoveOrigin::chkCopyDeclarationOnly_Click() {
  dialog_.m_bCopyDeclarationOnly = controls_.chkCopyDeclarationOnly->isChecked();
}

bool CopyMoveOrigin::ListOriginItems() {
  const std::string scenario = ListUtils::SelectedScenarioName(controls_.cboOriginScenario);
  // Set before the test, so that an empty choice reaches the model as well.
  dialog_.SetOldScenario(scenario);
  if (scenario.empty()) {
    controls_.cboOriginName->clear();
    return false;
  }
  PopulateOriginNameCombo(prompt_, controls_.cboOriginName, model_, dialog_.Component(), scenario, dialog_.OldItem(),
                          dialog_.OldRegion(), model_.gcolSelectedRegions.Items(), dialog_.OriginGroupFlags());
  return true;
}

}  // namespace processes
