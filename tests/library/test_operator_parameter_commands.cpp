/*
 * Runs the New, Edit and Delete commands for operator parameters on a main window's parameter tab
 * and checks what they leave in the two definition tables, the map table and the data tables. A
 * scripted dialog takes the user's place: it is handed the properties the command offers, may
 * change them, and returns whether to go on. Message box answers are queued with prompt.Press
 * before the command that asks for them, and the results are then read back with SQL. The last
 * test leaves the commands aside and checks how the technology tab's list of named filters is
 * refreshed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <vector>

#include "items/forms/parameter_commands.h"
#include "items/forms/selector_deletion_tab.h"
#include "items/item_command_rules.h"
#include "items/item_commands_test.h"
#include "items/window_subject.h"
#include "library/forms/frm_operator_param.h"
#include "selector/groups_filter.h"
#include "support/items_filter_rows.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using modOperatorParameter::OperatorParamProperties;

// Serves both as the GroupFlags value of the inserted definitions and as the set chosen on the
// parameter tab, so the two must stay the same for OP1 to be found there.
constexpr std::int32_t kOperatorParameters = modOperatorParameter::kOperatorParameterSetFlag;

// The library template with _LIBRARY, two named filters and an operator parameter OP1 (+ on ACT_BND,
// its map row and a time-series and a time-independent data row), open in a main window whose
// operator-parameter dialog is scripted.
class OperatorParameterCommands : public itemstest::ItemCommandsTest {
 protected:
  OperatorParameterCommands() : ItemCommandsTest({.templateFile = "TemplateTIMESMultiV6-Library.mdb"}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    dao::Database& db = model.Db();
    testsupport::AddItemsFilter(db, "FOSSIL", "Fossil plants", "E*");
    testsupport::AddItemsFilter(db, "RENEW", "Renewable plants", "R*");
    // An operator parameter is defined in both tables, so OP1 gets the same row in each. These
    // rows go in before the map row below, which foreign keys would otherwise refuse.
    for (const char* table : {"tblParamOperatorParams", "tblPARAMDATA"})
      db.Execute(std::string("INSERT INTO ") + table +
                     " (Parameter, Description, TID, Decimals, Compulsory, GroupFlags) VALUES ('OP1', 'operator one', 0, "
                     "3, 1, ?)",
                 {dao::Value(kOperatorParameters)});
    db.Execute(
        "INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, Component, "
        "TechFilter) VALUES ('OP1', 'ACT_BND', '+', 0, 'T', 'FOSSIL')");
    // Gives OP1 one row in each data table, so that the rename and delete tests can count what
    // became of its data.
    model.Item("REGION1", "T", "PP1", 1)
        .TimeSeries({.parameter = "OP1", .items = {"PP1"}}, {1, 2, 3, 4, 5, 6})
        .TimeIndependent({.parameter = "OP1", .items = {"PP1"}}, 7);
  }
  // Opens the model with the main window's operator-parameter commands, the dialog scripted.
  CSelector& OpenOperatorParameters(std::function<bool(OperatorParamProperties&)> dialog) {
    OpenWithItemDialogs();
    // The dialog has to be in place before a command runs, because the command calls it in the
    // middle of its work.
    dialogs.operatorParam = std::move(dialog);
    CSelector& selector = ShowTab("P");
    ChooseSet(selector, kOperatorParameters);
    return selector;
  }
  // The answer replaces the whole structure, so a property left out of it takes the structure's
  // own default and not the value the command offered. The copy captured by value lets the
  // returned function outlive the argument.
  static std::function<bool(OperatorParamProperties&)> Answer(OperatorParamProperties answers) {
    return [answers](OperatorParamProperties& shown) {
      shown = answers;
      return true;
    };
  }
  std::vector<testsupport::TextRow> Rows(const std::string& sql) { return testsupport::QueryRows(Db(), sql); }
  long long Scalar(const std::string& sql) { return Db().Scalar(sql).ToLong(); }
};

TEST_F(OperatorParameterCommands, NewWritesBothDefinitionsWithTheFixedValuesAndTheMapRow) {
  OperatorParamProperties shown;
  CSelector& selector = OpenOperatorParameters([&shown](OperatorParamProperties& p) {
    // The offered properties are copied before they are overwritten, as the checks after the
    // command are about what the dialog was first shown.
    shown = p;
    p = {.ShortName = "OPNEW", .Description = "A new one", .OperatorType = "×", .MarkalParameter = "ACT_CUM",
         .TechFilter = "RENEW", .DecimalPlaces = 2, .DefaultValue = std::nullopt, .IEOptcodeDefault = "",
         .Compulsory = true, .TID = true};
    return true;
  });
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  // These are the starting values New offers: empty names and operator, but 4 decimals, a default
  // of 1 and \"0\" as the interpolation code text.
  EXPECT_EQ(shown.FormCaption, "New Operator Parameter");
  EXPECT_EQ(shown.LabelTitle, "Specify Name, Description, Operator and other attributes for the New Operator Parameter");
  EXPECT_EQ(shown.DecimalPlaces, 4);
  EXPECT_EQ(shown.DefaultValue, 1.0);
  EXPECT_EQ(shown.IEOptcodeDefault, "0");
  EXPECT_TRUE(shown.ShortName.empty() && shown.OperatorType.empty() && shown.MarkalParameter.empty());

  for (const char* table : {"tblParamOperatorParams", "tblPARAMDATA"}) {
    SCOPED_TRACE(table);
    // A missing default value is stored as null while an empty IEOptCodeDefault stays an empty
    // text. Compulsory is expected to be 0 although the dialog answered true; it is among the
    // values New fixes itself, like the columns from GAMSArgs on.
    EXPECT_EQ(Rows(std::string("SELECT Description, Decimals, [Default], IEOptCodeDefault, TID, Compulsory, GAMSArgs, "
                               "GroupFlags, Component1, GroupFlags6, Cluster3, UnitCompNum, Bound FROM ") +
                   table + " WHERE Parameter = 'OPNEW'"),
              (std::vector<testsupport::TextRow>{{"A new one", "2", "<null>", "", "1", "0", "<null>", "1073741824",
                                                  "X", "1", "0", "-", "0"}}));
  }
  EXPECT_EQ(Rows("SELECT Parameter, OperatorType, TID, Component, TechFilter FROM tblMapOperatorParamsToTIMESParams "
                 "WHERE OperatorParameter = 'OPNEW'"),
            (std::vector<testsupport::TextRow>{{"ACT_CUM", "×", "1", "T", "RENEW"}}));
  // The new parameter must also be the current one in the list, so New has to refresh the tab
  // after writing.
  EXPECT_EQ(CurrentKey(selector), "OPNEW");
}

TEST_F(OperatorParameterCommands, NewCancelledOrFailingInItsSecondWriteLeavesTheDatabaseAsItWas) {
  // The dialog reads this flag through a reference, so one script serves both runs: refused first,
  // accepted after it is set to false.
  bool cancel = true;
  CSelector& selector = OpenOperatorParameters([&cancel](OperatorParamProperties& p) {
    // ACT_BND is a model parameter: its tblParamData row refuses the second definition.
    p = {.ShortName = "ACT_BND", .Description = "clash", .OperatorType = "+", .MarkalParameter = "ACT_COST",
         .TechFilter = "FOSSIL"};
    return !cancel;
  });
  // The digests cover the tables as they stand before either run, and both runs are compared with
  // this one snapshot.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  EXPECT_EQ(testsupport::DigestTables(Db()), before);

  cancel = false;
  // Answers the error message that the second run shows; the cancelled run needed no answer.
  prompt.Press(ui::Answer::OK);
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  // Searching with rfind at position 0 is a test for the beginning of the text, so whatever
  // follows the error number may vary.
  EXPECT_EQ(prompt.Messages().back().text.rfind("Unexpected error in CSelector::CreateItemMain: 3022", 0), 0u)
      << prompt.Messages().back().text;
  // The first definition was already written when the second one failed, so equal digests show
  // that it was taken back too.
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

TEST_F(OperatorParameterCommands, NewEditsAMapRowLeftUnderTheSameName) {
  CSelector& selector = OpenOperatorParameters(Answer(
      {.ShortName = "OPLEFT", .Description = "left over", .OperatorType = "O", .MarkalParameter = "ACT_COST",
       .TechFilter = "RENEW"}));
  dao::Database& db = Db();
  db.Execute("PRAGMA foreign_keys = OFF");
  db.Execute("INSERT INTO tblMapOperatorParamsToTIMESParams (OperatorParameter, Parameter, OperatorType, TID, "
             "Component, TechFilter) VALUES ('OPLEFT', 'ACT_BND', '+', 0, 'T', 'FOSSIL')");
  db.Execute("PRAGMA foreign_keys = ON");
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  // One row with the new values shows that New changed the leftover row in place: a second row, or
  // ACT_BND still standing there, would fail the comparison.
  EXPECT_EQ(Rows("SELECT Parameter, OperatorType, TechFilter FROM tblMapOperatorParamsToTIMESParams WHERE "
                 "OperatorParameter = 'OPLEFT'"),
            (std::vector<testsupport::TextRow>{{"ACT_COST", "O", "RENEW"}}));
}

TEST_F(OperatorParameterCommands, EditAndNewNeedTheTablesAndWarnWithoutTheLibraryRegion) {
  CSelector& selector = OpenOperatorParameters([](OperatorParamProperties&) { return false; });
  // Edit works on the selected item, so OP1 has to be selected before the loop reaches it.
  ASSERT_TRUE(selector.SelectSingleLVItem("OP1", false));
  const std::string tables =
      "Your current ZORVEL database does not have some of the system tables that are necessary to use Operator "
      "Parameters! Return to the Home Screen and invoke 'Add Library Region Facilities'.";
  const std::string note =
      "Note that your ZORVEL database does not contain the _LIBRARY region! Operator Parameters are only relevant "
      "when your database contains this region!";
  for (auto command : {&New, &Edit}) {
    // At this point the library tables still count as present and just the region is missing,
    // which calls for the milder note.
    TheModel().LibraryRegionExists = false;
    prompt.Press(ui::Answer::OK);
    command(selector);
    EXPECT_EQ(prompt.Messages().back().text, note);
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
    // Now both flags are false, and the message about the missing tables must come instead of the
    // note about the region.
    TheModel().LibraryRegionDatabase = false;
    prompt.Press(ui::Answer::OK);
    command(selector);
    EXPECT_EQ(prompt.Messages().back().text, tables);
    // Both flags are set back so that Edit starts from the same state as New did.
    TheModel().LibraryRegionDatabase = TheModel().LibraryRegionExists = true;
  }
}

TEST_F(OperatorParameterCommands, AnEditKeepingTheNameLeavesTheOperatorDefinitionAndWritesTheTabRow) {
  CSelector& selector = OpenOperatorParameters([](OperatorParamProperties& p) {
    // Unlike the tests that replace the whole structure, this dialog changes four properties and
    // leaves the rest, the name included, as Edit loaded them from OP1.
    p.Description = "operator one, edited";
    p.DecimalPlaces = 5;
    p.Compulsory = false;
    p.OperatorType = "×";
    return true;
  });
  ASSERT_TRUE(selector.SelectSingleLVItem("OP1", false));
  // The snapshot takes every column, so a change to any field of the operator definitions would
  // show.
  const auto definition = Rows("SELECT * FROM tblParamOperatorParams");
  Edit(selector);
  EXPECT_EQ(Rows("SELECT * FROM tblParamOperatorParams"), definition);
  // After this edit the two definition tables differ: OP1 has 5 decimals here and still 3 in
  // tblParamOperatorParams.
  EXPECT_EQ(Rows("SELECT Description, Decimals, Compulsory FROM tblPARAMDATA WHERE Parameter = 'OP1'"),
            (std::vector<testsupport::TextRow>{{"operator one, edited", "5", "0"}}));
  EXPECT_EQ(Rows("SELECT OperatorType FROM tblMapOperatorParamsToTIMESParams WHERE OperatorParameter = 'OP1'"),
            (std::vector<testsupport::TextRow>{{"×"}}));
}

TEST_F(OperatorParameterCommands, AMissingRowIsNamedAndTheOtherWritesGoOn) {
  CSelector& selector = OpenOperatorParameters([](OperatorParamProperties& p) {
    // Changing the name makes this edit a rename from OP1 to OP9, which has to reach several
    // tables.
    p.ShortName = "OP9";
    return true;
  });
  ASSERT_TRUE(selector.SelectSingleLVItem("OP1", false));
  dao::Database& db = Db();
  db.Execute("PRAGMA foreign_keys = OFF");  // the map row stays, and no longer follows a rename
  db.Execute("DELETE FROM tblParamOperatorParams WHERE Parameter = 'OP1'");
  db.Execute("PRAGMA foreign_keys = ON");
  // Two answers are queued, one for each table whose row is not found.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Edit(selector);
  const auto& messages = prompt.Messages();
  // The check must stop the test here, because subtracting 2 from a smaller unsigned size would
  // wrap round and index far outside the list.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2].text, "Unable to find Operator Parameter 'OP1' in tblParamOperatorParams!");
  EXPECT_EQ(messages.back().text, "Unable to find Operator Parameter 'OP1' in tblMapOperatorParamsToTIMESParams!");
  // The tab's definition and the time-series row now carry the new name, so the missing rows did
  // not end the edit early.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblPARAMDATA WHERE Parameter = 'OP9'"), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblTDATA WHERE Parameter = 'OP9'"), 1);
}

TEST_F(OperatorParameterCommands, DeletingTwoRemovesTheirDefinitionsAndMapRowsButKeepsTheirData) {
  CSelector& selector = OpenOperatorParameters(Answer(
      {.ShortName = "OP2", .Description = "operator two", .OperatorType = "O", .MarkalParameter = "ACT_COST",
       .TechFilter = "RENEW"}));
  // Adds OP2 beside OP1 from the setup, which makes two items to delete at once.
  items::CreateItemMain(itemstest::WindowSubject(), selector);
  selector.mlvItems->selectAll();
  // Brings the selector's own count in line with the list after selectAll; the assertion below
  // makes sure that the deletion really starts from two items.
  selector.UpdateLVSelection(false);
  ASSERT_EQ(selector.miNumItemsSelected, 2);
  prompt.Press(ui::Answer::Yes);
  items::cmdDelete_Click(itemstest::WindowSubject());
  EXPECT_EQ(prompt.Messages().back().text.rfind("You have selected 2 Operator Parameters for Deletion.", 0), 0u);
  // The setup and New put just OP1 and OP2 into these tables, so a count without a condition must
  // fall to 0.
  for (const char* table : {"tblParamOperatorParams", "tblMapOperatorParamsToTIMESParams"})
    EXPECT_EQ(Scalar(std::string("SELECT count(*) FROM ") + table), 0) << table;
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblPARAMDATA WHERE Parameter IN ('OP1', 'OP2')"), 0);
  // Deleting the definition does not take the data rows along: both rows that the setup gave OP1
  // are still there.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblTDATA WHERE Parameter = 'OP1'"), 1);
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblTIDDATA WHERE Parameter = 'OP1'"), 1);
}

TEST_F(OperatorParameterCommands, TheTechnologyTabsListIsRefilledOnlyWhileItListsNamedFilters) {
  OpenOperatorParameters([](OperatorParamProperties&) { return false; });
  CSelector& technology = ShowTab("T");
  const int sets = technology.m_cboGroups->count();
  const std::string firstSet = technology.m_cboGroups->itemText(0).toStdString();
  // The combo lists sets at this moment, so a renamed filter must neither add an entry nor replace
  // the first one.
  Db().Execute("UPDATE tblItemsFilters SET Item = 'AAFOSSIL' WHERE Item = 'FOSSIL'");
  library::RefreshTechnologyTabNamedFilters(Page(), TheModel().ItemNameWidth, Selection());
  EXPECT_EQ(technology.m_cboGroups->count(), sets);
  EXPECT_EQ(technology.m_cboGroups->itemText(0).toStdString(), firstSet);

  technology.m_optNamedFilter->setChecked(true);
  // Switches the combo from sets to named filters; from here on a refresh has something to refill.
  technology.ToggleToAlternateFilterType();
  technology.SelectItemInNamedFilterGroupsCombo("RENEW");
  // The tab and the shared selection each remember the filter's name, so both are set to the entry
  // shown in the combo.
  Selection().SetCurrentNamedFilterName(technology.msNamedGroupsFilterName = "RENEW");
  // The filter being shown disappears under its old name, which forces the refresh to choose
  // another.
  Db().Execute("UPDATE tblItemsFilters SET Item = 'RENEWABLE' WHERE Item = 'RENEW'");
  library::RefreshTechnologyTabNamedFilters(Page(), TheModel().ItemNameWidth, Selection());
  std::vector<std::string> names;
  // An entry holds more than the bare name, so the name is cut out by the model's item name width
  // before it is compared.
  for (int i = 0; i < technology.m_cboGroups->count(); ++i)
    names.push_back(selector::FilterNameOfEntry(technology.m_cboGroups->itemText(i).toStdString(),
                                                TheModel().ItemNameWidth));
  EXPECT_NE(std::find(names.begin(), names.end(), "RENEWABLE"), names.end());
  EXPECT_EQ(technology.m_cboGroups->currentIndex(), 0) << "the filter shown is gone: the first";
  // The fallback must reach both remembered names as well as the combo, or the tab would go on
  // filtering by a name that no longer exists.
  EXPECT_EQ(technology.msNamedGroupsFilterName, names[0]);
  EXPECT_EQ(Selection().CurrentNamedFilterName(), names[0]);
}

}  // namespace
