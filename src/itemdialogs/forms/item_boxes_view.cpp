/*
 * Gives the OK steps access to a dialog's widgets through the ItemDialogView interface. Texts are
 * converted between Qt strings and UTF-8 std::string on the way. The widgets are borrowed, so they
 * and the window must outlive the view.
 */
#include "itemdialogs/forms/item_boxes_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace processes {

std::string ItemBoxesView::NameText() const { return controls_.txtName->text().toStdString(); }

void ItemBoxesView::SetNameText(const std::string& text) { controls_.txtName->setText(QString::fromStdString(text)); }

std::string ItemBoxesView::DescriptionText() const { return controls_.txtDescription->text().toStdString(); }

void ItemBoxesView::SetDescriptionText(const std::string& text) {
  controls_.txtDescription->setText(QString::fromStdString(text));
}

std::string ItemBoxesView::RegionText() const { return controls_.cboRegion->currentText().toStdString(); }

std::string ItemBoxesView::CommentText() const { return controls_.txtComment->toPlainText().toStdString(); }

void ItemBoxesView::ShowTab(int index) { controls_.SSTab1->setCurrentIndex(index); }

void ItemBoxesView::FocusControl(OkControl control) {
  // Each OkControl value needs its own case, because the pointer is used unchecked after the
  // switch.
  QWidget* widget = nullptr;
  switch (control) {
    case OkControl::txtName: widget = controls_.txtName; break;
    case OkControl::txtDescription: widget = controls_.txtDescription; break;
    case OkControl::tvSets: widget = controls_.tvSets; break;
    case OkControl::cboTechActUnits: widget = controls_.cboTechActUnits; break;
    case OkControl::cboTechCapUnits: widget = controls_.cboTechCapUnits; break;
    case OkControl::txtCapUnitValue: widget = controls_.txtCapUnitValue; break;
  }
  // A control on a tab page that is not current counts as hidden and gets no focus, so ShowTab has
  // to bring its page up first.
  if (widget->isEnabled() && widget->isVisibleTo(&window_)) widget->setFocus();
}

}  // namespace processes
