#pragma once
// The dialog that asks for the name and description a filter is saved under, or applies it as a
// temporary filter. What it decides is kept by grid::FilterSave.

#include <QDialog>
#include <memory>
#include <string>

#include "grid/filter_save.h"

namespace Ui {
class frmFilterSave;
}

class frmFilterSave : public QDialog {
  Q_OBJECT

 public:
  explicit frmFilterSave(QWidget* parent = nullptr);
  ~frmFilterSave() override;

  // Fills the dialog from `choice` (its FilterName and FilterDescription, the names of the
  // current mode's filters) and shows it modally; `choice` then holds the user's decision.
  void PopupFilterSave(grid::FilterSave& choice, bool blnCalledFromApply, bool blnSelectAllPressed,
                       const std::string& strLocalComponentPlural, const std::string& strLocalDataMode);

 private:
  void cmdSave_Click();
  void cmdApplyAsTemp_Click();
  void cmdCancel_Click();

  std::unique_ptr<Ui::frmFilterSave> ui_;
  grid::FilterSave* choice_ = nullptr;
};
