/*
 * Works the units window and its unit dialog through their controls and click handlers, and checks
 * the result in the tree and the database. FormLoad fills the tree, so a test prepares its data
 * first, calls Load, then picks a node with Click. cmdNew_Click shows the unit dialog modally and
 * does not return until it closes, so what should happen inside is handed to WithUnitDialog
 * beforehand. Answers to messages are queued in the same way.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

#include "items/forms/frm_unit.h"
#include "items/forms/frm_units.h"
#include "items/units_catalogue.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmUnit.h"
#include "ui_frmUnits.h"
#include "units_test.h"

namespace {

using unitstest::Rows;

class UnitsEditor : public unitstest::UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    Open();
  }
  Ui::frmUnits& Controls() { return editor->Controls(); }
  // Looks nodes up by the key in their user data, since one unit can stand under two groups with
  // the same text.
  QTreeWidgetItem* Node(const std::string& key) {
    for (QTreeWidgetItemIterator it(Controls().tvUnits); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString().toStdString() == key) return *it;
    ADD_FAILURE() << "no node " << key;
    return nullptr;
  }
  void Click(const std::string& key) {
    QTreeWidgetItem* node = Node(key);
    Controls().tvUnits->setCurrentItem(node);
    editor->tvUnits_NodeClick(node);
  }
  // Acts on the unit dialog once it is shown by the editor.
  void WithUnitDialog(std::function<void(frmUnit&)> act) { testsupport::WhenModalShows<frmUnit>(std::move(act)); }
  // Called by each test rather than by SetUp, because one of them empties a money group before the
  // window reads the database.
  void Load() {
    editor = std::make_unique<frmUnits>(prompt, Db());
    editor->FormLoad();
  }
  std::unique_ptr<frmUnits> editor;
};

TEST_F(UnitsEditor, OpensOnTheFirstGroupWithEditAndDeleteOnUnitNodesOnly) {
  Load();
  EXPECT_EQ(editor->windowTitle(), "Units");
  EXPECT_EQ(Controls().tvUnits->currentItem()->text(0), "Activity units");
  // A group is selected at the start, and groups can be neither edited nor deleted.
  EXPECT_FALSE(Controls().cmdEdit->isEnabled());
  EXPECT_FALSE(Controls().cmdDelete->isEnabled());
  // A check mark while the money rule holds; the tests below expect a cross when it does not.
  EXPECT_EQ(Controls().lblMoneyUnitsStatus->text(), QString::fromUtf8("\u2714"));
  EXPECT_EQ(Node("PJ^^^COMM")->text(0), "Petajoules (PJ)");
  Click("PJ^^^COMM");
  EXPECT_TRUE(Controls().cmdEdit->isEnabled());
  EXPECT_TRUE(Controls().cmdDelete->isEnabled());
  Click("COMM");
  EXPECT_FALSE(Controls().cmdDelete->isEnabled());
}

TEST_F(UnitsEditor, NewSavesThroughTheUnitDialogAndSelectsTheGroupAgain) {
  Load();
  Click("PJ^^^COMM");
  // A unit node is current, so the new unit is meant for that node's group, the commodity units.
  WithUnitDialog([](frmUnit& dialog) {
    Ui::frmUnit& controls = dialog.Controls();
    EXPECT_EQ(dialog.windowTitle(), "Unit Properties");
    EXPECT_EQ(controls.lblApply->text(),
              "This unit will apply to the group of units called Commodity units. Also apply to the group of units "
              "called...");
    EXPECT_EQ(controls.chkActivity->text(), "Activity units");
    EXPECT_TRUE(controls.chkActivity->isChecked() && controls.chkActivity->isEnabled());
    // The unit's own group is ticked but locked, so that it cannot be taken out of the group it is
    // made for.
    EXPECT_TRUE(controls.chkComm->isChecked() && !controls.chkComm->isEnabled());
    EXPECT_FALSE(controls.cmdOK->isEnabled());
    controls.txtID->setText("GJ");
    // An abbreviation alone is not enough; OK needs the description as well.
    EXPECT_FALSE(controls.cmdOK->isEnabled());
    controls.txtDescription->setText("Ton's");
    EXPECT_TRUE(controls.cmdOK->isEnabled());
    controls.cmdOK->click();
  });
  editor->cmdNew_Click();
  EXPECT_EQ(GroupsOf("GJ"), (Rows{{"COMM"}, {"TACT"}}));
  // The tree was rebuilt by the save, and the selection lands on the group, not on the new unit.
  EXPECT_EQ(Controls().tvUnits->currentItem()->text(0), "Commodity units");
  EXPECT_EQ(Node("GJ^^^TACT")->text(0), "Ton's (GJ)");
}

TEST_F(UnitsEditor, ATakenAbbreviationKeepsTheDialogOpen) {
  Load();
  Click("TCAP");
  WithUnitDialog([this](frmUnit& dialog) {
    prompt.Press(ui::Answer::OK);
    dialog.Controls().txtID->setText("GW");
    dialog.Controls().txtDescription->setText("Again");
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"This unit already exists!"}));
    // The refused OK left the dialog open, so it has to be cancelled or the modal call in
    // cmdNew_Click would never return.
    dialog.cmdCancel_Click();
  });
  editor->cmdNew_Click();
  EXPECT_EQ(GroupsOf("GW"), (Rows{{"TCAP"}}));
}

TEST_F(UnitsEditor, MoneyGroupsTakeOneUnitAndKeepTheirOnlyOne) {
  // Without a money unit the rule is broken, which gives the cross below, and a new one may be
  // added.
  EmptyMoneyGroup("MONY");
  Load();
  EXPECT_EQ(Controls().lblMoneyUnitsStatus->text(), QString::fromUtf8("\u2718"));
  Click("MONY");
  WithUnitDialog([](frmUnit& dialog) {
    EXPECT_FALSE(dialog.Controls().chkComm->isEnabled());
    dialog.Controls().txtID->setText("MUSD");
    dialog.Controls().txtDescription->setText("Million dollars");
    dialog.Controls().cmdOK->click();
  });
  editor->cmdNew_Click();
  EXPECT_EQ(GroupsOf("MUSD"), (Rows{{"MONY"}}));

  // MONY now holds MUSD, so the next New is turned down with a message and no dialog is awaited.
  prompt.Press(ui::Answer::OK);
  editor->cmdNew_Click();  // MONY is selected again after the save
  prompt.Press(ui::Answer::OK);
  Click("BEUR^^^M-MONY");
  editor->cmdDelete_Click();
  // The texts add up over the test, so the refused addition comes first and the refused deletion
  // second.
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{items::BuildSingleMoneyUnitMessage("Money", "add a new"),
                                                      items::BuildSingleMoneyUnitMessage("Macro Money", "delete this")}));
}

TEST_F(UnitsEditor, DeleteAsksAndRebuildsTheTree) {
  Load();
  Click("Bvkm^^^COMM");
  prompt.Press(ui::Answer::Cancel);
  editor->cmdDelete_Click();
  EXPECT_EQ(prompt.Texts().back(), "Confirm deletion of Unit Billion vehicle-kilometres (Bvkm)");
  EXPECT_EQ(GroupsOf("Bvkm"), (Rows{{"COMM"}, {"TACT"}}));
  // The cancelled deletion left the same node current, so the command can be repeated without
  // another click.
  prompt.Press(ui::Answer::OK);
  editor->cmdDelete_Click();
  // Only the membership in the group of the selected node is removed; the activity row stays.
  EXPECT_EQ(GroupsOf("Bvkm"), (Rows{{"TACT"}}));
  EXPECT_EQ(Controls().tvUnits->currentItem()->text(0), "Commodity units");
  prompt.Press(ui::Answer::OK);
  // The group is now current. Its Delete button is disabled, but the handler is called directly
  // and must refuse by itself.
  editor->cmdDelete_Click();
  EXPECT_EQ(prompt.Texts().back(), "You can't delete a unit group!");
}

TEST_F(UnitsEditor, TheCheckButtonTellsWhetherTheMoneyRuleHolds) {
  Load();
  prompt.Press(ui::Answer::OK);
  editor->cmdCheckMoneyUnits_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Single Money unit and single Macro Money unit");
  EXPECT_EQ(prompt.Texts().back(),
            "This database contains just a single Money unit and a single Macro Money unit, as it should.");
  // Added behind the window's back, so the second check has to read the database again, and it
  // updates the mark along with the message.
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  prompt.Press(ui::Answer::OK);
  editor->cmdCheckMoneyUnits_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Not single Money unit/single Macro Money unit");
  EXPECT_EQ(Controls().lblMoneyUnitsStatus->text(), QString::fromUtf8("\u2718"));
}

}  // namespace
