// The trade matrix as data: the look of its cells, its layouts, its ticks and the links read back,
// and the integrity check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemdialogs/trade/trade_matrix_check.h"
#include "itemdialogs/trade/trade_matrix_model.h"

namespace {

using trade::MatrixCellKind;
using trade::MatrixCellLook;
using trade::MatrixColour;
using trade::TradeMatrixModel;

const MatrixCellLook kFixed{MatrixCellKind::Static, true, MatrixColour::MatrixBack, "", false};
const MatrixCellLook kPcgTick{MatrixCellKind::Check, false, MatrixColour::MatrixBack, "", true};
const MatrixCellLook kTradeTick{MatrixCellKind::Check, false, MatrixColour::White, "", true};
const MatrixCellLook kGrey{MatrixCellKind::Static, true, MatrixColour::Grid, "", false};
// Where the market region meets itself: grey like the cells that allow no trade, but marked with a
// cross.
const MatrixCellLook kMarketCross{MatrixCellKind::Static, true, MatrixColour::Grid, "X", true};
const MatrixCellLook kNameCell{MatrixCellKind::Static, true, MatrixColour::White, "", false};
// With different names in the regions the commodity is chosen in the cell itself, so the static
// name cell gives way to a combo.
const MatrixCellLook kPickCell{MatrixCellKind::Combo, false, MatrixColour::White, "", false};

TEST(TradeMatrixCells, EachCellLooksAsItsPlaceTradeAndNamingSay) {
  struct Case {
    bool bilateral;
    // Counts the regions from 1. It is 0 in the bilateral cases, and in market trade 0 means that
    // no market region is known.
    int market;
    bool sameName;
    int row, col;
    MatrixCellLook look;
  };
  const MatrixCellLook pcgText{MatrixCellKind::Static, true, MatrixColour::MatrixBack, "PCG", false};
  // With market region 2 the market lines are row 4 and column 4. Cells (4, 3) and (5, 4) lie on
  // them and can be ticked, (4, 4) is the cross, and (3, 5) touches neither and stays grey.
  // Without a market region even (3, 4) is grey.
  const std::vector<Case> cases = {
      {true, 0, true, 1, 1, kFixed},        {true, 0, true, 1, 2, kFixed},         {true, 0, true, 2, 1, kFixed},
      {true, 0, true, 2, 2, pcgText},       {true, 0, true, 2, 4, kPcgTick},       {true, 0, true, 5, 2, kPcgTick},
      {true, 0, true, 1, 3, kNameCell},     {true, 0, true, 4, 1, kNameCell},      {true, 0, false, 1, 5, kPickCell},
      {true, 0, false, 3, 1, kPickCell},    {true, 0, true, 3, 4, kTradeTick},     {true, 0, true, 5, 3, kTradeTick},
      {true, 0, true, 4, 4, kGrey},         {false, 2, true, 4, 3, kTradeTick},    {false, 2, true, 5, 4, kTradeTick},
      {false, 2, true, 4, 4, kMarketCross}, {false, 2, true, 3, 5, kGrey},         {false, 2, true, 5, 5, kGrey},
      {false, 0, true, 3, 4, kGrey},        {false, 0, true, 3, 3, kGrey},         {false, 0, false, 1, 4, kPickCell},
      {false, 1, true, 3, 3, kMarketCross}, {false, 1, true, 5, 3, kTradeTick},
  };
  for (const Case& c : cases)
    EXPECT_EQ(trade::TradeMatrixCellLook(3, c.bilateral, c.market, c.sameName, c.row, c.col), c.look)
        << (c.bilateral ? "BI" : "MKT") << c.market << (c.sameName ? " same" : " different") << " row " << c.row
        << " col " << c.col;
}

// Regions R1, R2, R3 in bilateral trade, one name in all regions, every region trading COAL.
TradeMatrixModel CoalMatrix(bool sameName = true) {
  TradeMatrixModel matrix;
  // The layout comes first, as it fixes how many lines there are for the cell kinds, the trade
  // layout and the commodities to be put on.
  matrix.BuildTradeMatrixLayout({"R1", "R2", "R3"});
  matrix.SetCommodityCellKinds(sameName);
  matrix.ApplyBilateralTradeLayout();
  for (int k = 1; k <= 3; ++k) {
    matrix.SetExportCommodity(k, "COAL");
    matrix.SetImportCommodity(k, "COAL");
  }
  return matrix;
}

TEST(TradeMatrixModel, TheLayoutSpansTheRegionsWithHeadersAndNoRegionsLeaveOnlyTheFixedCells) {
  TradeMatrixModel none;
  none.BuildTradeMatrixLayout({});
  // Two fixed lines remain without any region. Every region adds one, so the two regions below
  // give 4, and X1 heads row 4.
  EXPECT_EQ(none.LastLine(), 2);
  EXPECT_TRUE(none.ReadTradeLinksFromMatrix().Empty());

  TradeMatrixModel two;
  two.BuildTradeMatrixLayout({"R1", "X1"});
  EXPECT_EQ(two.LastLine(), 4);
  // Header 0 is the corner. Its text, with a single backslash once the escape is read, says which
  // way the matrix runs: rows export, columns import.
  EXPECT_EQ(two.ColumnHeader(0), "EXP\\IMP");
  EXPECT_EQ(two.RowHeader(4), "X1");
  EXPECT_EQ(two.ColumnHeader(3), "R1");
  EXPECT_EQ(two.RowHeader(2), "");
  EXPECT_EQ(two.CellText(2, 2), "PCG");
}

TEST(TradeMatrixModel, MarketTradeClearsEveryTickAndBilateralKeepsTheMarketLines) {
  TradeMatrixModel matrix = CoalMatrix();
  // SetTick, IsTicked and CellText take the row first, so (3, 4) is R1 -> R2.
  matrix.SetTick(3, 4, true);
  matrix.SetTick(5, 3, true);
  matrix.SetTick(2, 4, true);  // PCG
  matrix.ApplyMarketTradeLayout(2);
  EXPECT_FALSE(matrix.HasTicks());
  // A tick on the PCG line is no trade link: HasTicks leaves it out, and the change of layout does
  // not touch it.
  EXPECT_TRUE(matrix.IsTicked(2, 4));
  EXPECT_EQ(matrix.CellText(4, 4), "X");

  matrix.SetTick(4, 3, true);  // R2 -> R1
  matrix.SetTick(5, 4, true);  // R3 -> R2
  matrix.SetTick(3, 5, true);  // R1 -> R3: no market line, no check cell
  // A link reads exporter, importer, export commodity, import commodity, each followed by an
  // exclamation mark. The tick tried at R1 -> R3 is missing because its cell is not a check cell
  // while R2 is the market region.
  EXPECT_EQ(matrix.ReadTradeLinksFromMatrix().Items(),
            (std::vector<std::string>{"R2!R1!COAL!COAL!", "R3!R2!COAL!COAL!"}));
  // Cells on the market lines are check cells in bilateral trade too, so their ticks survive this
  // direction of change. Going back to market trade clears them again.
  matrix.ApplyBilateralTradeLayout();
  EXPECT_TRUE(matrix.IsTicked(4, 3));
  EXPECT_TRUE(matrix.IsTicked(5, 4));
  EXPECT_EQ(matrix.CellText(4, 4), "");
  matrix.ApplyMarketTradeLayout(1);
  EXPECT_FALSE(matrix.HasTicks());

  // The region is matched with its letter case, and 0 means not found. That 0 may be passed on to
  // ApplyMarketTradeLayout, which then leaves no cell of the trade area to tick.
  EXPECT_EQ(matrix.GetMarketRegionIndex("R3"), 3);
  EXPECT_EQ(matrix.GetMarketRegionIndex("r3"), 0);
  matrix.ApplyMarketTradeLayout(0);
  for (int row = 3; row <= 5; ++row)
    for (int col = 3; col <= 5; ++col) EXPECT_EQ(matrix.Look(row, col).kind, MatrixCellKind::Static);
}

TEST(TradeMatrixModel, LinksAreShownWhereTheirCellsAreAndReadBackWithBothCommodities) {
  TradeMatrixModel matrix;
  matrix.BuildTradeMatrixLayout({"R1", "R2", "R3"});
  matrix.SetCommodityCellKinds(false);
  matrix.ApplyBilateralTradeLayout();
  matrix.SetTradeLinkCells("R1", "R2", "COAL1", "COAL2");
  matrix.SetTradeLinkCells("R2", "X9", "COAL2", "COAL9");  // a region outside the matrix
  matrix.SetTradeLinkCells("r3", "R1", "COAL3", "COAL1");  // a header in another letter case
  matrix.SetTradeLinkCells("R3", "R3", "COAL3", "COAL3");  // a locked cell: commodities only
  EXPECT_TRUE(matrix.IsTicked(3, 4));
  EXPECT_EQ(matrix.ExportCommodity(1), "COAL1");
  EXPECT_EQ(matrix.ImportCommodity(2), "COAL2");
  EXPECT_FALSE(matrix.IsTicked(5, 5));
  EXPECT_EQ(matrix.ExportCommodity(3), "COAL3");
  // Only the first call gave a tick. The region outside the matrix, the header in another case and
  // the region linked to itself leave no link behind.
  EXPECT_EQ(matrix.ReadTradeLinksFromMatrix().Items(), (std::vector<std::string>{"R1!R2!COAL1!COAL2!"}));

  // A tick whose commodity cell is blank gives no link.
  matrix.SetTick(5, 3, true);
  // A single blank counts as no commodity. The tick at R3 -> R1 stands, but half of its link would
  // be missing, so the reader passes it over.
  matrix.SetImportCommodity(1, " ");
  EXPECT_EQ(matrix.ReadTradeLinksFromMatrix().Items(), (std::vector<std::string>{"R1!R2!COAL1!COAL2!"}));
}

TEST(TradeMatrixModel, EveryLinkBothWaysMirrorsAClickIntoCheckCellsOnly) {
  TradeMatrixModel matrix = CoalMatrix();
  // ButtonClicked takes the column first, unlike SetTick and IsTicked. The third argument is the
  // new state of the cell, the fourth says whether links go both ways. IsTicked(4, 3) below
  // therefore looks at the mirror cell, R2 -> R1.
  matrix.ButtonClicked(4, 3, true, true);  // column 4, row 3: R1 -> R2
  EXPECT_TRUE(matrix.IsTicked(4, 3));
  matrix.ButtonClicked(3, 2, true, true);  // PCG row, column of R1
  EXPECT_TRUE(matrix.IsTicked(3, 2));
  // With mirroring off, the untick of R1 -> R2 leaves R2 -> R1 as it was.
  matrix.ButtonClicked(4, 3, false, false);
  EXPECT_FALSE(matrix.IsTicked(3, 4));
  EXPECT_TRUE(matrix.IsTicked(4, 3));

  // Entering market trade clears the trade ticks, so the tick found at R2 -> R1 next is a new
  // mirror and not the one left from above.
  matrix.ApplyMarketTradeLayout(1);
  matrix.ButtonClicked(4, 3, true, true);  // R1 -> R2, and R2 -> R1 through the market column
  EXPECT_TRUE(matrix.IsTicked(4, 3));
  matrix.ButtonClicked(5, 4, true, true);  // R2 -> R3 is no check cell in this layout
  EXPECT_FALSE(matrix.IsTicked(4, 5));
  EXPECT_FALSE(matrix.IsTicked(5, 4));
}

TEST(TradeMatrixCheck, TheFirstBrokenRuleIsReportedWithItsTextAndTitle) {
  struct Case {
    const char* what;
    bool sameName;
    bool bilateral;
    std::vector<std::pair<int, int>> ticks;  // (exporter, importer)
    // A blank or empty text takes the commodity away from a region. The case for E with different
    // names empties all six cells, since a commodity left without a tick would break rule B first.
    std::vector<std::pair<int, std::string>> exports, imports;  // changed commodity cells
    std::string problem, title;
    // Reported apart from the problem: with one name in all regions a matrix without ticks passes
    // the check and is still marked empty.
    bool empty = false;
  };
  const std::string atR1R2 = "The checkbox at the intersection of the R1 row and the R2 column is checked, but ";
  // The rules are tried from A to E, and the first one broken is reported. In "A, neither" row R1
  // has two ticks, which would break C as well, yet the text of A is expected. In "B, column" two
  // ticks in column R1 would also break D, but the untouched column R2 is reported.
  const std::vector<Case> cases = {
      {"A, no import", true, true, {{1, 2}}, {}, {{2, " "}}, atR1R2 + "the R2 Import Commodity cell is empty.",
       "No Import Commodity"},
      {"A, no export", true, true, {{1, 2}}, {{1, ""}}, {}, atR1R2 + "the R1 Export Commodity cell is empty.",
       "No Export Commodity"},
      {"A, neither", true, true, {{1, 2}, {1, 3}}, {{1, " "}}, {{2, ""}},
       atR1R2 + "both the R1 Export Commodity and R2 Import Commodity comboboxes are empty.",
       "No Export Commodity, No Import Commodity"},
      {"B, row", false, true, {{2, 1}}, {}, {},
       "The combobox in the R1 row specifies a commodity, but none of the checkboxes in this row is checked.",
       "Export Commodity specified, No checkboxes in row are checked"},
      {"B, column", false, true, {{1, 3}, {2, 1}, {3, 1}}, {}, {},
       "The combobox in the R2 column specifies a commodity, but none of the checkboxes in this column is checked.",
       "Import Commodity specified, No checkboxes in column are checked"},
      {"B only with different names", true, true, {{2, 1}}, {}, {}, "", ""},
      {"C", true, true, {{1, 2}, {1, 3}}, {}, {},
       "More than one checkbox is checked in the R1 row. For Bilateral Trade at most one checkbox may be checked in "
       "each row.",
       "More than one checkbox is checked in R1 row"},
      {"D", true, true, {{1, 3}, {2, 3}}, {}, {},
       "More than one checkbox is checked in the R3 column. For Bilateral Trade at most one checkbox may be checked "
       "in each column.",
       "More than one checkbox is checked in R3 column"},
      {"C and D only in bilateral trade", true, false, {{1, 2}, {1, 3}}, {}, {}, "", ""},
      {"E, different names", false, true, {}, {{1, ""}, {2, ""}, {3, ""}}, {{1, ""}, {2, ""}, {3, ""}},
       "The Trade Matrix is empty - at least one checkbox must be checked.", "Trade Matrix is Empty", true},
      {"E, one name", true, true, {}, {}, {}, "", "", true},
  };
  for (const Case& c : cases) {
    TradeMatrixModel matrix = CoalMatrix(c.sameName);
    // The trade layout is applied before the ticks are set, because changing to market trade would
    // clear them.
    if (c.bilateral)
      matrix.ApplyBilateralTradeLayout();
    else
      matrix.ApplyMarketTradeLayout(1);
    // Adding 2 steps over the commodity and PCG lines, so the pair (1, 2) becomes row 3, column 4.
    for (const auto& [exporter, importer] : c.ticks) matrix.SetTick(exporter + 2, importer + 2, true);
    for (const auto& [region, text] : c.exports) matrix.SetExportCommodity(region, text);
    for (const auto& [region, text] : c.imports) matrix.SetImportCommodity(region, text);
    matrix.SetTick(2, 3, true);  // PCG ticks never count
    matrix.SetTick(3, 2, true);
    const trade::TradeMatrixCheck check = trade::CheckTradeMatrix(matrix);
    EXPECT_EQ(check.problem, c.problem) << c.what;
    EXPECT_EQ(check.title, c.title) << c.what;
    EXPECT_EQ(check.passed, c.problem.empty()) << c.what;
    EXPECT_EQ(check.empty, c.empty) << c.what;
  }
}

}  // namespace
