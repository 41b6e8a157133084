#pragma once
// The Set Memberships Items Filter dialog: a node of the component's set tree plus the sets ticked
// or chosen in the list make a flag; OK saves a combination of several sets as a user Sets filter,
// Delete removes the saved combination shown. The rules are selector/set_tree.h; the window shows
// the tree, the list and the texts they give. Its position is kept in section
// "frmEnhanceSubsetItems".

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"
#include "selector/set_tree.h"

class QTreeWidgetItem;
namespace database {
struct OpenModel;
}

namespace Ui {
class frmEnhanceSubsetItems;
}

class frmEnhanceSubsetItems : public QDialog {
  Q_OBJECT

 public:
  // The dialog on the model's sets and saved combinations, with the set rules of the family,
  // speaking through `prompt`.
  frmEnhanceSubsetItems(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                        QWidget* parent = nullptr);
  ~frmEnhanceSubsetItems() override;

  bool CalledFromFrmItemsFilter() const { return calledFromItemsFilter_; }
  void SetCalledFromFrmItemsFilter(bool value) { calledFromItemsFilter_ = value; }
  // The set names of the choice, kept up to date only when opened from the items filter form.
  const std::string& DescriptionForFrmItemsFilter() const { return descriptionForItemsFilter_; }
  void SetDescriptionForFrmItemsFilter(const std::string& value) { descriptionForItemsFilter_ = value; }
  std::int32_t OriginalFlag() const { return originalFlag_; }
  void SetOriginalFlag(std::int32_t flag);
  // Keeps the flag and refreshes the boxes and the Delete button; the tree and list stay.
  void SetCurrentFlag(std::int32_t flag);
  std::int32_t CurrentFlagWithoutRootUnlessOnlyRoot() const;
  bool OKPressed() const { return okPressed_; }
  bool DeletePressed() const { return deletePressed_; }

  // Prepares the dialog for the component and shows it modally; returns when it has closed. A
  // component without a set tree gets a message instead, and OKPressed and DeletePressed stay False.
  void PopulateAndShowEnhanceSubsetItemsForm(std::int32_t originalFlag, const std::string& component,
                                             bool calledFromItemsFilter = false);
  // The preparation alone, for a caller that shows the dialog itself: false after the message when
  // the component has no set tree.
  bool Populate(std::int32_t originalFlag, const std::string& component, bool calledFromItemsFilter = false);

  Ui::frmEnhanceSubsetItems& Controls() { return *ui_; }
  void tvSets_NodeClick(QTreeWidgetItem* node);
  void lvSets_ItemClick(QTreeWidgetItem* entry);
  void chkIncludeParent_Click();
  void txtCurrentFlag_Change(const QString& text);
  void cmdOK_Click();
  void cmdDelete_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  std::int32_t RootFlag() const { return selector::RootFlag(tree_); }
  bool IsSavedUserCombination() const;
  void PopulateSetTree();
  void SelectNodeForCurrentFlag();
  void PopulateSetOptions(const selector::SetTreeNode& node);
  void RecomputeCurrentFlag();
  // Enables Include Parent for the node value and answers whether it counts (ticked and enabled).
  bool ApplyIncludeParentRule(std::int32_t value);
  const selector::SetTreeNode* SelectedNode() const;

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const bool timesFamily_;
  std::unique_ptr<Ui::frmEnhanceSubsetItems> ui_;
  std::string component_;
  std::string truePlural_;
  std::vector<selector::SetRow> sets_;  // empty until the dialog is opened on a component
  selector::SetTree tree_;
  std::vector<selector::SetEntry> entries_;  // the list's entries, in its order
  std::int32_t originalFlag_ = 0;
  std::int32_t currentFlag_ = 0;
  bool calledFromItemsFilter_ = false;
  std::string descriptionForItemsFilter_;
  bool okPressed_ = false;
  bool deletePressed_ = false;
};
