/*
 * Edits units in a tree two levels deep, with groups on top and their units below. Each node
 * carries its key as item data, and the handlers work from the key of the current node. A saved or
 * deleted unit leads to a full rebuild of the tree, which destroys the nodes, so the group key is
 * kept as a string and used to select the group again. Selecting a node also sets which buttons
 * are enabled.
 */
#include "items/forms/frm_units.h"

#include <QStyle>
#include <QTreeWidgetItem>

#include <map>

#include "core/error_text.h"
#include "database/money_units.h"
#include "items/forms/frm_unit.h"
#include "items/forms/money_status_mark.h"
#include "items/units_catalogue.h"
#include "platform/prompt/prompt.h"
#include "ui_frmUnits.h"
#include "widgets/event_guard.h"
#include "widgets/form_placement.h"

namespace {

constexpr int kKeyRole = Qt::UserRole;

std::string KeyOf(const QTreeWidgetItem* node) { return node->data(0, kKeyRole).toString().toStdString(); }

}  // namespace

frmUnits::frmUnits(ui::Prompt& prompt, dao::Database& db, QWidget* parent)
    : QDialog(parent), prompt_(prompt), db_(db), ui_(std::make_unique<Ui::frmUnits>()) {
  ui_->setupUi(this);
  // Routes each handler through RunTellingFailure, so that an exception is dealt with there
  // instead of leaving a Qt slot.
  const auto on = [this](QPushButton* button, void (frmUnits::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] {
      widgets::RunTellingFailure(prompt_, "frmUnits", [this, handler] { (this->*handler)(); });
    });
  };
  on(ui_->cmdNew, &frmUnits::cmdNew_Click);
  on(ui_->cmdEdit, &frmUnits::cmdEdit_Click);
  on(ui_->cmdDelete, &frmUnits::cmdDelete_Click);
  on(ui_->cmdCheckMoneyUnits, &frmUnits::cmdCheckMoneyUnits_Click);
  connect(ui_->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->tvUnits, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvUnits_NodeClick(node); });
}

frmUnits::~frmUnits() = default;

void frmUnits::FormLoad() {
  modFormUtilities::CentreForm(this, parentWidget());
  PopulateUnitsTree();
  if (ui_->tvUnits->topLevelItemCount() > 0) SelectNode(ui_->tvUnits->topLevelItem(0));
  // Units without a group go before the money check, so the status shown is that of the units that
  // remain.
  modUnits::DeleteUnitsWithoutGroup(db_);
  items::ShowMoneyUnitsStatus(ui_->lblMoneyUnitsStatus, modUnits::CheckSingleMoneyUnits(db_));
}

void frmUnits::PopulateUnitsTree() {
  QTreeWidget* tree = ui_->tvUnits;
  tree->clear();
  const QIcon groupImage = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon unitImage = style()->standardIcon(QStyle::SP_FileIcon);
  // Finds a unit's parent item by group key, so groups must come before their units in the list; a
  // unit whose group is not in the map yet is skipped. A node with key A and no parent becomes a
  // top-level item, and a later node with parent key A is hung under it.
  std::map<std::string, QTreeWidgetItem*> groups;
  try {
    for (const items::UnitTreeNode& node : items::UnitsTreeNodes(db_)) {
      QTreeWidgetItem* item = nullptr;
      if (node.parentKey.empty()) {
        item = new QTreeWidgetItem(tree);
        item->setIcon(0, groupImage);
        groups[node.key] = item;
      } else {
        const auto group = groups.find(node.parentKey);
        if (group == groups.end()) continue;
        item = new QTreeWidgetItem(group->second);
        item->setIcon(0, unitImage);
      }
      item->setText(0, QString::fromStdString(node.text));
      item->setData(0, kKeyRole, QString::fromStdString(node.key));
    }
  } catch (const std::exception& error) {
    // A failure while reading leaves the nodes added so far in the tree, which is still expanded
    // below.
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, std::to_string(info.number) + " " + info.description);
  }
  tree->expandAll();
}

void frmUnits::SelectNode(QTreeWidgetItem* node) {
  ui_->tvUnits->setCurrentItem(node);
  // setCurrentItem emits no itemClicked, so the buttons must be updated by hand.
  tvUnits_NodeClick(node);
}

// Looks only at the top level, where the groups are; without a match the selection stays as it is.
void frmUnits::SelectGroupNode(const std::string& group) {
  for (int i = 0; i < ui_->tvUnits->topLevelItemCount(); ++i) {
    QTreeWidgetItem* node = ui_->tvUnits->topLevelItem(i);
    if (KeyOf(node) == group) {
      SelectNode(node);
      return;
    }
  }
}

void frmUnits::tvUnits_NodeClick(QTreeWidgetItem* node) {
  const bool unitNode = node && items::IsUnitNodeKey(KeyOf(node));
  ui_->cmdEdit->setEnabled(unitNode);
  ui_->cmdDelete->setEnabled(unitNode);
}

std::string frmUnits::SelectedGroup() const {
  // The current item must not be null here; each caller tests it first.
  const QTreeWidgetItem* node = ui_->tvUnits->currentItem();
  return KeyOf(node->parent() ? node->parent() : node);
}

// An empty unitId, passed by New, stands for a unit that does not exist yet. After a cancel the
// tree and its selection stay untouched.
void frmUnits::ShowUnitDialog(const std::string& group, const std::string& unitId) {
  frmUnit dialog(prompt_, db_, this);
  dialog.ShowUnitDialog(group, unitId);
  if (dialog.Cancel()) return;
  PopulateUnitsTree();
  SelectGroupNode(group);
}

void frmUnits::cmdNew_Click() {
  if (!ui_->tvUnits->currentItem()) {
    core::ShowWarning(prompt_, "No Unit group has been selected!");
    return;
  }
  const std::string group = SelectedGroup();
  if (const auto refusal = items::RefuseNewUnit(db_, group)) {
    core::ShowWarning(prompt_, *refusal);
    return;
  }
  ShowUnitDialog(group, "");
}

void frmUnits::cmdEdit_Click() {
  const QTreeWidgetItem* node = ui_->tvUnits->currentItem();
  if (!node) {
    prompt_.Beep();
    core::ShowWarning(prompt_, "No unit has been selected!");
    return;
  }
  ShowUnitDialog(SelectedGroup(), items::UnitIDFromNodeKey(KeyOf(node)));
}

void frmUnits::cmdDelete_Click() {
  const QTreeWidgetItem* node = ui_->tvUnits->currentItem();
  if (!node) {
    core::ShowWarning(prompt_, "You must select a unit to delete!");
    return;
  }
  // The handler can also be called directly, so it does not rely on the button being disabled for
  // a group.
  if (!items::IsUnitNodeKey(KeyOf(node))) {
    core::ShowWarning(prompt_, "You can't delete a unit group!");
    return;
  }
  const std::string group = SelectedGroup();
  if (const auto refusal = items::RefuseDeleteUnit(db_, group)) {
    core::ShowWarning(prompt_, *refusal);
    return;
  }
  if (prompt_.Say("Confirm deletion of Unit " + node->text(0).toStdString(), ui::Buttons::OKCancel,
                  ui::Icon::Question) != ui::Answer::OK)
    return;
  // The key must be read before PopulateUnitsTree, whose clear() deletes the node.
  items::DeleteUnit(prompt_, db_, group, items::UnitIDFromNodeKey(KeyOf(node)));
  PopulateUnitsTree();
  SelectGroupNode(group);
}

void frmUnits::cmdCheckMoneyUnits_Click() { items::CheckMoneyUnits(prompt_, db_, ui_->lblMoneyUnitsStatus); }
