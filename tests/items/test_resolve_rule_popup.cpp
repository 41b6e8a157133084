// The constraint tab's popup entry "Resolve Rule-based Constraint..." in a main window on the
// demonstration model: the command and the dialog that the main window installs.

#include <gtest/gtest.h>

#include <QPushButton>

#include <string>

#include "filters/forms/frm_resolve_rule_based_constraint.h"
#include "items/forms/item_popup_commands.h"
#include "items/item_commands_test.h"
#include "support/modal_dialog.h"
#include "ui_frmResolveRuleBasedConstraint.h"

namespace {

class ResolveRulePopup : public itemstest::ItemCommandsTest {
 protected:
  ResolveRulePopup() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
  }
};

TEST_F(ResolveRulePopup, OpensTheDialogForARuleBasedConstraintOnly) {
  ShowItem("C", "UCFOSSIL!REGION1");
  std::string caption;
  testsupport::WhenModalShows<frmResolveRuleBasedConstraint>([&](frmResolveRuleBasedConstraint& dialog) {
    caption = dialog.windowTitle().toStdString();
    dialog.Controls().cmdOK->click();
  });
  items::mnuPopupResolveRuleBasedConstraint_Click(itemstest::WindowSubject());
  EXPECT_EQ(caption, "Resolve Rule-based Constraint UCFOSSIL in region REGION1");
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(Count("SELECT count(*) FROM tblCases WHERE CaseName = '_SELSCEN'"), 0);
}

}  // namespace
