#pragma once
// frmOperatorParam, the window of the operator-parameter dialog over its model
// library::OperatorParamForm: it loads the model each time it is shown, shows the model's lists and
// boxes, hands the user's changes back, and closes on a successful OK, on Cancel, Esc or the close
// box (these three leave Cancel set).

#include <QDialog>

#include <functional>
#include <memory>

#include "library/operator_param_form.h"
#include "scenarios/selection/selection.h"

namespace Ui {
class frmOperatorParam;
}
namespace selector {
class DataPage;
}

class frmOperatorParam : public QDialog {
 public:
  // "Named Filter..." opens the items filter manager of `filterDialogs`; `refreshTechnologyTab`
  // runs after it.
  frmOperatorParam(library::OperatorParamForm& form, filters::FilterDialogs& filterDialogs,
                   std::function<void()> refreshTechnologyTab = {}, QWidget* parent = nullptr);
  ~frmOperatorParam() override;

  Ui::frmOperatorParam& Controls() { return *ui_; }
  void cmdOK_Click();
  void cmdEditNamedFilter_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The model's lists and boxes into the controls.
  void ShowModel();
  void FillFilterList();
  // The controls' texts and choices into the model.
  void ReadControls();
  void txtDescription_Change();
  void SetFocusOnModelChoice();

  library::OperatorParamForm& form_;
  filters::FilterDialogs& filterDialogs_;
  std::function<void()> refreshTechnologyTab_;
  std::unique_ptr<Ui::frmOperatorParam> ui_;
  bool showing_ = false;  // while the model is shown, the controls' change events are not the user's
};

namespace library {

// Shows frmOperatorParam modally over the active window for the properties, on the model in the
// data page's mode `dataMode`, speaking through `prompt`; false when cancelled. `selection` is the
// one the items filter manager of `filterDialogs` renames filters in. `refreshTechnologyTab` runs
// after that manager (a tool without data tabs passes none).
bool ShowOperatorParamDialog(ui::Prompt& prompt, filters::FilterDialogs& filterDialogs,
                             const database::OpenModel& model, scenarios::Selection& selection, int dataMode,
                             modOperatorParameter::OperatorParamProperties& properties,
                             std::function<void()> refreshTechnologyTab);

// After the items filter manager: the data page's Technology tab's group list, when it lists the
// named filters, filled again with the selection's named filter selected (the first when it is
// gone), which then becomes the one shown; a list of sets is left alone.
void RefreshTechnologyTabNamedFilters(selector::DataPage& page, int itemNameWidth, scenarios::Selection& selection);

}  // namespace library
