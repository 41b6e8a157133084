#pragma once
// What the OK chain of the process dialog and of the general item dialog reads from their windows
// and puts back: the name, description, region and comment boxes, the tab strip, and the controls
// a refusing step gives the focus.

#include <string>

#include "itemdialogs/item_dialog_view.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace processes {

struct ItemViewControls {
  QLineEdit* txtName;
  QLineEdit* txtDescription;
  QComboBox* cboRegion;
  QPlainTextEdit* txtComment;
  QTabWidget* SSTab1;
  QWidget* tvSets;
  QWidget* cboTechActUnits;
  QWidget* cboTechCapUnits;
  QWidget* txtCapUnitValue;
};

// The controls of a dialog's form, which names them alike in the process and general item dialogs.
template <typename Form>
ItemViewControls ItemViewControlsOf(Form& form) {
  return {form.txtName, form.txtDescription,    form.cboRegion,       form.txtComment,     form.SSTab1,
          form.tvSets,  form.cboTechActUnits, form.cboTechCapUnits, form.txtCapUnitValue};
}

class ItemBoxesView final : public ItemDialogView {
 public:
  // The controls of `window`, which decides whether a control shows.
  ItemBoxesView(const QWidget& window, const ItemViewControls& controls) : window_(window), controls_(controls) {}

  std::string NameText() const override;
  void SetNameText(const std::string& text) override;
  std::string DescriptionText() const override;
  void SetDescriptionText(const std::string& text) override;
  std::string RegionText() const override;
  std::string CommentText() const override;
  void ShowTab(int index) override;
  void FocusControl(OkControl control) override;

 private:
  const QWidget& window_;
  ItemViewControls controls_;
};

}  // namespace processes
