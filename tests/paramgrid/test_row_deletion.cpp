// Deleting whole rows of the edited scenario, and a new record from cell values.

#include "database/component_lookups.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kAll;
using gridtest::kEdit;


class RowDeletionTest : public gridtest::GridControllerTest {
 protected:
  // The process tab's time-series grid in Edit Data with P1 of both regions, S edited: rows 1 and
  // 2 ACT_BND of S, rows 3 and 4 NCAP_COST of BASE, row 5 the add row.
  CTable& EditP1() {
    // The confirmation for a single row names its component by description, so the lookups are
    // loaded before anything is deleted.
    basGlob::LoadComponentLookups(Model());
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    CTable& table = Table("T", false, 31);
    Select({{"REGION1", {"P1"}}, {"REGION2", {"P1"}}});
    table.ChangeItem();
    // The tests address rows by number and rely on this order. It is EXPECT and not ASSERT because
    // ASSERT returns without a value, which a function returning a reference does not allow.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"S ACT_BND REGION1 P1", "S ACT_BND REGION2 P1",
                                                 "BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION2 P1"}));
    return table;
  }
  long long Count(const std::string& table, const std::string& scenario) {
    // A table name cannot be bound as a parameter, so it is joined into the text, while the
    // scenario is bound.
    return Db()
        .Scalar("SELECT Count(*) FROM " + table + " WHERE ScenarioName = ?", {scenario})
        .ToLong();
  }
};

TEST_F(RowDeletionTest, RefusesSelectionsItCannotDelete) {
  struct Case {
    const char* what;
    // Blocks read first column, first row, last column, last row. Values begin at column 13, so a
    // block that starts at 12 takes in the I/E column and is neither a whole row nor values alone.
    std::vector<grid::Block> blocks;
    // True means that RemoveRecord has dealt with the request, even if only by refusing it. False
    // hands it back to the caller, as for a block of value cells, which are cleared and not
    // deleted as rows.
    bool result;
    std::string text;  // the message, if any
    std::string title;
  } cases[] = {
      {"value cells only: the caller clears them", {{13, 1, 14, 2}}, false, "", ""},
      {"nothing selected", {}, false, "", ""},
      {"a block from the I/E column", {{12, 1, 14, 2}}, true, "You can only delete whole rows or TS/TID values.",
       "Invalid Selection"},
      {"whole rows and values", {{kAll, 1, kAll, 1}, {13, 2, 14, 2}}, true,
       "You can only delete whole rows or TS/TID values.", "Invalid Selection"},
      {"with the add row", {{kAll, 4, kAll, 5}}, true, "You cannot delete from the 'Add' row", "Add Row Selected"},
      {"rows of BASE only", {{kAll, 3, kAll, 4}}, true, "The row(s) that you have selected are not editable.",
       "No deleteable rows"},
  };
  CTable& table = EditP1();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompt.Clear();
    if (!c.text.empty()) prompt.Press(ui::Answer::OK);
    SelectBlocks(c.blocks);
    EXPECT_EQ(table.Rows().RemoveRecord(), c.result);
    // Must stop here on a mismatch, since the first message is read next.
    ASSERT_EQ(prompt.Messages().size(), c.text.empty() ? 0u : 1u);
    if (!c.text.empty()) {
      EXPECT_EQ(prompt.Messages()[0].text, c.text);
      EXPECT_EQ(prompt.Messages()[0].title, c.title);
    }
    // Holds for all cases, the ones with whole rows of S in the selection included: one unsuitable
    // block or the add row refuses the entire request.
    EXPECT_EQ(Count("tblTDATA", "S"), 2);
  }
}

TEST_F(RowDeletionTest, DeletesTheEditableRowsAfterTheConfirmation) {
  // The deletion asks for the selector of a component in order to register the changed item there.
  // "T" gets the fixture's selector, which keeps its ownership, and other components get none.
  tabs_.lookup = [&](std::string_view component) -> selector::SelectorState* {
    return component == "T" ? selector_.get() : nullptr;
  };
  CTable& table = EditP1();
  // Carries the same key as the ACT_BND row of REGION2, with '-' in the unused positions, so it
  // has to go together with that row.
  Db().Execute(
      "INSERT INTO tblTDataComments (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
      "Parameter, Comment) VALUES ('REGION2', '-', 'P1', '-', '-', '-', '-', '-', 'S', 'ACT_BND', 'why')");

  // Three rows, two of them of S: No deletes nothing.
  SelectBlocks({{kAll, 1, kAll, 3}});
  prompt.Press(ui::Answer::No);
  EXPECT_TRUE(table.Rows().RemoveRecord());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"You have selected 2 editable rows. Are you sure you want to "
                                                     "delete these parameters from scenario S?"});
  EXPECT_EQ(Count("tblTDATA", "S"), 2);

  // Yes deletes those two, and the comment of one of them, in one go.
  prompt.Clear();
  prompt.Press(ui::Answer::Yes);
  // The selection is not set again: after a No it must still be in place for the second attempt.
  EXPECT_TRUE(table.Rows().RemoveRecord());
  EXPECT_EQ(Count("tblTDATA", "S"), 0);
  // What remains in the table is BASE alone, so its count equals the total.
  EXPECT_EQ(Count("tblTDATA", "BASE"), Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong());
  EXPECT_EQ(Count("tblTDataComments", "S"), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"BASE NCAP_COST REGION1 P1", "BASE NCAP_COST REGION2 P1"}));
  // The key joins item and region with "!", and is registered for the REGION2 row although that
  // row is gone from the grid.
  EXPECT_TRUE(selector_->RegisteredModifiedKeys().Contains("P1!REGION2"));
  // The cursor on the first row selected, which still holds data.
  EXPECT_EQ(grid.ActiveCell().row, 1);
}

TEST_F(RowDeletionTest, OneRowIsNamedInTheConfirmation) {
  // Gives one of the two S rows a second region. DescribeRow leaves out positions that hold "-",
  // so row 1 gets no Region2 line and row 2 does.
  Db().Execute("UPDATE tblTDATA SET Region2 = 'REGION1' WHERE ScenarioName = 'S' AND Region = 'REGION2'");
  CTable& table = EditP1();
  const std::string process = basGlob::GetComponentDescription(Model(), "T");
  ASSERT_FALSE(process.empty());
  EXPECT_EQ(table.Rows().DescribeRow(1), "ACT_BND with components:\n\n  Region:  REGION1\n  " + process + ":  P1\n");
  EXPECT_EQ(table.Rows().DescribeRow(2),
            "ACT_BND with components:\n\n  Region:  REGION2\n  Region2:  REGION1\n  " + process + ":  P1\n");

  // Taken before the deletion, because afterwards row 2 is the BASE row that moved up.
  const std::string description = table.Rows().DescribeRow(2);
  SelectBlocks({{kAll, 2, kAll, 2}});
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(table.Rows().RemoveRecord());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"You have selected 1 editable row. Are you sure you want to "
                                                     "delete parameter " + description + "\nfrom scenario S?"});
  EXPECT_EQ(Rows(), (std::vector<std::string>{"S ACT_BND REGION1 P1", "BASE NCAP_COST REGION1 P1",
                                               "BASE NCAP_COST REGION2 P1"}));
}

TEST_F(RowDeletionTest, AddRecord2WritesARowOfTheEditedScenario) {
  CTable& table = EditP1();
  // Indexed by grid column, so that values[4] is column 4; index 0 stays unused, which is why one
  // more than DataCols is needed.
  std::vector<std::string> values(static_cast<size_t>(table.DataCols() + 1));
  // The scenario given here is ignored: the row is looked up below under S, the edited scenario.
  values[1] = "BASE";
  values[2] = "NCAP_COST";
  values[4] = "REGION1";
  values[5] = "-";
  values[6] = "P2";
  for (int c = 7; c <= 11; ++c) values[static_cast<size_t>(c)] = "-";
  values[13] = "7";
  table.Rows().AddRecord2(values);
  EXPECT_EQ(Db()
                .Scalar("SELECT T2005 FROM tblTDATA WHERE ScenarioName = 'S' AND Item1 = 'P2'")
                .ToDouble(),
            7.0);
  // Queued after the first call, which must succeed without a message. The second call meets the
  // key just written and is refused.
  prompt.Press(ui::Answer::OK);
  table.Rows().AddRecord2(values);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"NCAP_COST, P2 already exists, you cannot add it again!"});
}

}  // namespace
