#pragma once
// Shows a process's units (ProcessUnits) in an item dialog's controls and hands the user's picks,
// typing and "Change Units" to the model: the activity and capacity combos with their labels, the
// capacity-value box with its label, and the button. Leaving the value box with a text that is no
// number is refused unless the focus goes to the dialog's Cancel.

#include <QObject>

#include "itemdialogs/process_units.h"
#include "platform/dao/database.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace processes {

struct UnitControls {
  QLabel* activityLabel;
  QComboBox* activity;
  QLabel* capacityLabel;
  QComboBox* capacity;
  QLabel* valueLabel;
  QLineEdit* value;
  QPushButton* changeUnits;
  QPushButton* cancel;
};

// The unit controls of a dialog's form, which names them alike in the process and trade-process
// dialogs.
template <typename Form>
UnitControls UnitControlsOf(Form& form) {
  return {form.lblTechActUnits, form.cboTechActUnits, form.lblTechCapUnits, form.cboTechCapUnits,
          form.lblCapUnitValue, form.txtCapUnitValue, form.cmdChangeUnits,  form.cmdCancel};
}

class ProcessUnitsBinding : public QObject, public ProcessUnitsView {
 public:
  // The model shows itself in the controls from now on; declare the binding after the model.
  ProcessUnitsBinding(ProcessUnits& model, dao::Database& db, UnitControls controls);
  ~ProcessUnitsBinding() override;

  void ShowUnitCombo(const UnitComboModel& combo) override;
  void ShowCapUnitValue(const std::string& text) override;
  void ShowUnitControlsEnabled(bool activity, bool capacity, bool value) override;
  void FocusCapUnitValue() override;

 private:
  ProcessUnits& model_;
  dao::Database& db_;
  UnitControls controls_;
};

}  // namespace processes
