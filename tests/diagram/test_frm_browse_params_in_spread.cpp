// The derived emissions browse window opened directly in each of its modes on the filled fixture:
// caption, message and rows, the no-rows message, text tips, its place kept, and the item
// selector's hand-over of a tab's selection.

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>

#include <memory>

#include "core/settings.h"
#include "derived_emissions_fixture.h"
#include "diagram/forms/frm_browse_params_in_spread.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_numbering.h"
#include "items/forms/item_popup_commands.h"
#include "items/scripted_item_popup.h"
#include "selector/selector_state.h"
#include "support/qt_application.h"
#include "ui_frmBrowseParamsInSpread.h"

namespace {

using namespace derivedtest;
using Rows = std::vector<std::string>;

// Opens the browse window for derived emissions and checks what it shows. Show creates a window,
// lets the test give it its mode and its item or selection, then shows it and runs the event loop,
// where activation fills the grid or closes the window. ShowItem and ShowSelection are the two
// ways in: one item with its region, or a list of regions with a bound condition. The tests then
// read the grid, message, prompt and geometry, and the last one feeds the window from a selector
// tab.
constexpr const char* kFirstLine = "The spread displays Emissions Derived from ENV_ENT/ENV_MAT and Input/Output Parameters ";

// A selector tab without a window, whose selection the test makes itself. No table is needed for
// that, so FindCtable answers null.
class SelectorTab : public selector::SelectorState {
 public:
  SelectorTab(const std::string& component, const core::FamilyConstants& family)
      : SelectorState(component, family, false, 0, [] { return 0; }) {}
  CTable* FindCtable(std::string_view) const override { return nullptr; }
  // Keeps the region's item list, the count and the condition in step. The condition is built last
  // because it is made from the items already listed.
  void Select(const std::string& region, const std::string& item) {
    GetOrAddRegionCollection(region).push_back(item);
    ++miNumItemsSelected;
    msSQLRegionItemsForSpreadRecordSource = BuildSelectedItemsInList(ClusterItemPos());
  }
};

class BrowseWindow : public DerivedEmissionsTest {
 protected:
  void SetUp() override {
    DerivedEmissionsTest::SetUp();
    model.Item("REGION1", "T", "PPCOAL", 1, "Coal power plant");
    Open();
    // The browse state lives outside the window, so it is reset for every test; otherwise what one
    // test left there would reach the next.
    diagram::BrowseParamsInSpreadState() = {};
    Settings().Options.ProblemColor = 0x00C0C0FF;
  }
  void TearDown() override {
    // The window was built on the open database, the prompt and the settings, so it goes first; as
    // a member it would otherwise live on past the base class's TearDown.
    window.reset();
    DerivedEmissionsTest::TearDown();
  }

  // Shows a new window after `set` has given it its properties, as the callers do, and lets it
  // activate.
  frmBrowseParamsInSpread& Show(const std::function<void(frmBrowseParamsInSpread&)>& set) {
    window = std::make_unique<frmBrowseParamsInSpread>(prompt, Opened(), Settings(), selection);
    window->BeforeShow();
    set(*window);
    window->show();
    // The filling runs on activation, which comes through the event loop; without this call the
    // grid could still be empty when a test reads it.
    QCoreApplication::processEvents();
    return *window;
  }
  frmBrowseParamsInSpread& ShowItem(long mode, const std::string& item) {
    return Show([&](frmBrowseParamsInSpread& w) {
      w.SetBrowseParamsInSpreadMode(mode);
      w.SetItemSelected(item);
      w.SetRegionSelected("REGION1");
    });
  }
  // The column name is put into the text, as a column cannot be a bound value; the two values
  // follow in the order of their question marks, region first.
  frmBrowseParamsInSpread& ShowSelection(long mode, const std::string& column, const std::string& item) {
    return Show([&](frmBrowseParamsInSpread& w) {
      w.SetBrowseParamsInSpreadMode(mode);
      w.RegionsSelected({"REGION1"});
      w.SetRegionItemsForSpreadRecordSource(
          {"((Region=?AND (" + column + " IN (?))))", {Value("REGION1"), Value(item)}});
    });
  }

  // Each grid row as its header, process, emission and commodity.
  Rows GridRows() {
    // Columns 4, 5 and 6 hold the technology, emission and commodity, so a row reads like "In
    // PPCOAL CO2 COAL"; a sum row has "-" as its commodity.
    Rows rows;
    grid::SheetGrid& grid = window->Grid();
    for (int r = 1; r <= grid.MaxRows(); ++r)
      rows.push_back(grid.RowHeaderText(r) + " " + grid.CellText(4, r) + " " + grid.CellText(5, r) + " " +
                     grid.CellText(6, r));
    return rows;
  }
  std::string Message() { return window->Controls().lblMessage->text().toStdString(); }

  std::unique_ptr<frmBrowseParamsInSpread> window;
};

// Inputs come before outputs, and each group is followed by its sum row: two inputs and a sum,
// then one output and a sum.
const Rows kPPCOAL = {"In PPCOAL CO2 COAL", "In PPCOAL CO2 GAS", "S-In PPCOAL CO2 -", "Out PPCOAL CO2 GAS",
                      "S-Out PPCOAL CO2 -"};
const Rows kPPGAS = {"In PPGAS CO2 GAS", "S-In PPGAS CO2 -"};

TEST_F(BrowseWindow, EachModeShowsItsCaptionMessageAndRows) {
  struct Case {
    long mode;
    const char* what;  // the item, or the selected item
    const char* column;  // the selection's column, for the selection modes
    const char* caption;
    const char* sentence;
    Rows rows;
  };
  // Modes 6 and 7 ask by emission, and CO2 comes from both plants, so PPCOAL's five rows are
  // followed by PPGAS's two.
  Rows all = kPPCOAL;
  all.insert(all.end(), kPPGAS.begin(), kPPGAS.end());
  // Even modes take a selection and odd ones a single item. Seen by energy carrier, in modes 2 and
  // 3, the rows have no sums.
  const Case cases[] = {
      {0, "PPCOAL", "Item1", "Technology", "for the selected Technology(s) and scenario BASE.", kPPCOAL},
      {1, "PPCOAL", "", "Technology", "for Technology PPCOAL in region REGION1 and scenario BASE.", kPPCOAL},
      {2, "GAS", "Item3", "Energy Carrier", "for the selected Energy Carrier(s) and scenario BASE.",
       {"In PPCOAL CO2 GAS", "Out PPCOAL CO2 GAS", "In PPGAS CO2 GAS"}},
      {3, "COAL", "", "Energy Carrier", "for Energy Carrier COAL in region REGION1 and scenario BASE.",
       {"In PPCOAL CO2 COAL"}},
      {6, "CO2", "Item2", "Emission", "for the selected Emission(s) and scenario BASE.", all},
      {7, "CO2", "", "Emission", "for Emission CO2 in region REGION1 and scenario BASE.", all},
  };
  for (const Case& c : cases) {
    if (diagram::IsOneItemMode(c.mode))
      ShowItem(c.mode, c.what);
    else
      ShowSelection(c.mode, c.column, c.what);
    EXPECT_EQ(window->windowTitle().toStdString(),
              std::string("Browse Emissions Values Derived from ENV_ENT/ENV_MAT - ") + c.caption + " View");
    EXPECT_EQ(Message(),
              kFirstLine + std::string(c.sentence) +
                  "\r\n Emissions corresponding to Input, Output Parameters have 'In', 'Out' resp. in column 0, "
                  "prefixed by 'S-' for rows that are sums.\r\n(Any Derived Emissions associated with TID "
                  "Input/Output Parameters or LED/LAG Parameters are not considered.)\r\nNOTE: Emissions "
                  "corresponding to Input, Output Parameters appear on the RHS, LHS respectively of the RES diagram.")
        << c.mode;
    EXPECT_EQ(GridRows(), c.rows) << c.mode;
    EXPECT_TRUE(window->isVisible()) << c.mode;
  }
  EXPECT_TRUE(prompt.Messages().empty());
  // Browsing must not choose a scenario for editing.
  EXPECT_EQ(selection.EditScenarioName(), "");
}

TEST_F(BrowseWindow, TheGridHoldsFrozenLockedNumberCellsAndColoursTheSumRows) {
  ShowItem(1, "PPCOAL");
  grid::SheetGrid& grid = window->Grid();
  EXPECT_EQ(grid.MaxCols(), 10);
  // The seven key columns are frozen, so the years 2005, 2010 and 2015 are columns 8 to 10.
  EXPECT_EQ(grid.FrozenColumns(), 7);
  const Rows headers = {"Scenario", "Parameter", "Region", "Technology", "Emission", "Energy/Material", "TimeSlice",
                        "2005", "2010", "2015"};
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(grid.ColumnCaption(c), headers[static_cast<size_t>(c - 1)]);
  EXPECT_EQ(grid.CellText(1, 1), "BASE");
  EXPECT_EQ(grid.CellText(2, 1), "ENV_ACT");
  EXPECT_EQ(grid.CellText(7, 1), "-");
  EXPECT_EQ(grid.CellKindAt(8, 1), grid::CellKind::Number);
  EXPECT_EQ(grid.Decimals(8, 1), 4);
  EXPECT_EQ(grid.CellValue(9, 1).DoubleOr(), 40);
  EXPECT_EQ(grid.CellValue(8, 4).DoubleOr(), -1);
  EXPECT_TRUE(grid.IsLocked(3, 2));
  EXPECT_EQ(grid.BackColour(1, 1), 0x00E0FFE0);
  // Rows 3 and 5 are the sums and share a colour that row 1 does not have; probing columns 10 and
  // 1 shows that it reaches both ends of a row.
  EXPECT_EQ(grid.BackColour(10, 3), 0x00E0FFFF);
  EXPECT_EQ(grid.BackColour(1, 5), 0x00E0FFFF);
}

// Every column shows its header and its values whole, and the window opens wide enough for the
// columns up to 2010, or as wide as the screen lets it.
TEST_F(BrowseWindow, ColumnsShowTheirHeadersAndValuesWhole) {
  // A long number in 2010 makes a column sized by its caption alone too narrow, so the values must
  // count too.
  Db().Execute("UPDATE tblTDATA SET T2010 = 12345678.5 WHERE Item1 = 'PPCOAL'");
  ShowItem(1, "PPCOAL");
  grid::SheetGridView& view = *window->Controls().vasBPIS;
  grid::SheetGrid& grid = window->Grid();
  const QFontMetrics headers = view.horizontalHeader()->fontMetrics();
  for (int col = 1; col <= grid.MaxCols(); ++col) {
    const QString caption = QString::fromStdString(grid.ColumnCaption(col));
    EXPECT_GE(view.ColumnWidth(col), headers.horizontalAdvance(caption)) << caption.toStdString();
    for (int row = 1; row <= grid.MaxRows(); ++row)
      EXPECT_GE(view.ColumnWidth(col), view.fontMetrics().horizontalAdvance(QString::fromStdString(grid.CellText(col, row))))
          << caption.toStdString() << " " << row;
  }
  const QRect column2010 = view.visualRect(view.model()->index(0, grid::ModelColumn(9)));
  const int room = window->screen()->availableGeometry().width();
  // The right edge of a QRect is the last pixel inside it, so it must be less than the viewport's
  // width. On a narrow screen, a window at least as wide as the screen passes instead.
  EXPECT_TRUE(column2010.right() < view.viewport()->width() || window->frameGeometry().width() >= room);
}

TEST_F(BrowseWindow, WithNoRowsTheWindowSaysSoAndClosesItself) {
  struct Case {
    long mode;
    const char* message;
  };
  const Case cases[] = {
      {4, "There are no Emissions Derived from ENV_ENT/ENV_MAT for  any of the selected Materials."},
      {5, "There are no Emissions Derived from ENV_ENT/ENV_MAT for  Material STEEL in region REGION1."},
  };
  for (const Case& c : cases) {
    prompt.Press(ui::Answer::OK);
    if (diagram::IsOneItemMode(c.mode))
      ShowItem(c.mode, "STEEL");
    else
      ShowSelection(c.mode, "Item3", "STEEL");
    ASSERT_FALSE(prompt.Messages().empty());
    // The prompt keeps the messages of earlier cases, so this case's is the last. The two spaces
    // after "for" are part of the text.
    EXPECT_EQ(prompt.Messages().back().text, c.message);
    EXPECT_EQ(prompt.Messages().back().title, "No Emissions Derived from ENV_ENT/ENV_MAT");
    EXPECT_EQ(prompt.Messages().back().icon, ui::Icon::Exclamation);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
  }
}

TEST_F(BrowseWindow, AFailingRefillIsReportedAndClosesTheWindow) {
  // The trigger makes every insert into this table fail with a known text, which must come out in
  // the message below.
  Db().Execute("CREATE TRIGGER PlantedFailure BEFORE INSERT ON tblTDataENV_ENTDetailedInputTemp "
               "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  prompt.Press(ui::Answer::OK);
  ShowItem(1, "PPCOAL");
  ASSERT_EQ(prompt.Messages().size(), 1U);
  const std::string& text = prompt.Messages().front().text;
  EXPECT_TRUE(text.starts_with("Unexpected error in frmBrowseParamsInSpread::Form_Activate: ")) << text;
  EXPECT_NE(text.find("planted failure"), std::string::npos) << text;
  EXPECT_FALSE(window->isVisible());
}

TEST_F(BrowseWindow, TextTipsDescribeTheKeyCellsButNotAProblemCell) {
  Db().Execute("UPDATE tblScenarios SET Description = 'The base' WHERE ScenarioName = 'BASE'");
  ShowItem(1, "PPCOAL");
  EXPECT_EQ(window->GetCellTextTip(1, 1), "The base");
  EXPECT_EQ(window->GetCellTextTip(3, 1),
            Db().Scalar("SELECT Description FROM tblRegions WHERE Region = 'REGION1'").TextOr());
  EXPECT_EQ(window->GetCellTextTip(4, 1), "Coal power plant");
  EXPECT_EQ(window->GetCellTextTip(6, 3), std::nullopt);  // the sum row's "-"
  EXPECT_EQ(window->GetCellTextTip(8, 1), std::nullopt);
  // Cell (1, 2) holds the same scenario as the row above, whose tip is "The base"; only the colour
  // takes the tip away.
  window->Grid().SetBackColour({1, 2, 1, 2}, Settings().Options.ProblemColor);
  EXPECT_EQ(window->GetCellTextTip(1, 2), std::nullopt);
}

TEST_F(BrowseWindow, TheSecondOpeningTakesThePlaceAndSizeOfTheFirst) {
  ShowItem(1, "PPCOAL");
  window->resize(720, 330);
  window->move(40, 50);
  const QRect first = window->geometry();
  // The first window is closed before the second opening, since ShowItem builds a new window that
  // can know the place only from what the first one left behind.
  window->accept();
  ShowItem(1, "PPCOAL");
  EXPECT_EQ(window->geometry(), first);
}

TEST_F(BrowseWindow, TheSelectorHandsOverItsTabsModeRegionsAndCommoditiesAsItem3) {
  std::vector<items::DerivedEmissionsSelection> handed;
  itemstest::ScriptedItemPopup popup;
  popup.browse = [&handed](const items::DerivedEmissionsSelection& selection) { handed.push_back(selection); };
  // The component decides the mode and column handed over: "T" gives mode 0, "E" gives mode 2 with
  // its items matched in Item3.
  SelectorTab processes("T", Settings().Family), energy("E", Settings().Family);
  processes.Select("REGION1", "PPCOAL");
  energy.Select("REGION1", "GAS");
  items::BrowseDerivedEmissions(popup, processes);
  items::BrowseDerivedEmissions(popup, energy);
  ASSERT_EQ(handed.size(), 2U);
  EXPECT_EQ(handed[0].mode, 0);
  EXPECT_EQ(handed[1].mode, 2);
  EXPECT_EQ(handed[1].regions, Rows{"REGION1"});
  ASSERT_TRUE(handed[1].condition);
  EXPECT_NE(handed[1].condition->text.find("Item3 IN"), std::string::npos) << handed[1].condition->text;

  // The mode is given last here, unlike in ShowSelection, and the rows are still those of mode 2
  // for GAS.
  Show([&](frmBrowseParamsInSpread& w) {
    w.RegionsSelected(handed[1].regions);
    w.SetRegionItemsForSpreadRecordSource(*handed[1].condition);
    w.SetBrowseParamsInSpreadMode(*handed[1].mode);
  });
  EXPECT_EQ(GridRows(), (Rows{"In PPCOAL CO2 GAS", "Out PPCOAL CO2 GAS", "In PPGAS CO2 GAS"}));
}

}  // namespace
