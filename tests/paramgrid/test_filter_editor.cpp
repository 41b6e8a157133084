// The TS and TID filter dialog without its window: named filters saved, reloaded, applied,
// propagated and deleted, with every message through the scripted prompt.

#include <deque>
#include <functional>

#include "core/settings.h"
#include "database/model_family.h"
#include "selector/paramgrid/filter_editor.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kResults;
using Rows = std::vector<std::vector<std::string>>;

// What the user does in the save dialog when it shows.
using SaveAction = std::function<void(grid::FilterSave&)>;
// Looks the name up in the dialog's own list and passes its index, or -1 when it is absent, so one
// action serves both a new name and an overwrite. The comparison is exact: a name that differs
// only in case counts as absent.
SaveAction SaveAs(const std::string& name, const std::string& description = "") {
  return [=](grid::FilterSave& dialog) {
    int listed = -1;
    for (size_t i = 0; i < dialog.Names().size(); ++i)
      if (dialog.Names()[i] == name) listed = static_cast<int>(i);
    dialog.Save(name, listed, description);
  };
}
// Passes -1 whatever the list holds, as when the name is typed and not picked. The dialog has to
// find a clash from the text alone.
SaveAction TypeName(const std::string& name) {
  return [=](grid::FilterSave& dialog) { dialog.Save(name, -1, ""); };
}
const SaveAction kCancel = [](grid::FilterSave& dialog) { dialog.Cancel(); };
const SaveAction kApplyTemp = [](grid::FilterSave& dialog) { dialog.ApplyTemp(); };

// A data page tab: its selector and its two grid controllers.
struct Tab {
  // The grids are handed over by address, and each controller joins the selector only after it is
  // constructed. The second argument of Construct tells the two apart: false for the time-series
  // grid, true for the time-independent one.
  Tab(const std::string& component, const grid::ControllerInputs& inputs)
      : selector(component, inputs.settings, false, 0, inputs.dataMode), ts(inputs), tid(inputs) {
    ts.Construct(false, &tsGrid, &tsGrid);
    tid.Construct(true, &tidGrid, &tidGrid);
    ts.AddToSelector(component, &selector);
    tid.AddToSelector(component, &selector);
    // The selector keeps addresses of members, so a Tab must stay where it was built. The fixture
    // therefore holds each one by unique_ptr, which lets its vector grow without moving them.
    selector.tables = {&ts, &tid};
  }
  // Declared ahead of the controllers because members are destroyed in reverse order: the grids
  // outlive the controllers that point to them.
  grid::SheetGrid tsGrid, tidGrid;
  gridtest::TabSelector selector;
  CTable ts, tid;
};

class FilterDialog : public gridtest::GridControllerTest {
 protected:
  // Tests address the tabs by index: 0 is T, 1 is E and 2 is D. The mode starts as Edit, and a
  // test that needs another sets dataMode_ before it calls Open.
  void SetUp() override {
    GridControllerTest::SetUp();
    dataMode_ = kEdit;
    for (const char* component : {"T", "E", "D"})
      tabs.push_back(std::make_unique<Tab>(component, Inputs()));
  }
  // Built afresh for each Open, so a tab that a test appends later is included in the places the
  // dialog looks through.
  std::vector<selector::SelectorState*> Selectors() {
    std::vector<selector::SelectorState*> all;
    for (auto& tab : tabs) all.push_back(&tab->selector);
    return all;
  }
  // Opens the dialog on tab i.
  void Open(size_t i = 0, bool selectAll = false) {
    // The same editor is populated again on each call. Criteria reach it from the chosen tab's two
    // controllers, while the full selector list lets it find other tabs that specify the same
    // filter.
    Tab& tab = *tabs[i];
    editor.Populate(Model(), dataMode_, tab.ts.Filters(), tab.tid.Filters(), selectAll, &tab.selector, Selectors());
  }
  // Cells "text" by (col, row) of a criteria grid, in criteria form.
  static void Type(grid::SheetGrid& grid, int col, int row, const std::string& text) { grid.SetCellText(col, row, text); }
  long long Scalar(const std::string& sql, const dao::Params& params = {}) {
    return Db().Scalar(sql, params).ToLong();
  }
  // The stored cells of a filter as "TS|TID row col text".
  std::vector<std::string> StoredCells(const std::string& name) {
    // Sorting by TimeSeries in descending order puts the time-series cells first, so the expected
    // lists read TS before TID. Inside each grid the order is row, then column.
    std::vector<std::string> cells;
    for (dao::Reader r = Db().OpenReader(
             "SELECT TimeSeries, Row, Col, Text FROM tblFilterCells INNER JOIN tblFilterNames ON "
             "tblFilterCells.FilterID = tblFilterNames.FilterID WHERE FilterName = ? ORDER BY TimeSeries DESC, Row, Col",
             {name});
         r.Next();)
      cells.push_back(std::string(r.GetLong(0) ? "TS" : "TID") + " " + std::to_string(r.GetLong(1)) + " " +
                      std::to_string(r.GetLong(2)) + " " + r.Get(3).TextOr());
    return cells;
  }
  // Gives one letter for each mode the filter serves: "DR" for both, "-R" for results alone, "D-"
  // for data alone. A filter with no row gives "missing", which differs from a row with both flags
  // off.
  std::string Flags(const std::string& name) {
    dao::Reader r = Db().OpenReader(
        "SELECT FilterData, FilterResults FROM tblFilterNames WHERE FilterName = ?", {name});
    if (!r.Next()) return "missing";
    return std::string(r.GetLong(0) ? "D" : "-") + (r.GetLong(1) ? "R" : "-");
  }
  // Saves the dialog's criteria as a new named filter.
  void SaveNew(const std::string& name) {
    // The action is queued before the call because the dialog callback takes it while SaveFilter
    // is still running. A failed ASSERT here leaves only this helper, not the test that called it.
    actions.push_back(SaveAs(name));
    ASSERT_TRUE(editor.SaveFilter(false, false));
  }

  std::vector<std::unique_ptr<Tab>> tabs;
  // One entry is used up for each showing of the dialog, in order. A refused save shows the dialog
  // again, so such a test queues a second action.
  std::deque<SaveAction> actions;
  // Counts the showings over the whole test, including those made through SaveNew.
  int shown = 0;
  grid::SheetGrid criteriaTS, criteriaTID;
  // Declared last, so the grids, the queue and the counter that it and its callback use are built
  // before it and destroyed after it.
  grid::FilterEditor editor{prompt, criteriaTS, criteriaTID,
                            [this](grid::FilterSave& dialog, bool apply, bool selectAll, const std::string& plural,
                                   const std::string& modeWord) {
                              ++shown;
                              dialog.Prepare(apply, selectAll, plural, modeWord);
                              ASSERT_FALSE(actions.empty()) << "the save dialog shown once more than expected";
                              // Copied out before the pop, since pop_front destroys the element
                              // that a reference would still name.
                              const SaveAction action = actions.front();
                              actions.pop_front();
                              action(dialog);
                            }};
};

// Rows 1 and 3 of the time-series grid hold criteria with a blank row between, and the other grid
// starts at row 4. Saving closes the gaps in each grid separately: 1 and 3 become 1 and 2, and 4
// becomes 1. Plain text is also put in criteria form: REGION1 turns into an equality and P*, with
// its wildcard, into a Like.
TEST_F(FilterDialog, RowsWithCriteriaAreRenumberedAndApplied) {
  Open();
  EXPECT_EQ(editor.AppliedFilter(), "<New Filter>");
  EXPECT_EQ(editor.GridTS().RowHeaderText(1), "Look for:");
  EXPECT_EQ(editor.GridTS().RowHeaderText(20), "or:");
  Type(editor.GridTS(), 3, 1, "REGION1");
  Type(editor.GridTS(), 5, 3, "P*");
  Type(editor.GridTID(), 2, 4, "PRC_CAPACT");
  actions.push_back(SaveAs("Two rows", "the description"));
  ASSERT_TRUE(editor.SaveAndApply(false));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(editor.CancelPressed());
  EXPECT_EQ(StoredCells("Two rows"),
            (std::vector<std::string>{"TS 1 3 = \"REGION1\"", "TS 2 5 Like \"P*\"", "TID 1 2 = \"PRC_CAPACT\""}));
  EXPECT_EQ(editor.GridTS().CellText(5, 2), "Like \"P*\"");  // reloaded as saved
  EXPECT_EQ(editor.GridTS().CellText(5, 3), "");

  Tab& tab = *tabs[0];
  EXPECT_EQ(tab.selector.FilterName(), "Two rows");
  EXPECT_EQ(tab.selector.FilterDescription(), "the description");
  // The only Item1 criterion stands in row 2, yet two rows are reported. The number is thus the
  // last row in use and not a count of criteria, and row 1 of this item is blank.
  DisplayFilter& item1 = tab.ts.Filters().Item("Item1");
  EXPECT_EQ(item1.NumberOfRows(), 2);
  EXPECT_EQ(item1.FilterRows(2), "Like \"P*\"");
  EXPECT_EQ(tab.ts.Filters().Item("Region").Filter(), "= \"REGION1\"");
  EXPECT_EQ(tab.tid.Filters().Item("Parameter").NumberOfRows(), 1);

  // Opened again on another tab, the named filter is listed and loads.
  Open(1);
  // One filter is stored but two entries are listed: entry 0 is the new-filter entry, so stored
  // filters start at index 1.
  ASSERT_EQ(editor.FilterList().size(), 2u);
  editor.ChooseFilter(1);
  EXPECT_EQ(editor.GridTS().CellText(3, 1), "= \"REGION1\"");
  EXPECT_EQ(editor.Description(), "the description");
  EXPECT_TRUE(editor.DeleteEnabled());
}

// A grid whose criteria were all taken off is no longer filtered, though the other grid keeps its
// criteria.
TEST_F(FilterDialog, AGridWhoseCriteriaAreTakenOffIsNotFiltered) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  Type(editor.GridTID(), 2, 1, "PRC_CAPACT");
  actions.push_back(SaveAs("Both"));
  ASSERT_TRUE(editor.SaveAndApply(false));
  Tab& tab = *tabs[0];
  ASSERT_EQ(tab.tid.Filters().Item("Parameter").Filter(), "= \"PRC_CAPACT\"");
  ASSERT_FALSE(tab.tid.FilterEmpty());

  // Opening again fills the criteria grids from what the tab has applied, so the test starts from
  // both criteria and takes one off.
  Open();
  ASSERT_EQ(editor.GridTID().CellText(2, 1), "= \"PRC_CAPACT\"");
  Type(editor.GridTID(), 2, 1, "");
  actions.push_back(SaveAs("Regions only"));
  ASSERT_TRUE(editor.SaveAndApply(false));
  EXPECT_EQ(tab.ts.Filters().Item("Region").Filter(), "= \"REGION1\"");
  // An emptied item must lose its text and its row count, and the controller must then report
  // itself empty. Leftover criteria in any of these would keep the grid filtered.
  EXPECT_EQ(tab.tid.Filters().Item("Parameter").Filter(), "");
  EXPECT_EQ(tab.tid.Filters().Item("Parameter").NumberOfRows(), 0);
  EXPECT_TRUE(tab.tid.FilterEmpty());
}

// A criterion on the region column fits both modes and gives "DR", while the activity parameter
// typed in Results mode gives "-R". Names are shared between the modes, so Browse mode may not
// reuse one that belongs to a Results filter.
TEST_F(FilterDialog, TheModeFlagsFollowTheCriteriaAndAnotherModesNameIsRefused) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  SaveNew("Regions");
  EXPECT_EQ(Flags("Regions"), "DR");

  dataMode_ = kResults;
  Open();
  Type(editor.GridTS(), 2, 1, "VAR_ACT");
  SaveNew("Activity");
  EXPECT_EQ(Flags("Activity"), "-R");

  dataMode_ = kBrowse;
  Open();
  Type(editor.GridTS(), 2, 1, "NCAP_COST");
  // Answers are scripted ahead of the call that asks for them. This one acknowledges the refusal,
  // after which the save dialog returns and takes the cancel action.
  prompt.Press(ui::Answer::OK);
  // Lower case on purpose: the stored name is "Activity", and the clash must be found regardless
  // of case.
  actions.push_back(TypeName("activity"));
  actions.push_back(kCancel);
  EXPECT_FALSE(editor.SaveFilter(false, false));
  // Two showings come from the earlier saves, one from the refused name and one from the cancel
  // that follows.
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(prompt.Texts().back(),
            "The Name 'activity' is already being used for a Results mode Filter. Please enter another name.");
  EXPECT_EQ(prompt.Messages().back().title, "Cannot Save Filter");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblFilterNames"), 2);
}

TEST_F(FilterDialog, ABothModesFilterInUseInResultsCannotBeNarrowed) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  SaveNew("Regions");
  // The place counts even though the current mode is Edit and the current tab is another one: the
  // check goes over each tab's name for Results mode.
  tabs[1]->selector.SetFilterNameForDataMode(kResults, "Regions");
  // A criterion on the scenario column, typed in Edit mode, makes the filter fit data only. Saving
  // it under the old name would leave the Results tab specifying a filter that no longer serves
  // its mode.
  Type(editor.GridTS(), 1, 1, "BASE");
  prompt.Press(ui::Answer::OK);
  actions.push_back(SaveAs("Regions"));
  actions.push_back(kCancel);
  EXPECT_FALSE(editor.SaveFilter(false, false));
  EXPECT_EQ(prompt.Texts().back(),
            "You are trying to change Filter 'Regions' from a 'Data & Results' Filter to a 'Data Only' Filter. This is "
            "not allowed because this Filter is the Specified Filter on a Results tab. \n\nPlease enter another name "
            "for this Filter.");
  // Flags and cells are both checked, because a refusal must come before either table is touched.
  // The scenario criterion must not show up as a second stored cell.
  EXPECT_EQ(Flags("Regions"), "DR");
  EXPECT_EQ(StoredCells("Regions").size(), 1u);
}

// The three places are tab 0 in Edit mode, put there by SaveAndApply, tab 1 in Results mode and
// tab 2 in Edit mode. SaveFilter alone must still carry the new criteria to all of them once the
// overwrite is confirmed.
TEST_F(FilterDialog, AnOverwriteIsConfirmedAndReachesEveryTabThatSpecifiesIt) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  actions.push_back(SaveAs("Regions"));
  ASSERT_TRUE(editor.SaveAndApply(false));
  tabs[1]->selector.SetFilterNameForDataMode(kResults, "Regions");
  tabs[2]->selector.SetFilterNameForDataMode(kEdit, "Regions");

  Open();
  Type(editor.GridTS(), 3, 1, "REGION2");
  prompt.Press(ui::Answer::OK);
  actions.push_back(SaveAs("Regions"));
  ASSERT_TRUE(editor.SaveFilter(false, false));
  EXPECT_EQ(prompt.Texts().back(),
            "This Filter is the Specified Filter in 3 place(s) including for the current data mode and tab.\n\nIf you "
            "save with the current Name, the updated Filter settings will be applied when you return to these other "
            "data modes and/or tabs.\n\nAre you sure that you want the Filter to be updated with the current Name?");
  EXPECT_EQ(tabs[2]->ts.Filters().Item("Region").FilterRows(1), "= \"REGION2\"");
  // Filters() answers for the current mode, so the mode is switched to read what tab 1 holds for
  // Results. Tab 2 specifies the filter in Edit mode only, so there it has no Region rows.
  dataMode_ = kResults;
  EXPECT_EQ(tabs[1]->ts.Filters().Item("Region").FilterRows(1), "= \"REGION2\"");
  EXPECT_EQ(tabs[2]->ts.Filters().Item("Region").NumberOfRows(), 0);
  EXPECT_EQ(dataMode_, kResults);  // the mode came back
  dataMode_ = kEdit;

  // Cancelled: nothing written, the dialog comes again.
  Type(editor.GridTS(), 3, 1, "REGION1");
  prompt.Press(ui::Answer::Cancel);
  actions.push_back(SaveAs("Regions"));
  actions.push_back(kCancel);
  EXPECT_FALSE(editor.SaveFilter(false, false));
  // Still the cell from the confirmed save: the declined overwrite with REGION1 left nothing
  // behind.
  EXPECT_EQ(StoredCells("Regions"), std::vector<std::string>{"TS 1 3 = \"REGION2\""});
}

// A place is one pair of tab and mode, so the note depends on how many pairs name the filter and
// on whether the current pair is among them. The case with no places also shows that SaveFilter
// alone does not make a tab specify the filter.
TEST_F(FilterDialog, DeletingCountsThePlacesAndRenamesThem) {
  struct Case {
    const char* what;
    std::vector<std::pair<size_t, int>> specified;  // tab, mode
    std::string note;
  } cases[] = {
      {"three places including the current", {{0, kEdit}, {1, kResults}, {2, kEdit}},
       "\n\nNote: This Filter is the Specified Filter in 3 place(s) including for the current data mode and tab."},
      {"the current alone", {{0, kEdit}}, "\n\nNote: This Filter is the Specified Filter for the current data mode and tab."},
      {"another tab", {{1, kEdit}}, "\n\nNote: This Filter is the Specified Filter in 1 place(s) for other data modes and/or tabs."},
      {"nowhere", {}, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    prompt.Clear();
    // The round before leaves its deleted marker in the places it used. Clearing both modes of
    // each tab keeps those out of the next case.
    for (auto& tab : tabs)
      for (int mode : {kEdit, kResults}) tab->selector.SetFilterNameForDataMode(mode, "");
    Open();
    Type(editor.GridTS(), 3, 1, "REGION1");
    SaveNew("Doomed");
    for (const auto& [tab, mode] : each.specified) tabs[tab]->selector.SetFilterNameForDataMode(mode, "Doomed");
    prompt.Press(ui::Answer::OK);
    editor.DeleteFilter();
    EXPECT_EQ(prompt.Texts().back(), "Confirm deletion of Filter 'Doomed'." + each.note);
    // Each round saves one filter and deletes it, so both tables must be empty again; a cell row
    // left over would have no name row to belong to.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblFilterNames"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblFilterCells"), 0);
    for (const auto& [tab, mode] : each.specified)
      EXPECT_EQ(tabs[tab]->selector.FilterNameForDataMode(mode), "<Filter Deleleted>");
    EXPECT_EQ(editor.CurrentName(), "<New Filter>");
    Open();
    // The dialog opens on tab 0 in Edit mode and shows that place's name. Checking the first entry
    // is enough because tab 0, where a case uses it, is listed first.
    EXPECT_EQ(editor.AppliedFilter(), each.specified.empty() || each.specified[0].first != 0 ? "<New Filter>"
                                                                                            : "<Filter Deleleted>");
  }
}

// No answer is scripted for the first close, so a changed description alone must not raise a
// question. A changed row comparison does, and answering No keeps the dialog open.
TEST_F(FilterDialog, OnlyCriteriaAndRowComparisonEditsAskBeforeClosing) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  SaveNew("Regions");
  editor.SetDescription("changed");
  EXPECT_TRUE(editor.ConfirmClose());
  editor.SetRowComparison("Hide Identical Rows");
  prompt.Press(ui::Answer::No);
  EXPECT_FALSE(editor.ConfirmClose());
  EXPECT_EQ(prompt.Messages().back().title, "Changes Made");

  // Unchanged and saved: applied without the save dialog.
  editor.SetRowComparison("Show All Rows");
  EXPECT_TRUE(editor.SaveAndApply(true));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(editor.SelectAll());
}

// Empty means no criteria and the default row comparison. Changing the comparison alone is enough
// to make a filter that can be applied, and the temporary route needs no name from the user.
TEST_F(FilterDialog, EmptinessAndTheTemporaryFilter) {
  Open();
  EXPECT_TRUE(editor.IsFilterEmpty());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.SaveAndApply(false));
  EXPECT_EQ(prompt.Texts().back(), "You cannot apply an empty filter!");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.SaveFilter(false, false));
  EXPECT_EQ(prompt.Texts().back(), "You cannot save an empty Filter!");

  editor.SetRowComparison("Hide Identical Rows");
  EXPECT_FALSE(editor.IsFilterEmpty());
  actions.push_back(kApplyTemp);
  ASSERT_TRUE(editor.SaveAndApply(false));
  EXPECT_EQ(editor.RowCompOption(), "Hide Identical Rows");
  // The generated name is made from the plural of the component and the kind of mode, here data.
  EXPECT_EQ(tabs[0]->selector.FilterName(), "<Temp_" + basGlob::GetComponentPlural(Model(), "T") + "_Data>");
  // Finding flags at all shows that the temporary filter has a row in the names table just as a
  // named one does.
  EXPECT_EQ(Flags(tabs[0]->selector.FilterName()), "DR");
}

// The id 4294967296 is 2 to the power 32, whose low 32 bits are all zero. Cut to a narrower
// integer it would become 0 and match no stored cell, so both the load and the delete have to
// carry the full width.
TEST_F(FilterDialog, FilterIdsBeyondSixteenBitsLoadAndDelete) {
  Db().Execute(
      "INSERT INTO tblFilterNames (FilterID, FilterName, FilterData, FilterResults) VALUES (4294967296, 'Big', True, "
      "True)");
  Db().Execute(
      "INSERT INTO tblFilterCells (FilterID, TimeSeries, Row, Col, Text) VALUES (4294967296, True, 1, 3, '= \"R\"')");
  Open();
  ASSERT_EQ(editor.FilterList().size(), 2u);
  EXPECT_EQ(editor.FilterList()[1].id, 4294967296LL);
  editor.ChooseFilter(1);
  EXPECT_EQ(editor.GridTS().CellText(3, 1), "= \"R\"");
  prompt.Press(ui::Answer::OK);
  editor.DeleteFilter();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblFilterCells"), 0);
}

// Columns 4, 9 and 10 of both criteria grids are Region2, Item5 and Item6. The stored filter has a
// criterion in column 9, so hiding that column would conceal an active condition, and the user has
// to be told.
TEST_F(FilterDialog, TheOtherFamilyHidesRegion2Item5AndItem6OutsideTheTradeTab) {
  tabs.push_back(std::make_unique<Tab>("H", Inputs()));
  Db().Execute(
      "INSERT INTO tblFilterNames (FilterID, FilterName, FilterData, FilterResults) VALUES (7, 'Item5', True, True)");
  Db().Execute(
      "INSERT INTO tblFilterCells (FilterID, TimeSeries, Row, Col, Text) VALUES (7, False, 1, 9, '= \"A\"')");
  struct Case {
    const char* name;
    bool otherFamily;
    size_t tab;
    bool hidden;
  };
  for (const Case& c : {Case{"TIMES family", false, 0, false}, Case{"other family", true, 0, true},
                        Case{"other family, trade tab", true, 3, false}}) {
    modMARKAL_TIMES::SetModelFamily(settings_.Family, c.otherFamily);
    prompt.Clear();
    // Only the case that hides columns raises a message, so only there is an answer scripted.
    if (c.hidden) prompt.Press(ui::Answer::OK);
    Open(c.tab);
    editor.ChooseFilter(1);
    // Hiding does not drop the criterion: the cell still holds its text in all three cases.
    EXPECT_EQ(editor.GridTID().CellText(9, 1), "= \"A\"") << c.name;
    for (int col = 1; col <= 10; ++col) {
      const bool hiddenColumn = c.hidden && (col == 4 || col == 9 || col == 10);
      EXPECT_EQ(editor.GridTS().IsColumnHidden(col), hiddenColumn) << c.name << " " << col;
      EXPECT_EQ(editor.GridTID().IsColumnHidden(col), hiddenColumn) << c.name << " " << col;
    }
    EXPECT_EQ(prompt.Texts(), c.hidden ? std::vector<std::string>{"Hidden Criteria In Filter"}
                                       : std::vector<std::string>{})
        << c.name;
  }
}

// The copy replaces the other columns whole, blanks included, which is why REGION9 in row 2
// disappears although the source cell there is empty. The parameter column stays because the two
// grids hold different kinds of parameters.
TEST_F(FilterDialog, CopyTSToTIDKeepsTheParameterColumn) {
  Open();
  Type(editor.GridTS(), 1, 1, "BASE");
  Type(editor.GridTS(), 2, 1, "NCAP_COST");
  Type(editor.GridTID(), 2, 1, "PRC_CAPACT");
  Type(editor.GridTID(), 3, 2, "REGION9");
  editor.CopyTSToTID();
  EXPECT_EQ(editor.GridTID().CellText(1, 1), "BASE");
  EXPECT_EQ(editor.GridTID().CellText(2, 1), "PRC_CAPACT");
  EXPECT_EQ(editor.GridTID().CellText(3, 2), "");
}

// The trigger refuses cells in row 2, so the write fails partway. The name row and the cells must
// therefore be written as one unit: a new filter leaves no name behind, and an overwrite keeps its
// old cells.
TEST_F(FilterDialog, AFailedWriteLeavesBothTablesAsTheyWere) {
  Open();
  Type(editor.GridTS(), 3, 1, "REGION1");
  SaveNew("Kept");
  Db().Execute(
      "CREATE TRIGGER refuse_second_row BEFORE INSERT ON tblFilterCells WHEN NEW.Row = 2 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  for (const bool newName : {true, false}) {
    SCOPED_TRACE(newName ? "a new filter" : "an overwrite");
    prompt.Clear();
    Type(editor.GridTS(), 4, 2, "R2");
    // Acknowledges the failure message. The save dialog is not shown a second time after it, so
    // one queued action is enough for each round.
    prompt.Press(ui::Answer::OK);
    actions.push_back(SaveAs(newName ? "Lost" : "Kept"));
    EXPECT_FALSE(editor.SaveFilter(false, false));
    EXPECT_EQ(prompt.Messages().back().title, "Filter Not Saved");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblFilterNames"), 1);
    EXPECT_EQ(StoredCells("Kept"), std::vector<std::string>{"TS 1 3 = \"REGION1\""});
  }
}

}  // namespace
