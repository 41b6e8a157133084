/*
 * Checks the dialog that creates or edits a region: first the rule that enables OK, as a plain
 * function over box values, then the dialog itself, driven through its widgets. The dialog is
 * built on an already opened model, and Setup chooses new or edit mode before a test touches a
 * box. Outcomes are read from the dialog's accessors after OK and from the tblRegions row. A test
 * that expects a message queues its answer with Press before the step that raises it.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "regions/forms/frm_edit_region.h"
#include "regions_test.h"
#include "support/qt_application.h"
#include "support/query_rows.h"
#include "ui_frmEditRegion.h"

namespace {

using regions::RegionBoxes;

// A new region needs a name and a description. An edit needs a name and some difference from the
// stored values.
TEST(EditRegionOkRule, FollowsTheBoxesAndTheMode) {
  const RegionBoxes stored{"REGION1", "First", "Note", true};
  struct Case {
    const char* what;
    bool editMode;
    RegionBoxes boxes;
    bool times;
    bool ok;
  };
  // Blanks count differently in the two checks. Around a value they are no change, so "REGION1 "
  // equals the stored "REGION1", but a description of two blanks is not empty and so passes. A
  // changed letter case is a change, and the kind matters in the TIMES family alone.
  const Case cases[] = {
      {"New, empty name", false, {"", "First", "", true}, true, false},
      {"New, empty description", false, {"R", "", "", true}, true, false},
      {"New, both filled", false, {"R", "D", "", false}, true, true},
      {"New, a description of blanks", false, {"R", "  ", "", true}, true, true},
      {"Edit, unchanged", true, stored, true, false},
      {"Edit, blanks around the boxes only", true, {"REGION1 ", " First", "Note  ", true}, true, false},
      {"Edit, name changed", true, {"REGION9", "First", "Note", true}, true, true},
      {"Edit, name in another letter case", true, {"Region1", "First", "Note", true}, true, true},
      {"Edit, description changed", true, {"REGION1", "Other", "Note", true}, true, true},
      {"Edit, comment changed", true, {"REGION1", "First", "", true}, true, true},
      {"Edit, kind changed", true, {"REGION1", "First", "Note", false}, true, true},
      {"Edit, kind changed in the other family", true, {"REGION1", "First", "Note", false}, false, false},
      {"Edit, a description of blanks", true, {"REGION1", "  ", "Note", true}, true, true},
      {"Edit, name emptied", true, {"", "First", "Other", true}, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(regions::UpdateOKButton(c.editMode, stored, c.boxes, c.times), c.ok) << c.what;
}

class EditRegionDialog : public regionstest::RegionsTest {
 protected:
  // The description and comment are written before Open, so that edit mode has known stored values
  // to load and compare with.
  void SetUp() override {
    RegionsTest::SetUp();
    model.Db().Execute("UPDATE tblRegions SET Description = 'First', Comment = 'Note' WHERE Region = 'REGION1'");
    Open();
    dialog = std::make_unique<frmEditRegion>(prompt, Opened(), settings.Family);
    ui = &dialog->Controls();
  }
  // Destroys the dialog while the model and prompt it was handed still exist. The ui pointer leads
  // into the dialog and must not be used after this.
  void TearDown() override {
    dialog.reset();
    RegionsTest::TearDown();
  }
  std::unique_ptr<frmEditRegion> dialog;
  Ui::frmEditRegion* ui = nullptr;
};

// Goes through new with an empty name, new with a given name, edit, and new again in the other
// family, all on one dialog, so Setup has to reset whatever the previous mode left.
TEST_F(EditRegionDialog, ShowsTheModeInItsCaptionsAndBoxes) {
  const std::string kindLine = "\nand optionally change the Internal/External Region setting.";
  dialog->Setup(false, "", "", "");
  EXPECT_EQ(dialog->windowTitle(), "New Region");
  EXPECT_EQ(ui->lblTitle->text().toStdString(), "Enter name, description and optional comment for the new region" + kindLine);
  EXPECT_TRUE(ui->txtName->isEnabled());
  EXPECT_TRUE(ui->optInternalRegion->isChecked());
  EXPECT_FALSE(ui->cmdOK->isEnabled());
  EXPECT_EQ(ui->txtName->maxLength(), 10);
  EXPECT_EQ(ui->txtDescription->maxLength(), 50);

  // A name passed in new mode is fixed: its box is disabled and the caption no longer asks for it.
  // Name and description are both filled, so OK is enabled at once.
  dialog->Setup(false, "OTHERDB", "From elsewhere", "Moved");
  EXPECT_EQ(ui->lblTitle->text().toStdString(), "Enter description and optional comment for the new region" + kindLine);
  EXPECT_FALSE(ui->txtName->isEnabled());
  EXPECT_EQ(ui->txtDescription->text(), "From elsewhere");
  EXPECT_EQ(dialog->RegionName(), "OTHERDB");
  EXPECT_TRUE(ui->cmdOK->isEnabled());

  // GroupFlags 5 is what the dialog shows as external.
  Db().Execute("UPDATE tblRegions SET GroupFlags = 5 WHERE Region = 'REGION1'");
  // In edit mode the texts come from the region's row, so the two passed here must not appear.
  dialog->Setup(true, "REGION1", "ignored", "ignored");
  EXPECT_EQ(dialog->windowTitle(), "Edit Region");
  EXPECT_EQ(ui->lblTitle->text().toStdString(), "Edit name, description or comment for region 'REGION1'" + kindLine);
  EXPECT_EQ(ui->txtDescription->text(), "First");
  EXPECT_EQ(ui->txtComment->toPlainText(), "Note");
  EXPECT_TRUE(ui->optExternalRegion->isChecked());
  EXPECT_FALSE(ui->cmdOK->isEnabled());
  ui->optInternalRegion->click();
  EXPECT_TRUE(ui->cmdOK->isEnabled());
  // Switching the kind back disables OK again: the boxes are compared with the stored values, and
  // having been touched does not count.
  ui->optExternalRegion->click();
  EXPECT_FALSE(ui->cmdOK->isEnabled());

  // The dialog was built before the family changed, so it is expected to look at the family in
  // Setup and hide the kind buttons.
  Open(true);
  dialog->Setup(false, "", "", "");
  EXPECT_EQ(ui->lblTitle->text(), "Enter name, description and optional comment for the new region");
  EXPECT_TRUE(ui->optInternalRegion->isHidden());
  EXPECT_TRUE(ui->optExternalRegion->isHidden());
}

// A digit typed first is refused with a message. After a letter, "ab&.1-_c" becomes "AB1-_C":
// letters are raised, "&" and "." are dropped silently, and the digit is accepted. The description
// box drops both kinds of quote.
TEST_F(EditRegionDialog, TheNameBoxTakesRegionNamesOnly) {
  dialog->Setup(false, "", "", "");
  prompt.Press(ui::Answer::OK);
  QTest::keyClicks(ui->txtName, "1");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Name for a Region must begin with an alphabetic character.");
  QTest::keyClicks(ui->txtName, "ab&.1-_c");
  EXPECT_EQ(ui->txtName->text(), "AB1-_C");
  QTest::keyClicks(ui->txtDescription, "It's \"here\"");
  EXPECT_EQ(ui->txtDescription->text(), "Its here");
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(EditRegionDialog, OkCreatesOrStaysOpen) {
  dialog->Setup(false, "", "", "");
  // The dialog has to be shown first, since isVisible would be false for an unshown one whether or
  // not OK closed it.
  dialog->show();
  prompt.Press(ui::Answer::OK);
  // Clashes with REGION1 although the letter case differs, so the dialog stays open for another
  // try.
  ui->txtName->setText("region1");
  ui->txtDescription->setText("Taken");
  ui->cmdOK->click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Region Already Exists");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->OKPressed());

  ui->txtName->setText("ABROAD");
  ui->txtDescription->setText("  Far away ");
  ui->optExternalRegion->click();
  ui->cmdOK->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->OKPressed());
  EXPECT_EQ(dialog->RegionName(), "ABROAD");
  // The description is stored without its outer blanks, the empty comment as Null, and the
  // external kind as GroupFlags 5.
  EXPECT_FALSE(dialog->InternalRegionCreated());
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Description, GroupFlags, Comment FROM tblRegions WHERE Region = 'ABROAD'"),
            (std::vector<testsupport::TextRow>{{"Far away", "5", "<null>"}}));
}

// A change of letter case alone is a rename, and the region's own row must not count as a name
// already taken.
TEST_F(EditRegionDialog, OkInEditRenamesTheRegion) {
  dialog->Setup(true, "REGION1", "", "");
  ui->txtName->setText("Region1");
  ASSERT_TRUE(ui->cmdOK->isEnabled());
  ui->cmdOK->click();
  EXPECT_TRUE(dialog->OKPressed());
  EXPECT_TRUE(dialog->RegionNameChanged());
  EXPECT_EQ(dialog->RegionName(), "Region1");
  // The lookup ignores letter case, so it is the returned text that shows the new spelling was
  // stored.
  EXPECT_EQ(Db().Scalar("SELECT Region FROM tblRegions WHERE Region = 'region1'").ToText(), "Region1");

  // The dialog is used a second time to show that the rename mark of the first edit does not carry
  // over.
  dialog->Setup(true, "Region1", "", "");
  ui->txtComment->setPlainText("Changed");
  ui->cmdOK->click();
  EXPECT_TRUE(dialog->OKPressed());
  EXPECT_FALSE(dialog->RegionNameChanged());
}

}  // namespace
