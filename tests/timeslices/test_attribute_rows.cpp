/*
 * Has the year-fraction and parent-row writers change tblTIDDATA through an open recordset, then
 * reads the table back with SQL. The fixture adds a scenario NEW for the tests to work in, so a
 * query on that scenario returns just what a test planted and what the writer made of it. A
 * scripted prompt goes into each call, and an answer is queued only where a warning is expected.
 */
#include "platform/dao/recordset.h"
#include "time_slice_test.h"
#include "timeslices/attribute_rows.h"

namespace {

using timeslicetest::Rows;

class AttributeRowWriters : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Scenario("NEW");
  }
  // The rows of the scenario NEW: Item2, Item5, Item6, Parameter, Value, LibraryOperator, HasComment.
  Rows NewRows() {
    return Query(
        "SELECT Item2, Item5, Item6, Parameter, Value, LibraryOperator, HasComment FROM tblTIDDATA "
        "WHERE ScenarioName = 'NEW' ORDER BY Parameter, Item5, Item6");
  }
  Rows Parents() {
    return Query(
        "SELECT Item6, Value FROM tblTIDDATA WHERE Region = 'REGION1' AND Item5 = 'D1' AND "
        "Parameter = 'TS_PARENT' AND ScenarioName = 'NEW' ORDER BY Item6");
  }
  // The writers receive this recordset, opened on the primary key, while the checks read the same
  // table through Query and Column.
  dao::Recordset TidData() { return Db().OpenTable("tblTIDDATA", "PrimaryKey"); }
};

TEST_F(AttributeRowWriters, ANewAnnualAndANewSeasonalSlice) {
  dao::Recordset rows = TidData();
  // Four calls give three rows: ANNUAL gets the fraction 1.0, SUMMER an empty one, and the parent
  // call for ANNUAL succeeds without writing a row, since ANNUAL is the top slice.
  for (const char* slice : {"ANNUAL", "SUMMER"}) {
    EXPECT_TRUE(modNewTimeSliceTIMES::CreateGYRFRInstance(prompt, rows, "REGION1", slice, "NEW", false));
    EXPECT_TRUE(modNewTimeSliceTIMES::CreateTSPARENTInstance(prompt, rows, "REGION1", slice, "ANNUAL", "NEW"));
  }
  EXPECT_EQ(NewRows(), (Rows{{"_", "ANNUAL", "-", "G_YRFR", "1.0", "N", "0"},
                             {"_", "SUMMER", "-", "G_YRFR", "<null>", "N", "0"},
                             {"-", "SUMMER", "ANNUAL", "TS_PARENT", "1.0", "N", "0"}}));
}

TEST_F(AttributeRowWriters, AnExistingYearFractionIsEmptiedOnCreateAndKeptOnEdit) {
  struct Case {
    const char* slice;
    bool keepExisting;
    const char* value;
  };
  const Case cases[] = {{"SUMMER", false, "<null>"}, {"ANNUAL", false, "1.0"}, {"SUMMER", true, "0.25"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slice) + (c.keepExisting ? " kept" : " created"));
    // Column below filters on the scenario alone, so a row left by the preceding case would show
    // up as a second value.
    Db().Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = 'NEW'");
    model.TimeIndependent(
        {.region = "REGION1", .parameter = "G_YRFR", .items = {"-", "_", "-", "-", c.slice}, .scenario = "NEW"}, 0.25);
    dao::Recordset rows = TidData();
    EXPECT_TRUE(modNewTimeSliceTIMES::CreateGYRFRInstance(prompt, rows, "REGION1", c.slice, "NEW", c.keepExisting));
    // The planted 0.25 becomes empty for a created SUMMER, 1.0 for a created ANNUAL, and stays
    // 0.25 with keepExisting. A single value also proves that the existing row was changed and no
    // second one added.
    EXPECT_EQ(Column("SELECT Value FROM tblTIDDATA WHERE ScenarioName = 'NEW'"), timeslicetest::Names{c.value});
  }
}

TEST_F(AttributeRowWriters, EditingTheParent) {
  struct Case {
    const char* what;
    Rows before;  // parent, value
    const char* oldParent;
    const char* newParent;
    Rows after;
  };
  // Only the parent's name and the value decide the outcome: 3 under an unchanged S1 goes back to
  // 1, but an empty value there is left empty.
  const Case cases[] = {
      {"a missing old row is created for the new parent", {}, "S1", "S2", {{"S2", "1.0"}}},
      {"an unchanged parent's value other than 1 is reset", {{"S1", "3"}}, "S1", "S1", {{"S1", "1.0"}}},
      {"an unchanged parent's empty value stays", {{"S1", ""}}, "S1", "S1", {{"S1", "<null>"}}},
      {"a new parent moves the row", {{"S1", "1.0"}}, "S1", "S2", {{"S2", "1.0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Db().Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = 'NEW'");
    // An empty string in the case table stands for a null Value; other texts are converted to
    // numbers, "3" to 3.0.
    for (const auto& row : c.before)
      model.TimeIndependent({.region = "REGION1",
                             .parameter = "TS_PARENT",
                             .items = {"-", "-", "-", "-", "D1", row[0]},
                             .scenario = "NEW"},
                            row[1].empty() ? dao::Value::Null() : dao::Value(std::stod(row[1])));
    dao::Recordset rows = TidData();
    EXPECT_TRUE(modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance(prompt, rows, "REGION1", "D1", c.oldParent,
                                                                   c.newParent, "NEW"));
    EXPECT_EQ(Parents(), c.after);
  }
  dao::Recordset rows = TidData();
  // ANNUAL never gets a parent row, even when old and new parent differ: the call reports success
  // and the count over all scenarios stays 0.
  EXPECT_TRUE(modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance(prompt, rows, "REGION1", "ANNUAL", "X", "Y", "NEW"));
  EXPECT_EQ(Column("SELECT COUNT(*) FROM tblTIDDATA WHERE Item5 = 'ANNUAL' AND Parameter = 'TS_PARENT'"),
            timeslicetest::Names{"0"});
}

TEST_F(AttributeRowWriters, AMoveOntoAnExistingParentRowWarnsAndFails) {
  for (const char* parent : {"S1", "S2"})
    model.TimeIndependent(
        {.region = "REGION1", .parameter = "TS_PARENT", .items = {"-", "-", "-", "-", "D1", parent}, .scenario = "NEW"},
        1);
  // Answers the warning. With rows for both S1 and S2 present, moving S1 to S2 would give two rows
  // the same key.
  prompt.Press(ui::Answer::OK);
  dao::Recordset rows = TidData();
  EXPECT_FALSE(modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance(prompt, rows, "REGION1", "D1", "S1", "S2", "NEW"));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string& text = prompt.Messages()[0].text;
  EXPECT_EQ(text.rfind("Unexpected error in modNewTimeSliceTIMES::EditOrCreateTSPARENTInstance: 3022 ", 0), 0u) << text;
  EXPECT_TRUE(text.ends_with(" Please contact Veltrane!")) << text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  // The failed move must leave both rows as planted, neither deleting S1 nor overwriting S2.
  EXPECT_EQ(Parents(), (Rows{{"S1", "1.0"}, {"S2", "1.0"}}));
}

}  // namespace
