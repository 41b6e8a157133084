/*
 * Tests the region management dialog by calling its click handlers directly and reading its list,
 * then the function that decides what the caller refreshes afterwards. New and Edit open the edit
 * dialog modally, so a test arranges that dialog's input before calling the handler. Effects are
 * checked in the list, the prompt's messages, the opened model's region collections and
 * tblRegions. The two results the dialog leaves, RebuildLVsRequired and RegionAdded, are the same
 * pair the last test feeds to the reaction function.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "regions/forms/frm_edit_region.h"
#include "regions/forms/frm_region.h"
#include "regions_test.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmEditRegion.h"
#include "ui_frmRegion.h"

namespace {

using regionstest::Names;

// Offers one region of each sort: ABROAD external, EAST internal, and OLDKIND, whose GroupFlags of
// 1 makes it neither. The helpers read and move the selection in the list.
class RegionManagementDialog : public regionstest::RegionsTest {
 protected:
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("ABROAD", false).Region("EAST");
    // Inserted by hand to get that flag value, with blanks around the description to show that the
    // list trims it.
    model.Db().Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) "
                       "VALUES ('@', 'OLDKIND', '  Kind one  ', 1)");
    Open();
  }

  Names Listed(frmRegion& dialog) {
    Names names;
    const QTreeWidget& list = *dialog.Controls().lvRegions;
    for (int i = 0; i < list.topLevelItemCount(); ++i) names.push_back(list.topLevelItem(i)->text(0).toStdString());
    return names;
  }
  std::string Current(frmRegion& dialog) { return dialog.Controls().lvRegions->currentItem()->text(0).toStdString(); }
  // A name that is not in the list leaves the selection as it was, so a later read of the current
  // item would describe another region.
  void Select(frmRegion& dialog, const std::string& region) {
    QTreeWidget& list = *dialog.Controls().lvRegions;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
      if (list.topLevelItem(i)->text(0).toStdString() == region) {
        list.setCurrentItem(list.topLevelItem(i));
        list.topLevelItem(i)->setSelected(true);
      }
  }
  // Selects the region as a side effect, which decides whether Edit and Delete are enabled
  // afterwards. The image number is read from the item's user data.
  int Image(frmRegion& dialog, const std::string& region) {
    Select(dialog, region);
    return dialog.Controls().lvRegions->currentItem()->data(0, Qt::UserRole).toInt();
  }
  // Answers the edit dialog: name (unless empty), description, kind, then OK.
  void AnswerEdit(const std::string& name, const std::string& description, bool internal) {
    // The captures are copies because this runs when the edit dialog shows, after AnswerEdit has
    // returned and its arguments may be gone.
    testsupport::WhenModalShows<frmEditRegion>([=](frmEditRegion& edit) {
      Ui::frmEditRegion& ui = edit.Controls();
      // An empty name leaves the box as Setup filled it, which is how an edit keeps the region's
      // name.
      if (!name.empty()) ui.txtName->setText(QString::fromStdString(name));
      ui.txtDescription->setText(QString::fromStdString(description));
      (internal ? ui.optInternalRegion : ui.optExternalRegion)->click();
      ui.cmdOK->click();
    });
  }
};

TEST_F(RegionManagementDialog, ListsTheRegionsWithTheirKinds) {
  frmRegion dialog(prompt, Opened(), settings.Family);
  Ui::frmRegion& ui = dialog.Controls();
  EXPECT_EQ(dialog.windowTitle(), "Region Management");
  EXPECT_EQ(ui.cmdOK->text(), "Close");
  EXPECT_FALSE(ui.lblToggleMessage->isHidden());
  // The template's "-" region is in the database but must not be listed.
  EXPECT_EQ(Listed(dialog), (Names{"_GLOBAL", "ABROAD", "EAST", "OLDKIND", "REGION1"}));
  EXPECT_EQ(ui.lvRegions->topLevelItem(3)->text(1), "Kind one");
  EXPECT_EQ(Current(dialog), "_GLOBAL");
  EXPECT_FALSE(ui.cmdEdit->isEnabled());
  EXPECT_FALSE(ui.cmdDelete->isEnabled());
  // The image follows the kind: 37 for _GLOBAL, 36 external, 35 internal, 16 for a region that is
  // neither.
  const std::pair<const char*, int> images[] = {{"_GLOBAL", 37}, {"ABROAD", 36}, {"EAST", 35}, {"OLDKIND", 16}};
  for (const auto& [region, image] : images) EXPECT_EQ(Image(dialog, region), image) << region;
  // The loop left OLDKIND selected, so the button that was disabled for _GLOBAL is now enabled.
  EXPECT_TRUE(ui.cmdEdit->isEnabled());
  EXPECT_FALSE(dialog.RebuildLVsRequired() || dialog.RegionAdded());

  Open(true);
  frmRegion other(prompt, Opened(), settings.Family);
  EXPECT_TRUE(other.Controls().lblToggleMessage->isHidden());
  // In the other family the kinds are not told apart, so EAST has 16 here in place of 35.
  EXPECT_EQ(Image(other, "EAST"), 16);
}

// The advice after creating a region depends first on the kind. OUTSIDE is external and gets the
// short text although the same-time-slices flag is set; for internal regions that flag picks
// between the other two.
TEST_F(RegionManagementDialog, NewGivesAdviceByKindAndTimeSlices) {
  struct Case {
    const char* region;
    bool internal;
    bool sameTimeSlices;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"SAME", true, true, "New Region needs values for G_DRATE and for G_YRFR",
       "The new Region 'SAME' contains the same TimeSlice Items as existing Regions. You should:\r\n"
       "  1. Move to the Global tab and specify values for G_DRATE (in Region SAME).\r\n"
       "  2. Move to the TimeSlice tab and specify G_YRFR Values for TimeSlices in Region SAME."},
      {"OWN", true, false, "New Internal Region needs values for G_DRATE and may need additional TimeSlices",
       "The new Internal Region OWN contains only the ANNUAL TimeSlice. You should:\r\n"
       "  1. Move to the Global tab and specify values for G_DRATE (in Region OWN).\r\n"
       "  2. Move to the TimeSlice tab and specify any additional TimeSlices needed in Region OWN."},
      {"OUTSIDE", false, true, "New External Region created",
       "The new External Region OUTSIDE has been created, containing the ANNUAL TimeSlice."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    // Set directly on the opened model, so the test need not build time slices that match or
    // differ.
    Opened().Flags.SameTimeSlicesInEveryRegion = c.sameTimeSlices;
    // A new dialog for each case starts with its results unset, while the regions created in
    // earlier passes stay in the database.
    frmRegion dialog(prompt, Opened(), settings.Family);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    // Must come before cmdNew_Click, which does not return until the edit dialog closes. The OK
    // queued above answers the advice message that follows.
    AnswerEdit(c.region, "New one", c.internal);
    dialog.cmdNew_Click();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Current(dialog), c.region);
    EXPECT_TRUE(dialog.RegionAdded());
    EXPECT_FALSE(dialog.RebuildLVsRequired());
  }
}

// A changed description needs no rebuild of the lists; a changed name does, and it does not count
// as an added region.
TEST_F(RegionManagementDialog, EditSelectsTheRegionAndMarksARename) {
  frmRegion dialog(prompt, Opened(), settings.Family);
  Select(dialog, "EAST");
  AnswerEdit("", "Changed", true);
  dialog.cmdEdit_Click();
  EXPECT_EQ(Current(dialog), "EAST");
  EXPECT_FALSE(dialog.RebuildLVsRequired());

  Select(dialog, "EAST");
  // Written out here because AnswerEdit would also overwrite the description and the kind, and
  // this step is to change the name alone.
  testsupport::WhenModalShows<frmEditRegion>([](frmEditRegion& edit) {
    edit.Controls().txtName->setText("WEST");
    edit.Controls().cmdOK->click();
  });
  dialog.cmdEdit_Click();
  EXPECT_EQ(Current(dialog), "WEST");
  EXPECT_TRUE(dialog.RebuildLVsRequired());
  EXPECT_FALSE(dialog.RegionAdded());
}

// The buttons are disabled for _GLOBAL, but the handlers are called directly here, so they have to
// refuse by themselves. Each refusal shows one message, hence two queued answers.
TEST_F(RegionManagementDialog, GlobalCannotBeEditedOrDeleted) {
  frmRegion dialog(prompt, Opened(), settings.Family);
  Select(dialog, "_GLOBAL");
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog.cmdEdit_Click();
  dialog.cmdDelete_Click();
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, "Editing of Region _GLOBAL is not allowed!");
  EXPECT_EQ(prompt.Messages()[1].text, "Deletion of Region _GLOBAL is not allowed!");
  EXPECT_EQ(prompt.Messages()[1].title, "");
  EXPECT_EQ(Listed(dialog).size(), 5u);
  EXPECT_FALSE(dialog.RebuildLVsRequired());
}

// Cancel must leave the region and the results untouched; OK then removes it from the list and
// from the model's collections.
TEST_F(RegionManagementDialog, DeleteAsksFirst) {
  frmRegion dialog(prompt, Opened(), settings.Family);
  Select(dialog, "EAST");
  prompt.Press(ui::Answer::Cancel);
  dialog.cmdDelete_Click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // Refers into the prompt's own list, so it is read before the next click adds a message.
  const ui::Message& question = prompt.Messages()[0];
  EXPECT_EQ(question.title, "Confirm Deletion of Region 'EAST'");
  EXPECT_EQ(question.text,
            "Please confirm that you wish to delete the Region 'EAST' and all associated Data and Results.\r\n"
            "NOTE: This deletion cannot be undone!");
  EXPECT_EQ(question.buttons, ui::Buttons::OKCancel);
  // The second button is Cancel, so confirming without a choice does not delete.
  EXPECT_EQ(question.defaultButton, 2);
  EXPECT_TRUE(Opened().gcolRegions.Contains("EAST"));
  EXPECT_FALSE(dialog.RebuildLVsRequired());

  prompt.Press(ui::Answer::OK);
  dialog.cmdDelete_Click();
  EXPECT_EQ(Listed(dialog), (Names{"_GLOBAL", "ABROAD", "OLDKIND", "REGION1"}));
  // With the current item gone, the selection goes to the first entry.
  EXPECT_EQ(Current(dialog), "_GLOBAL");
  EXPECT_FALSE(Opened().gcolRegions.Contains("EAST"));
  // Open copied the regions into the selected ones, so a deleted region has to leave both
  // collections.
  EXPECT_FALSE(Opened().gcolSelectedRegions.Contains("EAST"));
  EXPECT_TRUE(dialog.RebuildLVsRequired());
}

TEST_F(RegionManagementDialog, DoubleClickSwitchesInternalAndExternalOnly) {
  frmRegion dialog(prompt, Opened(), settings.Family);
  // The numbers are the images expected after the double click: EAST goes from 35 to 36 and ABROAD
  // from 36 to 35, while _GLOBAL and OLDKIND keep theirs.
  const std::pair<const char*, int> switches[] = {{"EAST", 36}, {"ABROAD", 35}, {"_GLOBAL", 37}, {"OLDKIND", 16}};
  for (const auto& [region, image] : switches) {
    SCOPED_TRACE(region);
    Select(dialog, region);
    dialog.lvRegions_DblClick();
    EXPECT_EQ(Image(dialog, region), image);
  }
  // The switch has to reach the model's collections as well as the image.
  EXPECT_TRUE(Opened().gcolExternalRegions.Contains("EAST"));
  EXPECT_TRUE(Opened().gcolInternalRegions.Contains("ABROAD"));
  // Both unswitched regions hold GroupFlags 1, and the double click must not rewrite it.
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblRegions WHERE Region = 'OLDKIND'").ToLong(), 1);
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblRegions WHERE Region = '_GLOBAL'").ToLong(), 1);
  EXPECT_FALSE(dialog.RebuildLVsRequired() || dialog.RegionAdded());
}

// The result pair is rebuild required, then region added. Data mode 0 gives no reaction whatever
// the results are.
TEST(RegionManagementReaction, FollowsTheResultsTheModeAndTheTab) {
  using regions::RegionManagementReaction;
  const std::vector<std::string> added = {"W", "D", "G"};
  struct Case {
    const char* what;
    regions::RegionManagementResult result;
    int dataMode;
    bool regionsTab;
    RegionManagementReaction reaction;
  };
  // A rebuild covers an added region too, so with both results set the list of additions stays
  // empty. For an addition alone, the last value of the reaction follows regionsTab: true in mode
  // 1 on such a tab, false in mode 3 on another.
  const Case cases[] = {
      {"home page", {true, true}, 0, true, {}},
      {"nothing changed", {false, false}, 1, true, {}},
      {"rename or delete", {true, false}, 1, false, {true, {}, true}},
      {"both: the rebuild wins", {true, true}, 2, true, {true, {}, true}},
      {"added, parameter/global/trade tab", {false, true}, 1, true, {false, added, true}},
      {"added, another tab", {false, true}, 3, false, {false, added, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(regions::ReactionAfterRegionManagement(c.result, c.dataMode, c.regionsTab), c.reaction) << c.what;
}

}  // namespace
