/*
 * Supplies the shared start and end of a dialog's showing, with helpers that prepare its boxes. A
 * showing leads through showEvent to Form_Activate, where a derived window can ask FirstActivation
 * whether its opening steps are due. Closing leads through done, which reports a cancel to the
 * model, saves the position and clears the flag for the next showing.
 */
#include "itemdialogs/forms/item_dialog_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

#include "database/open_model.h"
#include "widgets/caption_width.h"
#include "widgets/form_placement.h"
#include "widgets/key_filters.h"

namespace processes {

void GuardItemBoxes(ui::Prompt& prompt, const ItemBoxes& boxes) {
  widgets::InstallNoQuotesFilter(prompt, boxes.txtDescription);
  widgets::InstallNumberFilter(prompt, boxes.txtCapUnitValue);
  modFormUtilities::PutCaretAtEndOnFocus(*boxes.txtName);
  modFormUtilities::PutCaretAtEndOnFocus(*boxes.txtDescription);
  if (boxes.txtComment) modFormUtilities::SelectAllTextOnFocus(boxes.txtComment);
}

int ItemDescriptionWidth(const database::OpenModel& model) {
  const int width = model.DescriptionWidths[kItemDescriptionWidth];
  return width > 0 ? width : kSmallestDescriptionWidth;
}

void UseFixedPitch(std::initializer_list<QComboBox*> combos) {
  const QFont fixedPitch = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (QComboBox* combo : combos) combo->setFont(fixedPitch);
}

ItemDialogWindow::ItemDialogWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

const items::ItemDialogResult& ItemDialogWindow::Result() const {
  // Kept in a member so that a reference can be returned; the next call overwrites what an earlier
  // reference shows.
  result_ = ModelResult();
  return result_;
}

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

void ItemDialogWindow::WidenToTexts(std::initializer_list<const QWidget*> boxes) {
  const int fixed = width();
  setMinimumWidth(0);
  setMaximumWidth(QWIDGETSIZE_MAX);
  // The present width is the lower bound: from 400, a need of 350 keeps 400 and a need of 520
  // gives 520.
  setFixedWidth(std::max(fixed, widgets::WidthShowingTexts(*this, boxes)));
}

void ItemDialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Form_Activate();
}

void ItemDialogWindow::done(int result) {
  // Comes before QDialog::done, which ends exec, so the model has its cancel before ShowModal
  // returns.
  if (result != QDialog::Accepted) Cancelled();
  modFormUtilities::SaveFormPosition(this);
  activated_ = false;
  QDialog::done(result);
}

}  // namespace processes
