#pragma once
// "Units": the tree of the displayed unit groups with their units, New, Edit and Delete of units
// under the one Money and one Macro Money unit rule, and the check of that rule with its mark.

#include <QDialog>

#include <memory>
#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmUnits;
}
class QTreeWidgetItem;

class frmUnits : public QDialog {
  Q_OBJECT

 public:
  // Its questions and messages go through `prompt`.
  frmUnits(ui::Prompt& prompt, dao::Database& db, QWidget* parent = nullptr);
  ~frmUnits() override;

  // Centres the window, builds the tree, selects the first node, removes units of no group and
  // checks the money rule; the caller then shows the window.
  void FormLoad();

  Ui::frmUnits& Controls() { return *ui_; }

  void PopulateUnitsTree();
  void SelectGroupNode(const std::string& group);
  void tvUnits_NodeClick(QTreeWidgetItem* node);
  void cmdNew_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  void cmdCheckMoneyUnits_Click();

 private:
  // The group of the selected node: its parent's key for a unit node, else its own.
  std::string SelectedGroup() const;
  void SelectNode(QTreeWidgetItem* node);
  // Opens the unit dialog; a save rebuilds the tree and selects the group's node.
  void ShowUnitDialog(const std::string& group, const std::string& unitId);

  ui::Prompt& prompt_;
  dao::Database& db_;
  std::unique_ptr<Ui::frmUnits> ui_;
};
