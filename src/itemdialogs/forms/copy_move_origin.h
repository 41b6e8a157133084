#pragma once
// The Copy and Move area of an item dialog: the options Copy From and Move From, the check box
// "copy declaration only" and the origin's scenario and item combos, kept in step with the dialog's
// model. The window is told when Copy or Move is chosen, so that its caption and instructions
// follow; what a chosen origin item fills in is the window's own.

#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace processes {

class ItemDialogModel;

struct CopyMoveControls {
  QRadioButton* optCopyFrom;
  QRadioButton* optMoveFrom;
  QCheckBox* chkCopyDeclarationOnly;
  QComboBox* cboOriginScenario;
  QComboBox* cboOriginName;
};

// The Copy and Move controls of a dialog's form, which names them alike in every item dialog.
template <typename Form>
CopyMoveControls CopyMoveControlsOf(Form& form) {
  return {form.optCopyFrom, form.optMoveFrom, form.chkCopyDeclarationOnly, form.cboOriginScenario, form.cboOriginName};
}

class CopyMoveOrigin : public QObject {
  Q_OBJECT

 public:
  // Handles the clicks of the options and the check box from now on; `modeChanged` runs after Copy
  // or Move is chosen. The dialog keeps it as a member declared after its model.
  CopyMoveOrigin(ItemDialogModel& dialog, ui::Prompt& prompt, const database::OpenModel& model,
                 CopyMoveControls controls, std::function<void()> modeChanged);

  void optCopyFrom_Click();
  void optMoveFrom_Click();
  void chkCopyDeclarationOnly_Click();
  // The origin scenario chosen: the model takes it and the item combo lists its origin items, with
  // the model's item in its region chosen where listed. False, the list emptied, without a scenario.
  bool ListOriginItems();

 private:
  ItemDialogModel& dialog_;
  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  CopyMoveControls controls_;
  std::function<void()> modeChanged_;
};

}  // namespace processes
