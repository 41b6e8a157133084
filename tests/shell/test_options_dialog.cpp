/*
 * Drives the options dialog through its named boxes and click handlers, with a scripted prompt in
 * place of real message boxes. A test starts from a dialog that SetUp has filled through
 * BeforeShow; it edits boxes, calls the OK or Cancel handler, then reads Cancel(), Options() and
 * PerDatabase() for the outcome. A refused OK leaves Cancel() true, an accepted one makes it
 * false. Where a message is expected, its answer is queued with prompt.Press before the call that
 * shows it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <map>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/open_model.h"
#include "shell/frm_options.h"
#include "shell_testing.h"

namespace {

using shell::OptionsBox;

// The eight colours all differ, as do the three numbers, so a value that lands in the wrong box or
// field shows up in the comparisons.
core::ProgramOptions SomeOptions() {
  core::ProgramOptions o;
  o.GridColor = 1;
  o.BrowseColor = 2;
  o.AddColor = 3;
  o.AddSingleColor = 4;
  o.EditColor = 5;
  o.ProblemColor = 6;
  o.FilterColor = 7;
  o.GridFilterColor = 8;
  o.SpreadTextTipEnabled = true;
  o.SpreadTextTipDelay = 250;
  o.MaxItemsToSelect = 500;
  o.MaxRecordsToDisplay = 1000;
  o.AutoDBCompactEnabled = true;
  return o;
}

class OptionsDialog : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // In the braces, 7 is the compact frequency, 512 the database size and false the timing log
    // flag, as the tests below read them back.
    dialog.BeforeShow(SomeOptions(), database::AutoCompactSettings{7, 512, false}, settings.Family);
  }
  // findChild looks up the Qt object name and gives null when no child of that type has it, so
  // renaming a widget in the form breaks these tests at run time, not at compile time.
  QLineEdit* Box(const char* name) { return dialog.findChild<QLineEdit*>(name); }
  QCheckBox* Check(const char* name) { return dialog.findChild<QCheckBox*>(name); }

  frmOptions dialog{prompt};
};

TEST_F(OptionsDialog, OpensOnTheValuesGiven) {
  EXPECT_EQ(dialog.windowTitle(), "Options");
  EXPECT_EQ(Box("txtSpreadTextTipDelay")->text(), "250");
  EXPECT_EQ(Box("txtMaxNumberItemsInLV")->text(), "500");
  EXPECT_EQ(Box("txtMaxNumberSpreadRecords")->text(), "1000");
  EXPECT_EQ(Box("txtAutoDBCompactSize")->text(), "512");
  EXPECT_EQ(Box("txtAutoDBCompactFrequency")->text(), "7");
  // isHidden is true for a child only when it was hidden explicitly; isVisible would also be false
  // for boxes whose window has merely not been shown.
  EXPECT_TRUE(Box("txtAutoDBCompactFrequency")->isHidden());
  EXPECT_TRUE(Check("chkShowSpreadTextTips")->isChecked());
  EXPECT_TRUE(Check("chkAutoDBCompactEnabled")->isChecked());
  EXPECT_EQ(dialog.findChild<QComboBox*>("cboControlPart")->currentIndex(), 0);
  // Before OK has succeeded the dialog already counts as cancelled.
  EXPECT_TRUE(dialog.Cancel());
}

TEST_F(OptionsDialog, OKRefusesTheFirstBadValueWithItsMessage) {
  struct Case {
    const char* delay;
    const char* items;
    const char* rows;
    const char* size;
    const char* title;  // nullptr: accepted
    const char* text;
  };
  // The checks run in the order delay, items, rows, size and stop at the first failure: in the
  // second row both "-1" and "x" are bad, yet only the delay message is expected. Limits are tried
  // from both sides, 3000 accepted and 3001 refused.
  const Case cases[] = {
      {"abc", "500", "1000", "512", "Invalid Text Tip Value", "Please enter a valid number for the text tip display!"},
      {"-1", "x", "1000", "512", "Invalid Text Tip Value",
       "Please enter a number greater than or equal to 0 for the text tip display!"},
      {"250", "", "1000", "512", "Invalid Maximum Items to Select Value",
       "Please enter a valid number for the 'Maximum Items to Select' value!"},
      {"250", "0", "1000", "512", "Invalid Maximum Items to Select Value",
       "Please enter a number greater than 0 for the 'Maximum Items to Select' value!"},
      {"250", "3001", "1000", "512", "Invalid Maximum Items to Select Value",
       "ZORVEL has an absolute limit of 3000 for the 'Maximum Items to Select' value.\n"
       "Please enter a number less than or equal to 3000!"},
      {"250", "3000", "1e", "512", "Invalid Maximum Rows to Display Value",
       "Please enter a valid number for the 'Maximum Rows To Display' value!"},
      {"250", "3000", "0", "512", "Invalid Maximum Rows to Display Value",
       "Please enter a number greater than 0 for the 'Maximum Rows to Display' value!"},
      {"250", "3000", "1", "-1", "Invalid Size",
       "Please enter a number greater than or equal to 0 for the Database Size (in MB)!"},
      {"250", "3000", "1", "40000", "Invalid Size", "Please enter a valid number for the Database Size (in MB)!"},
      {"99999999999", "1", "1", "0", "Invalid Text Tip Value",
       "Please enter a valid number for the text tip display!"},
      {" 2.5 ", "1", "1", "0", nullptr, nullptr},
      {"25000", "2999.5", "1E3", "0", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // One dialog serves all the cases, so each refills it first. The frequency goes back to 7,
    // which is valid, and cannot add a message of its own.
    dialog.BeforeShow(SomeOptions(), database::AutoCompactSettings{7, 512, false}, settings.Family);
    Box("txtSpreadTextTipDelay")->setText(c.delay);
    Box("txtMaxNumberItemsInLV")->setText(c.items);
    Box("txtMaxNumberSpreadRecords")->setText(c.rows);
    Box("txtAutoDBCompactSize")->setText(c.size);
    prompt.Clear();
    if (c.title) prompt.Press(ui::Answer::OK);
    dialog.cmdOK_Click();
    if (!c.title) {
      EXPECT_FALSE(dialog.Cancel()) << c.delay;
      EXPECT_TRUE(prompt.Messages().empty()) << c.delay;
      continue;
    }
    EXPECT_TRUE(dialog.Cancel()) << c.text;
    // ASSERT rather than EXPECT, because the lines after it index the first message.
    ASSERT_EQ(prompt.Messages().size(), 1u) << c.text;
    EXPECT_EQ(prompt.Messages()[0].title, c.title);
    EXPECT_EQ(prompt.Messages()[0].text, c.text);
    EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  }
  // The last case: numbers rounded halves to even, a stored delay above the box's limit untouched.
  EXPECT_EQ(dialog.Options().SpreadTextTipDelay, 25000);
  // 2999.5 lies halfway between 2999 and 3000, and 3000 is the even one; it is also the highest
  // value allowed.
  EXPECT_EQ(dialog.Options().MaxItemsToSelect, 3000);
  // Exponent notation counts as a number: "1E3" is read as 1000, while the unfinished "1e" is
  // refused above.
  EXPECT_EQ(dialog.Options().MaxRecordsToDisplay, 1000);
  EXPECT_EQ(dialog.PerDatabase().AutoDBCompactSize, 0);
}

TEST_F(OptionsDialog, TheHiddenFrequencyIsCheckedToo) {
  // The other boxes keep their valid values from SetUp, so this one alone can cause the refusal.
  Box("txtAutoDBCompactFrequency")->setText("-3");
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(prompt.Messages().at(0).text,
            "Please enter a number greater than or equal to 0 for the Repair and Compact Database Frequency!");
}

TEST_F(OptionsDialog, LeavingABoxChecksItsText) {
  struct Case {
    OptionsBox box;
    const char* text;
    const char* message;  // nullptr: passes
  };
  // Leaving a box applies other rules than OK does. A delay of 20001 is stopped here though OK
  // accepts 25000, and 0 rows passes here though OK refuses it.
  const Case cases[] = {
      {OptionsBox::TextTipDelay, "  ", "Please enter a text tip delay between 0 and 20000 milliseconds!"},
      {OptionsBox::TextTipDelay, "20001", "The maximum text tip delay allowed is 20000 milliseconds!"},
      {OptionsBox::TextTipDelay, "20000", nullptr},
      {OptionsBox::MaxItems, "", "Please enter a number greater than 0 for the 'Maximum Items to Select' value!"},
      {OptionsBox::MaxRows, "", "Please enter a number greater than 0 for the 'Maximum Rows to Display' value!"},
      {OptionsBox::MaxRows, "0", nullptr},
  };
  const std::map<OptionsBox, const char*> boxes = {{OptionsBox::TextTipDelay, "txtSpreadTextTipDelay"},
                                                   {OptionsBox::MaxItems, "txtMaxNumberItemsInLV"},
                                                   {OptionsBox::MaxRows, "txtMaxNumberSpreadRecords"}};
  for (const Case& c : cases) {
    Box(boxes.at(c.box))->setText(c.text);
    prompt.Clear();
    if (c.message) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(dialog.LeaveBox(c.box), c.message == nullptr) << c.text;
    if (c.message) {
      EXPECT_EQ(prompt.Texts().at(0), c.message);
    }
  }
}

TEST_F(OptionsDialog, TheNumberBoxesTakeOnlyDigitsButTheSizeBoxTakesAnything) {
  QLineEdit* delay = Box("txtSpreadTextTipDelay");
  delay->clear();
  // keyClicks sends real key events, so the box can reject single characters: "1a-2.3" leaves
  // "123". setText bypasses that, which is how other tests put "abc" in the same box.
  QTest::keyClicks(delay, "1a-2.3");
  EXPECT_EQ(delay->text(), "123");
  QLineEdit* size = Box("txtAutoDBCompactSize");
  size->clear();
  QTest::keyClicks(size, "-1");
  EXPECT_EQ(size->text(), "-1");
  EXPECT_EQ(prompt.BeepCount(), 0);
}

TEST_F(OptionsDialog, TextTipsOffGreysTheDelayAndOKReturnsTheDelayAsTyped) {
  Check("chkShowSpreadTextTips")->setChecked(false);
  EXPECT_FALSE(Box("txtSpreadTextTipDelay")->isEnabled());
  // setText still works on a disabled box; the 900 must come back even though tips are off.
  Box("txtSpreadTextTipDelay")->setText("900");
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_FALSE(dialog.Options().SpreadTextTipEnabled);
  EXPECT_EQ(dialog.Options().SpreadTextTipDelay, 900);
}

TEST_F(OptionsDialog, ThePartsPositionDecidesWhichColourChanges) {
  auto* parts = dialog.findChild<QComboBox*>("cboControlPart");
  ASSERT_EQ(parts->count(), 8);
  EXPECT_EQ(parts->itemText(4), "Background Color (Add Row - Empty List)");
  // List order is not field order: position 4 changes ProblemColor, the sixth colour in
  // SomeOptions.
  parts->setCurrentIndex(4);
  prompt.Colour(0x123456);
  dialog.cmdModifyColor_Click();
  prompt.Colour(std::nullopt);  // cancelled: nothing changes, nothing is said
  dialog.cmdModifyColor_Click();
  core::ProgramOptions expected = SomeOptions();
  expected.ProblemColor = 0x123456;
  dialog.cmdOK_Click();
  // Comparing the whole struct also proves that no other option changed on its way through the
  // dialog.
  EXPECT_EQ(dialog.Options(), expected);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(OptionsDialog, TheTimingLogBelongsToTheOtherFamilyOnly) {
  // The stored flag is true here, yet under the fixture's family it is shown unchecked and comes
  // back false after OK.
  dialog.BeforeShow(SomeOptions(), database::AutoCompactSettings{7, 512, true}, settings.Family);
  EXPECT_FALSE(dialog.findChild<QGroupBox*>("fraTimingLog")->isEnabled());
  EXPECT_FALSE(Check("chkCreateRunModelTimingLog")->isChecked());
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.PerDatabase().CreateRunModelTimingLog);

  // This changes settings.Family in place; BeforeShow must run again for the dialog to take up the
  // new family.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  dialog.BeforeShow(SomeOptions(), database::AutoCompactSettings{7, 512, true}, settings.Family);
  EXPECT_TRUE(Check("chkCreateRunModelTimingLog")->isChecked());
  dialog.cmdOK_Click();
  EXPECT_TRUE(dialog.PerDatabase().CreateRunModelTimingLog);
}

TEST_F(OptionsDialog, CancelRunsNoCheck) {
  // With no number in the box and no answer queued, a check run on cancelling would show up as a
  // message.
  Box("txtSpreadTextTipDelay")->clear();
  dialog.cmdCancel_Click();
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_TRUE(prompt.Messages().empty());
}

}  // namespace
