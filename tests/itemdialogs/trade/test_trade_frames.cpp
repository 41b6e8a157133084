// The frames of the commodity tabs draw the tabs' models and hand the user's clicks to them.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "itemdialogs/trade/forms/fra_trade_matrix.h"
#include "itemdialogs/trade/forms/fra_traded_commodities.h"
#include "support/qt_application.h"
#include "trade/trade_attributes.h"
#include "trade/trade_model_test.h"
#include "ui_fraTradeMatrix.h"
#include "ui_fraTradedCommodities.h"

namespace {

// The tabs need a view to report to, but nothing tested here depends on those reports, so all of
// them are swallowed.
class QuietView : public trade::TradeDialogView {
 public:
  void ShowSetMembershipsTab(const std::string&) override {}
  void ShowTab(int) override {}
  void UpdateOKButton() override {}
  void ShowNameAndDescription(const std::string&, const std::string&) override {}
  void FocusNameBox() override {}
  void FocusDescriptionBox() override {}
  void SetCommodityComboText(const std::string&) override {}
};

// Answers ELC to whatever it is asked, without looking at the list of choices, and keeps the
// caption so that a test can tell which region the question was about.
class OneChoice : public trade::RegionCommodityChooser {
 public:
  std::optional<std::string> Choose(const std::string& caption, const std::vector<std::string>&, int) override {
    // The parameter hides the member of the same name, hence the this pointer.
    this->caption = caption;
    return "ELC";
  }
  std::string caption;
};

// The options' grid colour of the frames' matrix.
constexpr grid::Colour kGridColour = 0x00808080;

// One state is shared by the tabs' model and, through it, by both frames. Members are destroyed in
// reverse order of declaration, so the frames go before the tabs, and the tabs before the view and
// the state they were built with.
class TradeFrames : public tradetest::TradeModelTest {
 protected:
  // Fills the state from the database, lets adjust change it, and only then builds the tabs and
  // attaches the frames. An adjustment has to come at that point, because the tabs set up their
  // lists and matrix from the state. A second call in one test replaces the tabs and the commodity
  // frame, while matrix is the same object attached anew.
  void Open(const std::string& process, core::ItemDialogMode mode,
            const std::function<void(trade::TradeDialogState&)>& adjust = {}) {
    state = Opened(mode, process);
    trade::GetInitialTradeLinks(prompt, Db(), state);
    trade::GetTradeProcessAttributes(prompt, TheModel(), state);
    if (adjust) adjust(state);
    tabs = std::make_unique<trade::TradeCommodityTabs>(prompt, TheModel(), state, view);
    tabs->InitTradedCommodities();
    tabs->RefreshTradeMatrixTab();
    traded = std::make_unique<fraTradedCommodities>(Db());
    // Either frame redraws both, as a change made on one tab can show on the other. The lambda
    // reaches traded through this, so it finds the frame that is current when it is called.
    const auto both = [this] {
      matrix.ShowTradeMatrix();
      traded->ShowTradedCommodities();
    };
    matrix.Attach(*tabs, both);
    traded->Attach(*tabs, both);
  }
  // A user's tick in a grid.
  static void UserTicks(grid::SheetGridView& grid, int col, int row, bool ticked) {
    grid.model()->setData(grid.model()->index(grid::ModelRow(row), grid::ModelColumn(col)),
                          ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
  }

  trade::TradeDialogState state;
  QuietView view;
  std::unique_ptr<trade::TradeCommodityTabs> tabs;
  fraTradeMatrix matrix{kGridColour};
  std::unique_ptr<fraTradedCommodities> traded;
};

TEST_F(TradeFrames, TheMatrixIsDrawnForMarketTradeWithItsLeadingColumnsFrozen) {
  Open("TRD2", core::kEditItem);  // market trade through R1
  grid::SheetGrid& sheet = matrix.Grid();
  // Two leading lines for commodities and PCG, plus one line for each region: 8 columns mean six
  // regions, and X2, the sixth, stands on row 8.
  EXPECT_EQ(sheet.MaxCols(), 8);
  EXPECT_EQ(sheet.FrozenColumns(), 2);
  EXPECT_EQ(sheet.ColumnCaption(3), "R1");
  EXPECT_EQ(sheet.RowHeaderText(8), "X2");
  // The sheet's calls take the column first. Market trade through R1 leaves check cells on row 3
  // and column 3 alone: (3, 3) is the region against itself and gets the cross, (4, 3) lies on the
  // market row, and (5, 4) touches neither line and is grey.
  EXPECT_EQ(sheet.CellText(3, 3), "X");
  EXPECT_EQ(sheet.CellKindAt(3, 3), grid::CellKind::Static);
  EXPECT_EQ(sheet.CellKindAt(4, 3), grid::CellKind::Check);
  EXPECT_EQ(sheet.CellText(4, 3), "1");
  EXPECT_EQ(sheet.CellKindAt(5, 4), grid::CellKind::Static);
  EXPECT_EQ(sheet.BackColour(5, 4), kGridColour);
  EXPECT_EQ(sheet.CellText(1, 4), "ELC");
  EXPECT_EQ(matrix.Controls().cboCommodityNameAndDesc->currentData().toString(), "ELC");

  // With every link both ways, a tick is mirrored.
  matrix.Controls().chkAllLinksBiDirectional->click();
  // Unticked first to have a known start: the tick found at R1 -> R3 afterwards can then come from
  // nothing but the mirroring of R3 -> R1.
  UserTicks(*matrix.Controls().vaTradeMatrix, 5, 3, false);  // R1 -> R3 unticked
  UserTicks(*matrix.Controls().vaTradeMatrix, 3, 5, true);  // R3 -> R1 and its mirror R1 -> R3
  EXPECT_TRUE(tabs->Matrix().IsTicked(5, 3));
  EXPECT_EQ(sheet.CellText(5, 3), "1");

  sheet.SetColWidth(4, 15);
  // Setting the width of column 4 is not enough. The report of a user's resize is what should
  // spread its width of 15 over all eight columns.
  sheet.UserResizedColumns(4, 4);
  for (int col = 1; col <= 8; ++col) EXPECT_DOUBLE_EQ(sheet.ColWidth(col), 15) << col;

  matrix.Controls().cmdHidePCGRowAndCol->click();
  EXPECT_TRUE(sheet.IsRowHidden(2));
  EXPECT_TRUE(sheet.IsColumnHidden(2));
  // Qt reads a single ampersand in a button text as the mark of a shortcut key, so a visible one
  // is written twice.
  EXPECT_EQ(matrix.Controls().cmdHidePCGRowAndCol->text(), "Show PCG Row && Col");
}

TEST_F(TradeFrames, InBrowseOnlyTheCommodityComboCanBeUsed) {
  Open("TRD2", core::kBrowseItem);
  Ui::fraTradeMatrix& controls = matrix.Controls();
  EXPECT_TRUE(controls.cboCommodityNameAndDesc->isEnabled());
  // The element type is spelled out because the controls are of different classes, from which a
  // plain braced list could deduce no common type.
  for (QWidget* control : std::initializer_list<QWidget*>{
           controls.vaTradeMatrix, controls.cmdTradeMatrixSameAsMaster, controls.cmdSaveTradeMatrix,
           controls.cmdClearTradeMatrix, controls.cmdRestoreTradeMatrix, controls.cmdCheckTradeMatrix,
           controls.chkAllLinksBiDirectional, controls.cmdHidePCGRowAndCol})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_FALSE(traded->Controls().cmdAdd->isEnabled());
  EXPECT_TRUE(traded->Controls().cmdSpecifyTradeMatrix->isEnabled());
}

TEST_F(TradeFrames, TheMasterBoxAndTheCommodityCellsPassTheUsersPicksOn) {
  Open("TRD2", core::kEditItem);
  grid::SheetGridView& list = *traded->Controls().vaComm;
  EXPECT_EQ(list.Grid().CellText(1, 1), "ELC");
  EXPECT_EQ(list.Grid().CellText(4, 1), "1");
  EXPECT_TRUE(list.Grid().IsLocked(4, 1));
  // Column 5 is the master box of the commodity in row 1, so a tick there has to arrive in the
  // state as the name ELC.
  UserTicks(list, 5, 1, true);
  EXPECT_EQ(state.MasterCommodity, "ELC");

  // TRD1 is turned into bilateral trade of energy before the tabs are built, so that its
  // region-by-region commodity cells can be tried.
  Open("TRD1", core::kEditItem, [](trade::TradeDialogState& s) {
    s.TypeOfTrade = "BI_TRADE";
    s.CommodityType = "NRG";
  });
  // Where commodities are picked inside the matrix, neither the list of traded commodities nor the
  // commodity combo has a use, and both are hidden.
  EXPECT_FALSE(traded->Controls().vaComm->isVisibleTo(traded.get()));
  EXPECT_FALSE(matrix.Controls().cboCommodityNameAndDesc->isVisibleTo(&matrix));
  grid::SheetGrid& sheet = matrix.Grid();
  EXPECT_EQ(sheet.CellKindAt(1, 4), grid::CellKind::ComboList);
  // The entries are separated by tabs, and the first is a single blank that stands for no
  // commodity.
  EXPECT_EQ(sheet.ComboList(1, 4), " \tCOAL\tELC\t");
  EXPECT_EQ(sheet.ComboIndex(1, 4), 1);

  OneChoice chooser;
  matrix.SetChooser(chooser);
  matrix.Controls().mnuPopupNamesAndDescs->trigger();
  // Column 1, row 4 is the export cell of the second region, since 4 - 2 = 2. That is why the
  // chooser is asked about R2 and the answer is read back with ExportCommodity(2).
  matrix.HandleMatrixPopupChoice(1, 4);
  EXPECT_EQ(chooser.caption, "Commodity Item Selection in region R2");
  EXPECT_EQ(sheet.CellText(1, 4), "ELC");
  EXPECT_EQ(tabs->Matrix().ExportCommodity(2), "ELC");
  EXPECT_EQ(matrix.PopupMenu().actions().front()->text(), "View Commodity Names and &Descriptions");
}

}  // namespace
