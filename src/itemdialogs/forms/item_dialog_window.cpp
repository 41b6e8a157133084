#include "itemdialogs/forms/item_dialog_window.h"

#include "widgets/form_placement.h"

namespace processes {

bool ItemDialogWindow::FirstActivation() {
  if (activated_) return false;
  activated_ = true;
  return true;
}

void ItemDialogWindow::SetFocusOnFirst(std::initializer_list<QWidget*> boxes, QWidget* cmdCancel, QWidget* cmdOK) {
  QWidget* candidate = cmdCancel->isVisibleTo(this) ? cmdCancel : cmdOK;
  for (QWidget* box : boxes)
    if (box->isEnabled()) {
      candidate = box;
      break;
    }
  if (candidate->isEnabled() && candidate->isVisibleTo(this)) candidate->setFocus();
}

void ItemDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ItemDialogWindow::done(int result) {
  if (result != QDialog::Accepted) Cancelled();
  modFormUtilities::SaveFormPosition(this);
  activated_ = false;
  QDialog::done(result);
}

}  // namespace processes
