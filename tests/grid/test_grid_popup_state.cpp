// Which grid popup entries a right click shows, enables and checks.

#include <gtest/gtest.h>

#include "grid/grid_popup_state.h"

namespace {

using grid::PopupCell;
using grid::PopupFacts;

// Facts() copies these into PopupFacts::dataMode, so each must equal the number GridPopupState
// tests for that mode. The table depends on the difference: for whole rows, Delete is enabled
// under 1 and disabled under 2.
constexpr int kEditMode = 1, kBrowseMode = 2, kResultsMode = 3;

// One expectation: the state of a single popup entry for a single set of facts. An entry that
// needs checking under several sets of facts gets one row for each, and name is what tells the
// rows apart when one fails.
struct PopupCase {
  const char* name;
  PopupFacts facts;
  const char* entry;
  // An empty optional is an expectation too, not a "don't care". The three go into one
  // PopupEntryState that is compared as a whole, so {} demands that GridPopupState left that
  // property without a value, as for the enabled state of Functions on the add row.
  std::optional<bool> visible, enabled, checked;
};

// The common starting point: a time-series grid with a mode and a clicked cell, and every other
// fact at its PopupFacts default. Cases name only what differs from this, so a changed default in
// PopupFacts changes what many of them test.
PopupFacts Facts(int mode, PopupCell cell) {
  PopupFacts f;
  f.dataMode = mode;
  f.cell = cell;
  // Set here because most cases are about the time-series grid; the two about the time-independent
  // grid switch it off again through With().
  f.timeSeriesGrid = true;
  return f;
}

// Takes the facts by value, so a case alters its own copy and the result can be used directly
// inside the table's initializer. The change is a plain function pointer, which only a lambda
// without captures converts to.
PopupFacts With(PopupFacts f, void (*change)(PopupFacts&)) {
  change(f);
  return f;
}

// Neighbouring cases mostly differ in one fact, so a failure points at the rule that reads it. The
// Hide Region Column cases set the two region counts against each other: with gridSelectionRegions
// 2 and selectedRegions 1 the entry is disabled, but on the parameter tab the same counts enable
// it, which shows which count each tab goes by.
const PopupCase kCases[] = {
    {"add row shows Add", Facts(kEditMode, PopupCell::AddRow), "mnuPopupTableAdd", true, {}, {}},
    {"data row hides Add", Facts(kEditMode, PopupCell::OtherCell), "mnuPopupTableAdd", false, {}, {}},
    {"whole rows in Browse: Delete disabled",
     With(Facts(kBrowseMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = f.blockSelected = f.valueBlock = true; }),
     "mnuPopupTableDelete", true, false, {}},
    {"whole rows in Edit: Delete enabled",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = f.blockSelected = f.valueBlock = true; }),
     "mnuPopupTableDelete", true, true, {}},
    {"a cell: Delete hidden", Facts(kEditMode, PopupCell::OtherCell), "mnuPopupTableDelete", false, false, {}},
    {"value block in Edit: Functions enabled",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.valueBlock = f.blockSelected = true; }),
     "mnuPopupTableFunctions", true, true, {}},
    {"value block in Browse: Functions disabled",
     With(Facts(kBrowseMode, PopupCell::OtherCell), [](PopupFacts& f) { f.valueBlock = f.blockSelected = true; }),
     "mnuPopupTableFunctions", true, false, {}},
    {"add row value block: Functions' enabled state untouched",
     With(Facts(kEditMode, PopupCell::AddRow), [](PopupFacts& f) { f.valueBlock = true; }), "mnuPopupTableFunctions", true,
     {}, {}},
    {"direct cell: Functions hidden", Facts(kEditMode, PopupCell::DirectCell), "mnuPopupTableFunctions", false, {}, {}},
    {"direct cell shows its View Descriptions", Facts(kEditMode, PopupCell::DirectCell), "mnuPopupTableViewDirect", true,
     {}, {}},
    {"add row combo cell shows View Descriptions",
     With(Facts(kEditMode, PopupCell::AddRow), [](PopupFacts& f) { f.addRowComboCell = true; }), "mnuPopupTableView", true,
     {}, {}},
    {"add row edit cell hides View Descriptions", Facts(kEditMode, PopupCell::AddRow), "mnuPopupTableViewSep", false, {},
     {}},
    {"trade tab hides Chart",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.blockSelected = true, f.onTradeTab = true; }),
     "mnuPopupTableChart", false, {}, {}},
    {"a block shows Chart With Excel",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.blockSelected = true; }),
     "mnuPopupTableChartExcel", true, {}, {}},
    {"without library-region tables Change U to L stays hidden",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = f.blockSelected = true; }),
     "mnuPopupTableChangeUtoLforLibParams", false, false, {}},
    {"library-region tables and whole rows in Browse: Change U to L disabled",
     With(Facts(kBrowseMode, PopupCell::OtherCell),
          [](PopupFacts& f) { f.wholeRows = f.blockSelected = f.libraryRegionTables = true; }),
     "mnuPopupTableChangeUtoLforLibParams", true, false, {}},
    {"Copy to regions hidden in Results for whole rows",
     With(Facts(kResultsMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = f.blockSelected = true; }),
     "mnuPopupTableCopyLocalParamsToRegions", false, false, {}},
    {"Copy to regions on a direct cell with whole rows",
     With(Facts(kEditMode, PopupCell::DirectCell), [](PopupFacts& f) { f.wholeRows = f.blockSelected = true; }),
     "mnuPopupTableCopyLocalParamsToRegions", true, true, {}},
    {"other family: Copy to regions follows Change U to L",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = f.otherFamily = true; }),
     "mnuPopupTableCopyLocalParamsToRegions", false, false, {}},
    {"separator over Copy to regions",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.wholeRows = true; }),
     "mnuPopupTableEditParamsSep", true, {}, {}},
    {"no separator without those entries", Facts(kEditMode, PopupCell::OtherCell), "mnuPopupTableEditParamsSep", false, {},
     {}},
    {"Hide I/E Column on the time-series grid with the I/E column",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.ieColumn = f.hideIEColumn = true; }),
     "mnuPopupTableHideIEColumn", true, true, true},
    {"Hide I/E Column hidden in Results",
     With(Facts(kResultsMode, PopupCell::OtherCell), [](PopupFacts& f) { f.ieColumn = true; }),
     "mnuPopupTableHideIEColumn", false, true, false},
    {"Hide I/E Column hidden without the I/E column", Facts(kEditMode, PopupCell::OtherCell), "mnuPopupTableHideIEColumn",
     false, true, false},
    {"Hide I/E Column hidden and disabled on the time-independent grid",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.ieColumn = true, f.timeSeriesGrid = false; }),
     "mnuPopupTableHideIEColumn", false, false, false},
    {"Hide Empty Numeric Columns on the time-independent grid",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.timeSeriesGrid = false; }),
     "mnuPopupTableHideEmptyNumericColumns", false, false, false},
    {"Hide Region Column: one region of the selection",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.gridSelectionRegions = 1, f.hideRegionColumn = true; }),
     "mnuPopupTableHideRegionColumn", {}, true, true},
    {"Hide Region Column: two regions of the selection",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.gridSelectionRegions = 2, f.selectedRegions = 1; }),
     "mnuPopupTableHideRegionColumn", {}, false, false},
    {"Hide Region Column on the parameter tab: one region of the region filter",
     With(Facts(kEditMode, PopupCell::OtherCell),
          [](PopupFacts& f) { f.onParameterTab = true, f.selectedRegions = 1, f.gridSelectionRegions = 2; }),
     "mnuPopupTableHideRegionColumn", {}, true, false},
    {"Hide Region Column disabled on the trade tab",
     With(Facts(kEditMode, PopupCell::OtherCell), [](PopupFacts& f) { f.onTradeTab = true, f.gridSelectionRegions = 1; }),
     "mnuPopupTableHideRegionColumn", {}, false, false},
};

// Works on plain facts and the returned map alone, with no grid, menu or window, so a new rule
// needs only a new row in the table.
TEST(GridPopupState, EntriesFollowTheCellTheSelectionAndTheMode) {
  for (const PopupCase& c : kCases) {
    const grid::PopupState state = grid::GridPopupState(c.facts);
    // A misspelt or dropped entry name ends the test here, because the end iterator must not be
    // dereferenced below. A wrong state only records a failure, and the remaining cases still run.
    const auto found = state.find(c.entry);
    ASSERT_NE(found, state.end()) << c.name;
    // The parentheses around the braces keep the preprocessor from splitting the initializer at
    // its commas into extra macro arguments.
    EXPECT_EQ(found->second, (grid::PopupEntryState{c.visible, c.enabled, c.checked})) << c.name;
  }
}

}  // namespace
