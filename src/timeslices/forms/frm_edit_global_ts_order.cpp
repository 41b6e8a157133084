/*
 * Runs a modal dialog in which three lists of time slices are reordered. The lists object holds
 * the order and the selected rows; the tree views only display it and are rebuilt after each
 * successful move. Selection travels the other way, from a view's signal into the lists object. OK
 * copies the order out before the dialog closes, and the calling function reads it only when the
 * dialog was not cancelled.
 */
#include "timeslices/forms/frm_edit_global_ts_order.h"

#include <QApplication>
#include <QPushButton>
#include <QHeaderView>
#include <QTreeWidget>

#include "timeslices/forms/order_list_view.h"
#include "ui_frmEditGlobalTSOrder.h"
#include "widgets/form_placement.h"

namespace {

// At 15 twips to a pixel (96 dpi), 1250 / 15 = 83.3, cut to 83.
constexpr int kNameColumnWidth = 83;  // 1250 twips

}  // namespace

frmEditGlobalTSOrder::frmEditGlobalTSOrder(ui::Prompt& prompt, dao::Database& db, QWidget* parent)
    : QDialog(parent), prompt_(prompt), db_(db), ui_(std::make_unique<Ui::frmEditGlobalTSOrder>()) {
  ui_->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  const std::array<QTreeWidget*, 3> views = {ui_->lvTimeSliceLevel_0, ui_->lvTimeSliceLevel_1, ui_->lvTimeSliceLevel_2};
  const std::array<QPushButton*, 3> ups = {ui_->cmdMoveUp_0, ui_->cmdMoveUp_1, ui_->cmdMoveUp_2};
  const std::array<QPushButton*, 3> downs = {ui_->cmdMoveDown_0, ui_->cmdMoveDown_1, ui_->cmdMoveDown_2};
  for (int index = 0; index < timeslices::GlobalOrderLists::kLevels; ++index) {
    QTreeWidget* view = views.at(static_cast<size_t>(index));
    view->header()->resizeSection(0, kNameColumnWidth);
    view->header()->setStretchLastSection(true);
    // The lists object counts rows from 1 and takes 0 as no selection: the top item, index 0 in
    // the view, is passed as 1, and a null item as 0.
    connect(view, &QTreeWidget::currentItemChanged, this, [this, view, index](QTreeWidgetItem* item) {
      lists_.Select(index, item ? view->indexOfTopLevelItem(item) + 1 : 0);
    });
    connect(ups.at(static_cast<size_t>(index)), &QPushButton::clicked, this, [this, index] { cmdMoveUp_Click(index); });
    connect(downs.at(static_cast<size_t>(index)), &QPushButton::clicked, this,
            [this, index] { cmdMoveDown_Click(index); });
  }
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditGlobalTSOrder::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Form_Load();
}

frmEditGlobalTSOrder::~frmEditGlobalTSOrder() = default;

// Runs at the end of the constructor, once the widgets exist. expandedTo takes the larger value of
// each dimension, so a design narrower than the layout's minimum is widened before the width is
// fixed.
void frmEditGlobalTSOrder::Form_Load() {
  // The design's width stays; its height is the least.
  const QSize design = size().expandedTo(minimumSizeHint());
  setFixedWidth(design.width());
  setMinimumHeight(design.height());
  lists_.Load(db_);
  for (int index = 0; index < timeslices::GlobalOrderLists::kLevels; ++index) ShowList(index);
  cancel_ = true;
}

void frmEditGlobalTSOrder::ShowList(int index) {
  QTreeWidget* views[] = {ui_->lvTimeSliceLevel_0, ui_->lvTimeSliceLevel_1, ui_->lvTimeSliceLevel_2};
  timeslices::ShowOrderList(views[index], lists_.List(index));
}

// A dialog can receive more than one show event while open, for instance after being minimized.
// The flag keeps later ones from moving the window back or taking the focus; done() clears it for
// the next opening.
void frmEditGlobalTSOrder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  modFormUtilities::RestoreFormPosition(this);
  QTreeWidget* views[] = {ui_->lvTimeSliceLevel_0, ui_->lvTimeSliceLevel_1, ui_->lvTimeSliceLevel_2};
  if (const std::optional<int> first = lists_.FirstListWithEntries()) views[*first]->setFocus();
}

// A refused move returns false and leaves the view as it is. After a move the whole list is
// redrawn, with the selection taken from the lists object.
void frmEditGlobalTSOrder::cmdMoveUp_Click(int index) {
  if (lists_.MoveUp(prompt_, index)) ShowList(index);
}

void frmEditGlobalTSOrder::cmdMoveDown_Click(int index) {
  if (lists_.MoveDown(prompt_, index)) ShowList(index);
}

void frmEditGlobalTSOrder::cmdOK_Click() {
  order_ = lists_.Order();
  cancel_ = false;
  accept();
}

// OK, Cancel, Escape and the close box all end here, so the position is saved in one place, before
// the base class hides the window. An accepted result leaves cancel_ as cmdOK_Click set it.
void frmEditGlobalTSOrder::done(int result) {
  if (result != QDialog::Accepted) cancel_ = true;
  modFormUtilities::SaveFormPosition(this);
  activated_ = false;
  QDialog::done(result);
}

namespace timeslices {

// The order is copied into the returned optional before the local dialog, which owns it, is
// destroyed.
std::optional<GlobalTimeSliceOrder> ShowEditGlobalTSOrder(ui::Prompt& prompt, dao::Database& db) {
  frmEditGlobalTSOrder dialog(prompt, db, QApplication::activeWindow());
  dialog.exec();
  if (dialog.Cancel()) return std::nullopt;
  return dialog.TSOrder();
}

}  // namespace timeslices
