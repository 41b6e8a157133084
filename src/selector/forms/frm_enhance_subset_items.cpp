/*
 * Lets the user choose set memberships as one integer flag, through a tree of sets, a list of
 * entries, a parent checkbox or the number itself. Populate has to run before the dialog is shown:
 * it reads the sets, builds the tree and selects the node that fits the given flag. A click on a
 * node refills the entries and, like a click on an entry or the checkbox, ends in
 * RecomputeCurrentFlag. currentFlag_ is the shared state, and SetCurrentFlag keeps boxes and
 * buttons in step with it. OK can save a user combination and Delete removes one.
 */
#include "selector/forms/frm_enhance_subset_items.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include <cmath>

#include "database/component_lookups.h"
#include "database/open_model.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/set_tree_views.h"
#include "selector/set_membership_rows.h"
#include "ui_frmEnhanceSubsetItems.h"
#include "widgets/form_placement.h"
#include "widgets/list_views.h"

frmEnhanceSubsetItems::frmEnhanceSubsetItems(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                                             QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      model_(model),
      timesFamily_(timesFamily),
      ui_(std::make_unique<Ui::frmEnhanceSubsetItems>()) {
  ui_->setupUi(this);
  connect(ui_->tvSets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvSets_NodeClick(node); });
  connect(ui_->lvSets, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* entry) { lvSets_ItemClick(entry); });
  connect(ui_->chkIncludeParent, &QCheckBox::clicked, this, [this] { chkIncludeParent_Click(); });
  // QLineEdit emits textEdited for the user's typing and not for setText, so SetCurrentFlag can
  // write the box without coming back here.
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

// Changes the flag together with what depends on it. Delete is offered just for a combination
// already saved, and not when the items filter opened the dialog.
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
  // With no sets read yet the answer is false without a database query; Populate relies on this
  // while component_ still holds its previous value.
  if (sets_.empty() || selector::IsSingleSetSelection(currentFlag_, RootFlag())) return false;
  return selector::IsSavedUserCombination(database::DatabaseOf(model_), component_, CurrentFlagWithoutRootUnlessOnlyRoot());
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
  ui_->chkIncludeParent->setVisible(!timesFamily_);
  // Hiding the box does not untick it, and ApplyIncludeParentRule looks at the tick and the
  // enabled state alone, so a tick left in the hidden box would still count.
  if (timesFamily_) ui_->chkIncludeParent->setChecked(false);
  sets_.clear();
  tree_.clear();
  SetOriginalFlag(originalFlag);
  SetCurrentFlag(originalFlag);
  component_ = component;
  okPressed_ = false;
  deletePressed_ = false;
  truePlural_ = basGlob::GetComponentTruePlural(model_, component);
  setWindowTitle("Set Memberships Items Filter - " + QString::fromStdString(truePlural_));
  dao::Database& db = database::DatabaseOf(model_);
  std::vector<selector::SetRow> sets = selector::ReadSetRows(db, component, model_.Flags.NewGroup);
  tree_ = selector::BuildSetTree(sets, selector::ReadSetChoiceRows(db, component), component);
  if (tree_.empty()) {
    prompt_.Say("No set memberships tree is defined for " + truePlural_ + ".", ui::Buttons::OK, ui::Icon::Information);
    return false;
  }
  // Filled before SelectNodeForCurrentFlag, which makes the entries and the description from it.
  // Without a tree it stays empty.
  sets_ = std::move(sets);
  PopulateSetTree();
  SelectNodeForCurrentFlag();
  return true;
}

void frmEnhanceSubsetItems::PopulateSetTree() { selector::FillSetTreeView(ui_->tvSets, tree_); }

const selector::SetTreeNode* frmEnhanceSubsetItems::SelectedNode() const {
  const QTreeWidgetItem* item = ui_->tvSets->currentItem();
  // A tree's current item can be unselected; it then counts as no node, and RecomputeCurrentFlag
  // sets the flag to 0.
  if (!item || !item->isSelected()) return nullptr;
  return &tree_.at(static_cast<size_t>(selector::SetTreeNodeIndex(item)));
}

bool frmEnhanceSubsetItems::ApplyIncludeParentRule(std::int32_t value) {
  QCheckBox* box = ui_->chkIncludeParent;
  box->setEnabled(selector::IncludeParentApplies(tree_, value));
  // Disabling leaves the tick as it is, so a ticked but disabled box has to be answered as false.
  return box->isChecked() && box->isEnabled();
}

void frmEnhanceSubsetItems::SelectNodeForCurrentFlag() {
  const selector::NodeForFlag found = selector::FindNodeForFlag(tree_, currentFlag_);
  // Changes made here are no clicks: only the user's click recomputes the flag.
  ui_->chkIncludeParent->setEnabled(found.includeParentEnabled);
  if (found.untickIncludeParent) ui_->chkIncludeParent->setChecked(false);
  // When no node fits, the first one is taken and the flag is set to the root's before the click
  // below, which builds the entries from currentFlag_. The tree must not be empty; Populate
  // returns early if it is.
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
  // The entries are built from the flag as it was, so this comes before RecomputeCurrentFlag,
  // which replaces the flag with one made from these entries.
  PopulateSetOptions(tree_.at(static_cast<size_t>(selector::SetTreeNodeIndex(node))));
  RecomputeCurrentFlag();
}

void frmEnhanceSubsetItems::PopulateSetOptions(const selector::SetTreeNode& node) {
  entries_ = selector::SetEntriesOfNode(node, sets_, currentFlag_);
  selector::FillSetListView(ui_->lvSets, entries_);
}

void frmEnhanceSubsetItems::lvSets_ItemClick(QTreeWidgetItem* entry) {
  const int index = ui_->lvSets->indexOfTopLevelItem(entry);
  if (index < 0) return;
  const selector::SetListRules rules =
      selector::SetsFilterRules(timesFamily_, component_, sets_, model_.StorageProcessSetFlags);
  if (const auto refused = selector::ClickSetEntry(entries_, static_cast<size_t>(index), rules))
    prompt_.Say(refused->text, ui::Buttons::OK, ui::Icon::Information, refused->title);
  // Also done after a refusal, so that the rows show what entries_ holds and not what the click
  // made of them.
  selector::ShowSetEntryStates(ui_->lvSets, entries_);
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
  // The range is tested on the double, because casting a value outside it is undefined. 2147483648
  // is one too high, so currentFlag_ keeps its last value and both buttons go off.
  if (whole && number >= INT32_MIN && number <= INT32_MAX) {
    const int caret = ui_->txtCurrentFlag->cursorPosition();
    SetCurrentFlag(static_cast<std::int32_t>(number));
    // SetCurrentFlag writes the plain number into the box, so a typed 007 would turn into 7 while
    // the user is still typing; the text and the caret are put back.
    ui_->txtCurrentFlag->setText(text);
    ui_->txtCurrentFlag->setCursorPosition(caret);
    return;
  }
  ui_->cmdOK->setEnabled(false);
  ui_->cmdDelete->setEnabled(false);
}

void frmEnhanceSubsetItems::cmdOK_Click() {
  // A combination of sets that is not saved yet is stored before the dialog closes; a single set
  // needs no row of its own.
  if (!selector::IsSingleSetSelection(currentFlag_, RootFlag()) && !IsSavedUserCombination())
    selector::SaveUserCombination(database::DatabaseOf(model_), component_, CurrentFlagWithoutRootUnlessOnlyRoot(),
                                  ui_->txtDescription->text().toStdString());
  okPressed_ = true;
  accept();
}

void frmEnhanceSubsetItems::cmdDelete_Click() {
  const std::string description = ui_->txtDescription->text().toStdString();
  if (prompt_.Say("Confirm Deletion of Set Membership Filter\n\n'" + description + "'.", ui::Buttons::OKCancel,
                  ui::Icon::Exclamation, "Confirm Deletion") != ui::Answer::OK)
    return;
  selector::DeleteUserCombination(database::DatabaseOf(model_), component_, CurrentFlagWithoutRootUnlessOnlyRoot());
  // The deleted combination cannot stay chosen, so the selection returns to the root.
  // deletePressed_ remains set even if the dialog is then cancelled, until the next Populate.
  SetCurrentFlag(RootFlag());
  SelectNodeForCurrentFlag();
  deletePressed_ = true;
}

void frmEnhanceSubsetItems::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) modFormUtilities::RestoreFormPosition(this);
}

void frmEnhanceSubsetItems::done(int result) {
  // QDialog passes accept, reject and the title bar's close through done, so the position is saved
  // however the dialog ends, and before it is hidden.
  modFormUtilities::SaveFormPosition(this);
  QDialog::done(result);
}
