#include "selector/forms/frm_enhance_subset_items.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>

#include <cmath>

#include "core/component_lookups.h"
#include "core/program_state.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "selector/set_membership_rows.h"
#include "ui_frmEnhanceSubsetItems.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"

namespace {

constexpr int kNodeIndexRole = ListUtils::kIconRole + 1;

// The list's pictures: a check box or an option button, on or off, as the style draws them.
QIcon EntryIcon(const QWidget* like, selector::SetEntryState state) {
  const bool option = state == selector::SetEntryState::Chosen || state == selector::SetEntryState::Unchosen;
  const bool on = state == selector::SetEntryState::Ticked || state == selector::SetEntryState::Chosen;
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QStyleOptionButton box;
  box.rect = QRect(1, 1, 14, 14);
  box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  like->style()->drawPrimitive(option ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &box,
                               &painter, like);
  return QIcon(picture);
}

}  // namespace

frmEnhanceSubsetItems::frmEnhanceSubsetItems(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmEnhanceSubsetItems>()) {
  ui_->setupUi(this);
  connect(ui_->tvSets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvSets_NodeClick(node); });
  connect(ui_->lvSets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* entry) { lvSets_ItemClick(entry); });
  connect(ui_->chkIncludeParent, &QCheckBox::clicked, this, [this] { chkIncludeParent_Click(); });
  connect(ui_->txtCurrentFlag, &QLineEdit::textEdited, this, [this](const QString& text) { txtCurrentFlag_Change(text); });
  connect(ui_->cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
}

frmEnhanceSubsetItems::~frmEnhanceSubsetItems() = default;

void frmEnhanceSubsetItems::SetOriginalFlag(std::int32_t flag) {
  originalFlag_ = flag;
  ui_->txtOriginalFlag->setText(QString::number(flag));
}

void frmEnhanceSubsetItems::SetCurrentFlag(std::int32_t flag) {
  currentFlag_ = flag;
  ui_->txtCurrentFlag->setText(QString::number(flag));
  ui_->txtDescription->setText(
      QString::fromStdString(selector::FilterDescription(sets_, currentFlag_, RootFlag(), truePlural_)));
  ui_->cmdOK->setEnabled(true);
  ui_->cmdDelete->setEnabled(!calledFromItemsFilter_ && IsSavedUserCombination());
  if (calledFromItemsFilter_) descriptionForItemsFilter_ = selector::SetNamesText(sets_, currentFlag_, RootFlag());
}

std::int32_t frmEnhanceSubsetItems::CurrentFlagWithoutRootUnlessOnlyRoot() const {
  return selector::CurrentFlagWithoutRootUnlessOnlyRoot(currentFlag_, RootFlag());
}

bool frmEnhanceSubsetItems::IsSavedUserCombination() const {
  if (sets_.empty() || selector::IsSingleSetSelection(currentFlag_, RootFlag())) return false;
  return selector::IsSavedUserCombination(core::ModelDatabase(), component_, CurrentFlagWithoutRootUnlessOnlyRoot());
}

void frmEnhanceSubsetItems::PopulateAndShowEnhanceSubsetItemsForm(std::int32_t originalFlag,
                                                                  const std::string& component,
                                                                  bool calledFromItemsFilter) {
  if (Populate(originalFlag, component, calledFromItemsFilter)) exec();
}

bool frmEnhanceSubsetItems::Populate(std::int32_t originalFlag, const std::string& component,
                                     bool calledFromItemsFilter) {
  calledFromItemsFilter_ = calledFromItemsFilter;
  // The parent may be ticked into the flag only in the other family.
  ui_->chkIncludeParent->setVisible(!core::IsTimesFamily());
  if (core::IsTimesFamily()) ui_->chkIncludeParent->setChecked(false);
  sets_.clear();
  tree_.clear();
  SetOriginalFlag(originalFlag);
  SetCurrentFlag(originalFlag);
  component_ = component;
  okPressed_ = false;
  deletePressed_ = false;
  truePlural_ = basGlob::GetComponentTruePlural(component);
  setWindowTitle("Set Memberships Items Filter - " + QString::fromStdString(truePlural_));
  dao::Database& db = core::ModelDatabase();
  std::vector<selector::SetRow> sets = selector::ReadSetRows(db, component, core::State().Flags.NewGroup);
  tree_ = selector::BuildSetTree(sets, selector::ReadSetChoiceRows(db, component), component);
  if (tree_.empty()) {
    ui::CurrentPrompt().Say("No set memberships tree is defined for " + truePlural_ + ".", ui::Buttons::OK,
                            ui::Icon::Information);
    return false;
  }
  sets_ = std::move(sets);
  PopulateSetTree();
  SelectNodeForCurrentFlag();
  return true;
}

void frmEnhanceSubsetItems::PopulateSetTree() {
  QTreeWidget* view = ui_->tvSets;
  view->clear();
  std::vector<QTreeWidgetItem*> items;
  for (size_t i = 0; i < tree_.size(); ++i) {
    const selector::SetTreeNode& node = tree_[i];
    auto* item = node.parent < 0 ? new QTreeWidgetItem(view) : new QTreeWidgetItem(items[node.parent]);
    item->setText(0, QString::fromStdString(node.text));
    ListUtils::SetItemKey(item, node.key);
    item->setData(0, kNodeIndexRole, static_cast<int>(i));
    item->setIcon(0, style()->standardIcon(node.leaf ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    items.push_back(item);
  }
  view->expandAll();
}

const selector::SetTreeNode* frmEnhanceSubsetItems::SelectedNode() const {
  const QTreeWidgetItem* item = ui_->tvSets->currentItem();
  if (!item || !item->isSelected()) return nullptr;
  return &tree_.at(static_cast<size_t>(item->data(0, kNodeIndexRole).toInt()));
}

bool frmEnhanceSubsetItems::ApplyIncludeParentRule(std::int32_t value) {
  QCheckBox* box = ui_->chkIncludeParent;
  box->setEnabled(selector::IncludeParentApplies(tree_, value));
  return box->isChecked() && box->isEnabled();
}

void frmEnhanceSubsetItems::SelectNodeForCurrentFlag() {
  const selector::NodeForFlag found = selector::FindNodeForFlag(tree_, currentFlag_);
  // Changes made here are no clicks: only the user's click recomputes the flag.
  ui_->chkIncludeParent->setEnabled(found.includeParentEnabled);
  if (found.untickIncludeParent) ui_->chkIncludeParent->setChecked(false);
  size_t node = 0;
  if (found.node)
    node = *found.node;
  else
    SetCurrentFlag(RootFlag());
  QTreeWidgetItem* item = ListUtils::FindItemByKey(ui_->tvSets, tree_[node].key);
  tvSets_NodeClick(item);
}

void frmEnhanceSubsetItems::tvSets_NodeClick(QTreeWidgetItem* node) {
  if (!node) return;
  ui_->tvSets->setCurrentItem(node);
  node->setSelected(true);
  PopulateSetOptions(tree_.at(static_cast<size_t>(node->data(0, kNodeIndexRole).toInt())));
  RecomputeCurrentFlag();
}

void frmEnhanceSubsetItems::PopulateSetOptions(const selector::SetTreeNode& node) {
  entries_ = selector::SetEntriesOfNode(node, sets_, currentFlag_);
  QTreeWidget* list = ui_->lvSets;
  list->clear();
  for (const selector::SetEntry& entry : entries_) {
    auto* item = new QTreeWidgetItem(list, {QString::fromStdString(entry.text)});
    ListUtils::SetItemKey(item, entry.key);
  }
  ShowEntryStates();
}

void frmEnhanceSubsetItems::ShowEntryStates() {
  for (size_t i = 0; i < entries_.size(); ++i)
    ui_->lvSets->topLevelItem(static_cast<int>(i))->setIcon(0, EntryIcon(ui_->lvSets, entries_[i].state));
}

void frmEnhanceSubsetItems::lvSets_ItemClick(QTreeWidgetItem* entry) {
  const int index = ui_->lvSets->indexOfTopLevelItem(entry);
  if (index < 0) return;
  selector::SetEntryClickRules rules;
  rules.timesFamily = core::IsTimesFamily();
  rules.component = component_;
  for (const selector::SetRow& set : sets_) {
    if (set.name == "YNITE") rules.yniteFlag = set.flag;
    if (set.name == "YBAS") rules.ybasFlag = set.flag;
  }
  if (const auto refused = selector::ClickSetEntry(entries_, static_cast<size_t>(index), rules))
    ui::CurrentPrompt().Say(refused->text, ui::Buttons::OK, ui::Icon::Information, refused->title);
  ShowEntryStates();
  RecomputeCurrentFlag();
}

void frmEnhanceSubsetItems::chkIncludeParent_Click() { RecomputeCurrentFlag(); }

void frmEnhanceSubsetItems::RecomputeCurrentFlag() {
  const selector::SetTreeNode* node = SelectedNode();
  if (!node) {
    SetCurrentFlag(0);
    return;
  }
  const bool twoBits = ApplyIncludeParentRule(node->value);
  SetCurrentFlag(selector::RecomputedFlag(entries_, node->value, twoBits));
}

// A number in the 32-bit range becomes the current flag; any other text leaves OK and Delete off
// until the box holds a number again.
void frmEnhanceSubsetItems::txtCurrentFlag_Change(const QString& text) {
  bool whole = false;
  const double number = std::round(dao::LeadingNumber(text.toStdString(), &whole));
  if (whole && number >= INT32_MIN && number <= INT32_MAX) {
    const int caret = ui_->txtCurrentFlag->cursorPosition();
    SetCurrentFlag(static_cast<std::int32_t>(number));
    ui_->txtCurrentFlag->setText(text);
    ui_->txtCurrentFlag->setCursorPosition(caret);
    return;
  }
  ui_->cmdOK->setEnabled(false);
  ui_->cmdDelete->setEnabled(false);
}

void frmEnhanceSubsetItems::cmdOK_Click() {
  if (!selector::IsSingleSetSelection(currentFlag_, RootFlag()) && !IsSavedUserCombination())
    selector::SaveUserCombination(core::ModelDatabase(), component_, CurrentFlagWithoutRootUnlessOnlyRoot(),
                                  ui_->txtDescription->text().toStdString());
  okPressed_ = true;
  accept();
}

void frmEnhanceSubsetItems::cmdDelete_Click() {
  const std::string description = ui_->txtDescription->text().toStdString();
  if (ui::CurrentPrompt().Say("Confirm Deletion of Set Membership Filter\n\n'" + description + "'.",
                              ui::Buttons::OKCancel, ui::Icon::Exclamation, "Confirm Deletion") != ui::Answer::OK)
    return;
  selector::DeleteUserCombination(core::ModelDatabase(), component_, CurrentFlagWithoutRootUnlessOnlyRoot());
  SetCurrentFlag(RootFlag());
  SelectNodeForCurrentFlag();
  deletePressed_ = true;
}

void frmEnhanceSubsetItems::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) modFormUtilities::RestoreFormPosition(this);
}

void frmEnhanceSubsetItems::done(int result) {
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
