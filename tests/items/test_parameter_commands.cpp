/*
 * Checks the New, Edit and Browse commands on the parameter tab, for ordinary and for operator
 * parameters. A test chooses a set and an entry, arranges what the dialog will do, and runs the
 * command, which fills the dialog, waits for its result and writes to the database. Most tests
 * script the dialog with a function that changes the properties and returns true for OK or false
 * for Cancel. Two others let the real window open and work its boxes and buttons, to check how
 * typed text becomes a stored value.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

#include "item_commands_test.h"
#include "items/forms/parameter_commands.h"
#include "items/item_command_rules.h"
#include "selector/forms/frm_edit_param.h"
#include "window_subject.h"

namespace {

constexpr std::int32_t kPARAM = 1;

class ParameterCommands : public itemstest::ItemCommandsTest {
 protected:
  // The set has to be chosen before the entry, since the list shows the parameters of that set.
  // The reload counter is cleared last, so that only reloads caused by the command under test are
  // counted.
  CSelector& ShowParameter(std::int32_t set, const std::string& parameter) {
    CSelector& selector = ShowTab("P");
    ChooseSet(selector, set);
    EXPECT_TRUE(selector.SelectSingleLVItem(parameter, false)) << parameter;
    selector.UpdateLVSelection(false);
    reloads = 0;
    return selector;
  }
  // The brackets are needed because a column such as Default is also an SQL keyword. The parameter
  // is bound, but the table and field names are joined in as text.
  dao::Value Field(const std::string& table, const std::string& parameter, const std::string& field) {
    return Db().Scalar("SELECT [" + field + "] FROM " + table + " WHERE Parameter = ?",
                                        {dao::Value(parameter)});
  }
  static std::string ListDescription(const CSelector& selector) {
    return selector.mlvItems->currentItem()->text(1).toStdString();
  }
};

TEST_F(ParameterCommands, EditWritesThePropertiesButNotTheNameAndReloadsForDecimalsOrCode) {
  Open();
  struct Case {
    std::string name;
    bool browse;
    std::function<void(items::ParamProperties&)> change;
    bool reloaded;
  };
  // The cases run in order on the same row without a reset, so later ones start from what earlier
  // ones wrote. For this reason the checks compare with the whole set of properties the dialog
  // ended with, and not only with the one just changed.
  const Case cases[] = {
      {"description", false, [](items::ParamProperties& p) { p.Description = "new words"; }, false},
      {"default and compulsory", false,
       [](items::ParamProperties& p) {
         p.DefaultValue = 2.5;
         p.Compulsory = true;
       },
       false},
      {"decimals", false, [](items::ParamProperties& p) { p.DecimalPlaces = 2; }, true},
      {"option code, by Browse", true, [](items::ParamProperties& p) { p.IEOptcodeDefault = "5"; }, true},
      {"name and TID stay", false,
       [](items::ParamProperties& p) {
         // The dialog hands back a new name and TID, but for an ordinary parameter the command
         // must ignore both.
         p.ShortName = "OTHER";
         p.TID = true;
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CSelector& selector = ShowParameter(kPARAM, "ACT_BND");
    items::ParamProperties expected;
    // The function stands in for the dialog: it receives the filled properties, changes them,
    // keeps a copy for the checks and returns true, as OK does.
    dialogs.editParam = [&](items::ParamProperties& p) {
      each.change(p);
      expected = p;
      return true;
    };
    items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, each.browse);
    EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Description").TextOr(), expected.Description);
    EXPECT_EQ(ListDescription(selector), expected.Description);
    EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Decimals").ToLong(), expected.DecimalPlaces);
    // An absent default is stored as null, not as zero.
    EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Default").IsNull(), !expected.DefaultValue);
    EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "IEOptCodeDefault").TextOr(), expected.IEOptcodeDefault);
    EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Compulsory").ToBool(), expected.Compulsory);
    EXPECT_FALSE(Field("tblPARAMDATA", "ACT_BND", "TID").ToBool());
    EXPECT_EQ(Count("SELECT count(*) FROM tblPARAMDATA WHERE Parameter = 'OTHER'"), 0);
    // Edits of the description, the default or the compulsory flag must leave the counter at 0, as
    // must the ignored name and TID.
    EXPECT_EQ(reloads > 0, each.reloaded);
  }
}

// Browse shows a default below 1E-4 with an exponent; OK on the dialog as it opened keeps that
// default and writes nothing at all.
TEST_F(ParameterCommands, OKOnAnUntouchedDialogWritesNothing) {
  Open();
  dao::Database& db = Db();
  db.Execute("UPDATE tblPARAMDATA SET [Default] = 0.00001 WHERE Parameter = 'ACT_BND'");
  CSelector& selector = ShowParameter(kPARAM, "ACT_BND");
  // The trigger logs each row that an UPDATE touches, even one that stores the same values again,
  // which comparing the fields could not reveal. It is created after the test's own UPDATE, so
  // that one is not logged.
  db.Execute("CREATE TEMP TABLE writes (Parameter TEXT)");
  db.Execute("CREATE TEMP TRIGGER written AFTER UPDATE ON tblPARAMDATA BEGIN INSERT INTO writes VALUES "
             "(NEW.Parameter); END");
  Page().SetDataMode(selector::kBrowseData);
  std::string shown;
  // This has to be registered before the command runs, because the command does not return until
  // the modal dialog is closed.
  testsupport::WhenModalShows<frmEditParam>([&](frmEditParam& dialog) {
    shown = dialog.findChild<QLineEdit*>("txtDefaultValue")->text().toStdString();
    dialog.cmdOK_Click();
  });
  items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, true);
  // The box shows 0.00001 as 1E-05. Had OK treated that text as an edit, a write would have been
  // logged.
  EXPECT_EQ(shown, "1E-05");
  EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Default").ToDouble(), 0.00001);
  EXPECT_EQ(Count("SELECT count(*) FROM writes"), 0);
}

TEST_F(ParameterCommands, ACancelledDialogWritesNothing) {
  Open();
  CSelector& selector = ShowParameter(kPARAM, "ACT_BND");
  // The description is changed before false is returned, so the test would fail if the command
  // wrote the properties without looking at the result.
  dialogs.editParam = [](items::ParamProperties& p) {
    p.Description = "not kept";
    return false;
  };
  items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false);
  EXPECT_EQ(Field("tblPARAMDATA", "ACT_BND", "Description").TextOr(), "Bound on the activity of a process");
}

// An operator parameter OP1 with its definitions, mapping and data rows, in a database with the
// library-region tables.
class OperatorParameters : public itemstest::ItemCommandsTest {
 protected:
  OperatorParameters() : ItemCommandsTest({.templateFile = "TemplateTIMESMultiV6-Library.mdb"}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    dao::Database& db = model.Db();
    // The definition is kept in two tables, and OP1 goes into both with the same values.
    for (const char* table : {"tblParamOperatorParams", "tblPARAMDATA"})
      db.Execute(std::string("INSERT INTO ") + table +
                 " (Parameter, Description, TID, Decimals, Compulsory, GroupFlags) VALUES ('OP1', 'operator one', 0, 3, "
                 "0, ?)",
                 {dao::Value(items::kOperatorParameterSet)});
    db.Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES ('OP1', 'ACT_BND', '+', 0, 'T', 'ALL')");
    // One row with values by year and one without, so that a rename has to reach both data tables.
    model.Item("REGION1", "T", "PP1", 1)
        .TimeSeries({.parameter = "OP1", .items = {"PP1"}}, {1, 2, 3, 4, 5, 6})
        .TimeIndependent({.parameter = "OP1", .items = {"PP1"}}, 7);
  }
};

TEST_F(OperatorParameters, ARenameCarriesTheDefinitionsTheMappingAndTheDataRows) {
  Open();
  CSelector& selector = ShowTab("P");
  ChooseSet(selector, items::kOperatorParameterSet);
  ASSERT_TRUE(selector.SelectSingleLVItem("OP1", false));
  modOperatorParameter::OperatorParamProperties shown;
  dialogs.operatorParam = [&](modOperatorParameter::OperatorParamProperties& p) {
    // The copy is taken before the changes, so the checks below see what the command filled in,
    // including the parameter and filter that came from the mapping row.
    shown = p;
    p.ShortName = "OP2";
    p.Compulsory = true;
    p.OperatorType = "O";
    return true;
  };
  items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false);
  EXPECT_EQ(shown.FormCaption, "Edit Operator Parameter");
  EXPECT_EQ(shown.LabelTitle,
            "Edit Name or Description or Operator or other attributes for Operator Parameter\r\nOP1: operator one");
  EXPECT_EQ(shown.MarkalParameter, "ACT_BND");
  EXPECT_EQ(shown.TechFilter, "ALL");
  for (const char* table : {"tblParamOperatorParams", "tblPARAMDATA"}) {
    // Both tables must have lost OP1 and gained exactly one OP2. Compulsory was set to true in the
    // dialog but is still 0.
    SCOPED_TRACE(table);
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + table + " WHERE Parameter = 'OP1'"), 0);
    // A rename writes no compulsory flag.
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + table + " WHERE Parameter = 'OP2' AND Compulsory = 0"), 1);
  }
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapOperatorParamsToTIMESParams WHERE OperatorParameter = 'OP2' AND "
                  "OperatorType = 'O'"),
            1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblTDATA WHERE Parameter = 'OP2'"), 1);
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'OP2'"), 1);
  // The two counts are added, so the sum is 0 only if neither data table still has a row under the
  // old name.
  EXPECT_EQ(Count("SELECT count(*) FROM tblTDATA WHERE Parameter = 'OP1'") +
                Count("SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'OP1'"),
            0);
  // The tab's selection and the current list entry must both follow the new name, or the next
  // command would act on one that no longer exists.
  EXPECT_EQ(selector.msItemRegion, "OP2");
  EXPECT_EQ(CurrentKey(selector), "OP2");
}

TEST_F(OperatorParameters, WithoutTheLibraryRegionANoteComesBeforeTheDialog) {
  Open();
  // The flag is changed on the opened model, which makes the command believe that the region is
  // absent although the template is unchanged.
  TheModel().LibraryRegionExists = false;
  CSelector& selector = ShowTab("P");
  ChooseSet(selector, items::kOperatorParameterSet);
  bool asked = false;
  dialogs.operatorParam = [&](modOperatorParameter::OperatorParamProperties& p) {
    asked = true;
    // Checked from inside the dialog, this shows the order: the note is already the latest message
    // when the dialog opens.
    EXPECT_EQ(prompt.Messages().back().text,
              "Note that your ZORVEL database does not contain the _LIBRARY region! Operator Parameters are only "
              "relevant when your database contains this region!");
    EXPECT_EQ(p.FormCaption, "New Operator Parameter");
    p.ShortName = "OP3";
    p.Description = "three";
    return true;
  };
  prompt.Press(ui::Answer::OK);
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  // The note is only information. After OK the dialog opens as usual, and OP3 is created and
  // becomes the current entry.
  EXPECT_TRUE(asked);
  EXPECT_EQ(CurrentKey(selector), "OP3");

  // Lacking the tables is worse than lacking the region: this time the latest message is the
  // refusal, where the note stood before.
  TheModel().LibraryRegionDatabase = false;
  prompt.Press(ui::Answer::OK);
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  EXPECT_EQ(prompt.Messages().back().text,
            "Your current ZORVEL database does not have some of the system tables that are necessary to use Operator "
            "Parameters! Return to the Home Screen and invoke 'Add Library Region Facilities'.");
}

TEST_F(OperatorParameters, NewWithAnotherSetOnTheParameterTabDoesNothing) {
  Open();
  CSelector& selector = ShowTab("P");
  // With this set chosen, New has nothing to create on the parameter tab.
  ChooseSet(selector, 1);
  dialogs.operatorParam = [](modOperatorParameter::OperatorParamProperties&) {
    ADD_FAILURE() << "no dialog expected";
    return false;
  };
  // Counting before the call lets the test ignore messages from opening the model and look only
  // for new ones.
  const std::size_t messages = prompt.Messages().size();
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  EXPECT_EQ(prompt.Messages().size(), messages);
  EXPECT_TRUE(dialogs.opened.empty());
}

// OK keeps a stored default of 16 or 17 digits unless its box's text was changed: the box shows 15
// digits, whose number is another. Both dialogs of the parameter tab, opened by Edit on a
// parameter (ACT_BND) and on an operator parameter (OP1).
TEST_F(OperatorParameters, OKKeepsAStoredDefaultUnlessItsTextWasChanged) {
  Open();
  struct Dialog {
    const char* name;
    const char* parameter;
    std::int32_t set;
    const char* window;  // the dialog's class
  };
  const Dialog dialogsOfTheTab[] = {{"parameter properties", "ACT_BND", kPARAM, "frmEditParam"},
                                    {"operator parameter", "OP1", items::kOperatorParameterSet, "frmOperatorParam"}};
  struct Case {
    const char* name;
    double stored;
    const char* decimals;      // typed into the decimal places, or null
    const char* defaultText;   // typed into the default value, or null
    double written;
  };
  // At 15 digits the sum reads 0.3 and the third reads 0.333333333333333. Turning either text back
  // into a number gives a different double from the stored one.
  const double third = 1.0 / 3, sum = 0.1 + 0.2;  // 0.30000000000000004
  // Text decides, not typing: entering 0.3 where 0.3 was shown leaves the text unchanged, so
  // 0.30000000000000004 stays. Entering 0.25 changes it and is stored. Changing only the decimal
  // places must not cause the default to be read from its box.
  const Case cases[] = {
      {"untouched, a third", third, nullptr, nullptr, third},
      {"untouched, a sum of 17 digits", sum, nullptr, nullptr, sum},
      {"the decimal places alone changed", third, "5", nullptr, third},
      {"the default typed anew as it was shown", sum, nullptr, "0.3", sum},
      {"the default changed", sum, nullptr, "0.25", 0.25},
  };
  for (const Dialog& dialog : dialogsOfTheTab)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(dialog.name) + ": " + c.name);
      // Every pass starts from the same decimals and its own stored default, so nothing is carried
      // over from the pass before.
      Db().Execute("UPDATE tblPARAMDATA SET [Default] = ?, Decimals = 3 WHERE Parameter = ?",
                   {dao::Value(c.stored), dao::Value(dialog.parameter)});
      CSelector& selector = ShowTab("P");
      ChooseSet(selector, dialog.set);
      ASSERT_TRUE(selector.SelectSingleLVItem(dialog.parameter, false));
      bool shown = false;
      // The hook waits for a plain QDialog because the two windows have different classes. The
      // object name then tells whether the right one opened.
      testsupport::WhenModalShows<QDialog>([&](QDialog& window) {
        shown = window.objectName() == dialog.window;
        // A null leaves the box as the dialog filled it, which is what the untouched cases need.
        if (c.decimals) window.findChild<QLineEdit*>("txtDecimalPlaces")->setText(c.decimals);
        if (c.defaultText) window.findChild<QLineEdit*>("txtDefaultValue")->setText(c.defaultText);
        window.findChild<QPushButton*>("cmdOK")->click();
      });
      items::BrowseOrEditItemMain(itemstest::WindowSubject(), selector, false);
      // If no dialog opened, the flag would still be false, and an unchanged default would
      // otherwise look like a pass.
      EXPECT_TRUE(shown);
      // The comparison is exact on purpose: a tolerance would accept 0.3 in place of
      // 0.30000000000000004, which is the very loss this test looks for.
      EXPECT_EQ(Db().Scalar("SELECT [Default] FROM tblPARAMDATA WHERE Parameter = ?", {dao::Value(dialog.parameter)})
                    .ToDouble(),
                c.written);
    }
}

}  // namespace
