/*
 * Drives two parameter dialogs and the text conversions behind one of them. The first group sets
 * up the details dialog through its setters, changes the comment box and reads back the cancel
 * flag and comment. The second checks how default values, opcodes and decimal places turn into
 * text and back, then how the properties dialog enables its boxes, shows its public fields and
 * writes them back on OK but not on a close. Properties are assigned before the dialog is shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

#include "selector/forms/frm_edit_param.h"
#include "selector/forms/frm_parameter_info.h"
#include "selector/param_properties.h"
#include "shell/shell_testing.h"
#include "ui_frmEditParam.h"
#include "ui_frmParameterInfo.h"

namespace {

using shelltest::ShellTest;

// --- Parameter Details ---------------------------------------------------------------------------

TEST_F(ShellTest, ParameterDetailsEnablesOKOnlyWhileTheCommentDiffers) {
  frmParameterInfo dialog(prompt);
  dialog.SetEditAllowed(true);
  dialog.SetMessage("Parameter: ACT_BND");
  // This text becomes the baseline that the box is compared with.
  dialog.SetComment("given");
  QPlainTextEdit* comment = dialog.Controls().txtComment;
  EXPECT_FALSE(dialog.Controls().cmdOK->isEnabled());
  comment->setPlainText("changed");
  EXPECT_TRUE(dialog.Controls().cmdOK->isEnabled());
  // Typing the original text back disables OK again, so the rule compares contents and does not
  // merely remember that an edit took place.
  comment->setPlainText("given");
  EXPECT_FALSE(dialog.Controls().cmdOK->isEnabled());
  // An empty comment is a valid answer that differs from the given one; it must come back as empty
  // text, not as a cancel.
  comment->clear();
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(dialog.Comment(), "");
}

TEST_F(ShellTest, ParameterDetailsReadOnlyLocksTheCommentAndShowsClose) {
  frmParameterInfo dialog(prompt);
  dialog.SetMessage("Parameter: ACT_BND");
  dialog.SetComment("You cannot enter a comment until the add row has been added to the database!");
  dialog.SetEditAllowed(false);
  // The box is read-only but stays enabled, so a long comment can still be scrolled and selected.
  EXPECT_TRUE(dialog.Controls().txtComment->isEnabled());
  EXPECT_TRUE(dialog.Controls().txtComment->isReadOnly());
  // The dialog is never shown here, so isVisible would be false for every control; isHidden
  // reports the explicit hiding alone.
  EXPECT_TRUE(dialog.Controls().cmdOK->isHidden());
  EXPECT_EQ(dialog.Controls().cmdCancel->text(), "Close");
}

TEST_F(ShellTest, ParameterDetailsClosedByTheTitleBarIsCancelled) {
  frmParameterInfo dialog(prompt);
  dialog.SetEditAllowed(true);
  dialog.SetComment("given");
  // Starts from false, so the true found after the close can only come from closing the dialog.
  dialog.SetCancel(false);
  dialog.show();
  dialog.Controls().txtComment->setPlainText("changed");
  dialog.close();
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(dialog.Comment(), "given");
}

TEST_F(ShellTest, ParameterDetailsAsTheGridOpensIt) {
  // Registered first, since ShowParameterDetails runs the dialog modally and returns only after it
  // has closed.
  testsupport::WhenModalShows<frmParameterInfo>([](frmParameterInfo& shown) {
    EXPECT_EQ(shown.Controls().txtInfo->toPlainText(), "Parameter: ACT_BND");
    shown.Controls().txtComment->setPlainText("new comment");
    shown.cmdOK_Click();
  });
  const selector::ParameterDetailsAnswer answer =
      selector::ShowParameterDetails(prompt, "Parameter: ACT_BND", "old", true);
  EXPECT_FALSE(answer.cancel);
  EXPECT_EQ(answer.comment, "new comment");
}

// --- Edit Parameter Properties ---------------------------------------------------------------------

TEST(ParamProperties, TheBoxesReadBack) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // The longest leading number counts and the rest is dropped: 1.2.3 gives 1.2, and 2E+ gives 2
  // because the exponent has no digits. A lone minus sign gives 0, while blank text gives no value
  // at all, which callers must keep apart from 0.
  for (const Case& c : std::vector<Case>{{"1-2", 1}, {"1.2.3", 1.2}, {"-", 0}, {"", std::nullopt}, {"  ", std::nullopt},
                                         {"-.5", -0.5}, {" 12.50 ", 12.5}, {"-3x", -3}, {"2E", 2}, {"2E+", 2},
                                         {"2.5E-3x", 0.0025}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(selector::DefaultValueOfText(c.text), c.value);
  }
  // What the box shows reads back as the same number, also where it shows an exponent.
  for (const double value : {1e-5, 2.5e20, -3e-7, 1e15, 0.0001, 123456789012345.0, -0.5}) {
    const std::string shown = selector::DefaultValueText(value);
    SCOPED_TRACE(shown);
    EXPECT_EQ(selector::DefaultValueOfText(shown), value);
  }
  struct Code {
    std::string text;
    std::string code;
  };
  // Leading zeros go but the last digit stays, so 007 becomes 7 and 0 remains 0; blank text
  // becomes empty.
  for (const Code& c : std::vector<Code>{{"007", "7"}, {"0012", "12"}, {"0", "0"}, {"", ""}, {" ", ""}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(selector::IEOptcodeOfText(c.text), c.code);
  }
  EXPECT_EQ(selector::DecimalPlacesOfText(""), 0);
  EXPECT_EQ(selector::DecimalPlacesOfText("3"), 3);
  EXPECT_EQ(selector::DefaultValueText(std::nullopt), "");
  // The text carries 15 significant digits, so one third does not survive a round trip through it,
  // unlike the values in the loop above.
  EXPECT_EQ(selector::DefaultValueText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(selector::IEOptcodeText("0012"), "12");
}

class EditParam : public ShellTest {
 protected:
  // Sets each property anew, so values left by an earlier showing of the same dialog do not carry
  // over.
  void Show(int dataMode, bool tid) {
    dialog.DataMode = dataMode;
    dialog.ShortName = "NCAP_COST";
    dialog.Description = "Investment cost";
    dialog.DecimalPlaces = 2;
    dialog.DefaultValue = 1.0 / 3;
    dialog.IEOptcodeDefault = "5";
    dialog.Compulsory = true;
    dialog.TID = tid;
    dialog.show();
  }
  Ui::frmEditParam& Ui() { return dialog.Controls(); }
  // The prompt belongs to the base class, which is constructed before this member, so it exists
  // when the dialog receives it.
  frmEditParam dialog{prompt};
};

TEST_F(EditParam, TheDataModeAndTimeIndependenceEnableTheBoxes) {
  struct Case {
    int dataMode;
    bool tid;
    bool description, defaultValue, ieOptcode, compulsory;
  };
  // Mode 1 opens every box, except that a time independent parameter has no opcode to edit. Mode 2
  // leaves only the decimal places open, and mode 3 adds the description to them.
  for (const Case& c : std::vector<Case>{{1, false, true, true, true, true},
                                         {1, true, true, true, false, true},
                                         {2, false, false, false, false, false},
                                         {3, false, true, false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.dataMode) + (c.tid ? " TID" : " TS"));
    Show(c.dataMode, c.tid);
    EXPECT_EQ(Ui().txtDescription->isEnabled(), c.description);
    EXPECT_EQ(Ui().txtDefaultValue->isEnabled(), c.defaultValue);
    EXPECT_EQ(Ui().lblDefaultValue->isEnabled(), c.defaultValue);
    EXPECT_EQ(Ui().txtDefaultIEOptcode->isEnabled(), c.ieOptcode);
    EXPECT_EQ(Ui().lblDefaultIEOptcode->isEnabled(), c.ieOptcode);
    EXPECT_EQ(Ui().chkCompulsory->isEnabled(), c.compulsory);
    EXPECT_TRUE(Ui().txtDecimalPlaces->isEnabled());
    // One dialog serves all rows, so it is closed before the next Show assigns new properties.
    dialog.reject();
  }
}

TEST_F(EditParam, TheBoxesShowThePropertiesAndOKReadsThemBack) {
  Show(1, false);
  EXPECT_EQ(Ui().txtName->text(), "NCAP_COST");
  EXPECT_EQ(Ui().txtDefaultValue->text(), "0.333333333333333");
  EXPECT_EQ(Ui().txtDefaultIEOptcode->text(), "5");
  EXPECT_TRUE(Ui().chkCompulsory->isChecked());
  Ui().txtDecimalPlaces->setText("4");
  Ui().txtDefaultIEOptcode->setText("007");
  Ui().chkCompulsory->setChecked(false);
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel);
  EXPECT_EQ(dialog.DecimalPlaces, 4);
  EXPECT_EQ(dialog.DefaultValue, 1.0 / 3);  // its box untouched: as given, not the 15 digits shown
  EXPECT_EQ(dialog.IEOptcodeDefault, "7");
  EXPECT_FALSE(dialog.Compulsory);
  EXPECT_EQ(dialog.Description, "Investment cost");
}

TEST_F(EditParam, AnEmptyDescriptionDisablesOKAndALongOneIsCut) {
  // The width is set before showing, like the other properties.
  dialog.DescriptionWidth = 10;
  Show(1, false);
  Ui().txtDescription->setPlainText("");
  EXPECT_FALSE(Ui().cmdOK->isEnabled());
  Ui().txtDescription->setPlainText("x");
  EXPECT_TRUE(Ui().cmdOK->isEnabled());
  // The 24 characters are cut to the width of 10, which leaves exactly the first word.
  Ui().txtDescription->setPlainText("Investment cost per unit");
  EXPECT_EQ(Ui().txtDescription->toPlainText(), "Investment");
}

TEST_F(EditParam, TheTitleBarCloseIsACancelThatKeepsTheProperties) {
  Show(1, false);
  Ui().txtDescription->setPlainText("Changed");
  // Read back, the emptied box would mean no default value; finding one third afterwards shows
  // that a close does not read the boxes.
  Ui().txtDefaultValue->setText("");
  dialog.close();
  EXPECT_TRUE(dialog.Cancel);
  EXPECT_EQ(dialog.Description, "Investment cost");
  EXPECT_EQ(dialog.DefaultValue, 1.0 / 3);
}

}  // namespace
