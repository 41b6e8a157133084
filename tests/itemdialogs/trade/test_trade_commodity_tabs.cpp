// The commodity tabs of the trade-process dialog on a model with trade: the traded commodities and
// the master, the commodity combo, storing, restoring and copying matrices, and the first OK checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "itemdialogs/trade/trade_commodity_tabs.h"
#include "trade/trade_attributes.h"
#include "trade/trade_model_test.h"

namespace {

using trade::SaveContext;
using trade::TradeCommodityTabs;
using trade::TradedCommodity;
using trade::TradeDialogState;

// Drives the commodity tabs of the trade dialog without a window: a recording view, a scripted
// commodity picker and queued prompt answers take the user's place. Each test opens a new or
// stored process, which fills the state and then builds the tabs object on it. Ticks, button
// clicks and combo changes go to that object, and the tests read back the matrix, the link list in
// the shared state, the messages and the calls the view received. Answers must be queued before
// the step that asks, because the prompt is answered while that step is still running.
class RecordingView : public trade::TradeDialogView {
 public:
  void ShowSetMembershipsTab(const std::string&) override {}
  void ShowTab(int tab) override { tabs.push_back(tab); }
  void UpdateOKButton() override {}
  void ShowNameAndDescription(const std::string&, const std::string&) override {}
  void FocusNameBox() override {}
  void FocusDescriptionBox() override {}
  // Records only what the tabs object writes to the combo. A user's own choice goes through
  // CommodityComboClick and leaves no entry here.
  void SetCommodityComboText(const std::string& commodity) override { combo.push_back(commodity); }
  std::vector<int> tabs;
  std::vector<std::string> combo;
};

// Answers with whatever the test set and does not apply the leave-out list itself. It only keeps
// the caption and that list from the latest call, so a test must check them before the next Add.
class ScriptedPicker : public trade::TradedCommodityPicker {
 public:
  std::optional<std::vector<TradedCommodity>> Pick(const std::string& caption, const std::vector<std::string>& leaveOut,
                                                   const std::string& commodityType) override {
    this->caption = caption;
    this->leaveOut = leaveOut;
    return answer;
  }
  // Starts without a value and stays set after a pick, so each Add replaces it before calling the
  // tabs object.
  std::optional<std::vector<TradedCommodity>> answer;
  std::string caption;
  std::vector<std::string> leaveOut;
};

// Every commodity gets the type NRG and a made-up description, whatever the model holds for that
// name. Names such as GHOST can therefore enter the list through the picker.
std::vector<TradedCommodity> Commodities(const std::vector<std::string>& names) {
  std::vector<TradedCommodity> commodities;
  for (const std::string& name : names) commodities.push_back({name, name + " description", "NRG"});
  return commodities;
}

// Matrix regions: R1, R2, R3, REGION1, then X1, X2.
int Line(const std::string& region) {
  const std::vector<std::string> order = {"R1", "R2", "R3", "REGION1", "X1", "X2"};
  return static_cast<int>(std::find(order.begin(), order.end(), region) - order.begin()) + 3;
}

class TradeTabs : public tradetest::TradeModelTest {
 protected:
  // A new trade process with one name in all regions and bilateral trade.
  void OpenNew() {
    // The state is replaced as a whole, so links and the master from an earlier opening in the
    // same test do not carry over. The view and the prompt are not reset and keep their earlier
    // records.
    state = TradeDialogState();
    state.menmMode = core::kNewItem;
    state.msIniScenario = "BASE";
    state.TypeOfTrade = "BI_TRADE";
    state.MarketRegion = "-";
    state.CommodityType = "NRG";
    state.SameCommodityNameInAllRegions = true;
    Prepare();
  }
  // The process as Edit opens it; `adjust` changes the attributes read before the tabs are set up.
  void OpenStored(const std::string& process, const std::function<void(TradeDialogState&)>& adjust = {}) {
    // The stored links and attributes are read before the adjustment, so a test can override what
    // was deduced from them. A message raised during this reading needs its answer queued before
    // OpenStored is called.
    state = Opened(core::kEditItem, process);
    trade::GetInitialTradeLinks(prompt, Db(), state);
    trade::GetTradeProcessAttributes(prompt, TheModel(), state);
    if (adjust) adjust(state);
    Prepare();
  }
  void Prepare() {
    // The tabs object works on the fixture's state, not on a copy: tests change the links or the
    // master in `state` afterwards and the next call sees it. The commodity list is set up before
    // the matrix tab, because under one name the matrix belongs to a commodity from that list.
    tabs = std::make_unique<TradeCommodityTabs>(prompt, TheModel(), state, view);
    tabs->InitTradedCommodities();
    tabs->RefreshTradeMatrixTab();
  }
  void Add(const std::vector<std::string>& names) {
    picker.answer = Commodities(names);
    tabs->AddTradedCommodities(picker);
  }
  void Tick(const std::string& exporter, const std::string& importer, bool ticked = true) {
    // The click takes the column first and then the row, so the importer comes before the
    // exporter. IsTicked takes them the other way round, exporter row first; swapping either one
    // would test the opposite direction of trade.
    tabs->MatrixButtonClicked(Line(importer), Line(exporter), ticked);
  }
  // The links in stored order. Tests compare the whole list, so the order in which matrices were
  // saved matters as well as their content.
  std::vector<std::string> CurrentLinks() { return state.mcolCurTradeLinks.Items(); }
  // Gives a readable placeholder when no message was shown, so that a missing message fails the
  // comparison instead of calling back() on an empty list.
  std::string LastText() { return prompt.Messages().empty() ? "(none)" : prompt.Messages().back().text; }
  std::string LastTitle() { return prompt.Messages().empty() ? "(none)" : prompt.Messages().back().title; }

  TradeDialogState state;
  RecordingView view;
  ScriptedPicker picker;
  // Declared last so that it is destroyed first, while the state and view it was given still
  // exist.
  std::unique_ptr<TradeCommodityTabs> tabs;
};

// Tries the three ways of leaving a matrix that cannot be stored: another commodity, another tab
// and OK. They share the description of the problem and differ in the opening words, the closing
// words and, for OK, the title.
TEST_F(TradeTabs, AMatrixThatCannotBeStoredOnLeavingSaysWhyAndKeepsTheUserThere) {
  OpenNew();
  Add({"COAL", "ELC"});
  ASSERT_EQ(tabs->ShownCommodity(), "COAL");
  // A cell without a commodity holds one space, not an empty string. This is the precondition of
  // the test: COAL has no import commodity in REGION1, so a tick in that column cannot become a
  // link.
  EXPECT_EQ(tabs->Matrix().CellText(1, Line("REGION1")), " ");
  Tick("R1", "R2");
  Tick("R1", "REGION1");

  const std::string problem =
      "\r\n\r\nThe checkbox at the intersection of the R1 row and the REGION1 column is checked, but the REGION1 "
      "Import Commodity cell is empty.\r\n\r\n";
  const std::string saving = "ZORVEL attempted to Save the Trade Matrix for the Commodity COAL, but encountered the "
                             "following problem:" + problem;
  prompt.Press(ui::Answer::OK);
  tabs->CommodityComboClick("ELC");
  EXPECT_EQ(LastText(), "When you changed the Commodity combobox setting, " + saving +
                            "The Commodity combobox setting will be restored to COAL so that you can fix this problem.");
  EXPECT_EQ(LastTitle(), "Problem Saving Trade Matrix for Commmodity COAL");
  // The whole record is compared, so the combo was written exactly once since opening: the refused
  // change to ELC put COAL back.
  EXPECT_EQ(view.combo, (std::vector<std::string>{"COAL"}));
  EXPECT_EQ(view.tabs.back(), trade::kTradeMatrixTab);
  EXPECT_EQ(tabs->ShownCommodity(), "COAL");
  // The refused change also keeps the ticks, so the user can correct them rather than start again.
  EXPECT_TRUE(tabs->Matrix().IsTicked(Line("R1"), Line("REGION1")));

  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(tabs->SaveCurrentTradeMatrixOnLeave(SaveContext::TabChange));
  EXPECT_EQ(LastText(), "When you changed tab, " + saving +
                            "You have been returned to the Trade Matrix tab so that you can fix this problem.");

  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(tabs->SaveTradeMatrixOnOK());
  EXPECT_EQ(LastText(), "When you clicked on the OK button, " + saving +
                            "You are placed on the Trade Matrix tab so that you can fix this problem.");
  EXPECT_EQ(LastTitle(), "Problem Saving Trade Matrix");
  // Storing is all or nothing. The tick from R1 to R2 was valid by itself, yet none of the three
  // attempts stored it beside the faulty one.
  EXPECT_TRUE(CurrentLinks().empty());

  // Only a tick without commodities left, the matrix equals its stored links: nothing is checked or
  // stored on leaving.
  Tick("R1", "R2", false);
  // No answer is queued from here on; the unchanged message count shows that the change to ELC
  // went through silently.
  const size_t shown = prompt.Messages().size();
  tabs->CommodityComboClick("ELC");
  EXPECT_EQ(prompt.Messages().size(), shown);
  EXPECT_EQ(tabs->ShownCommodity(), "ELC");
}

// Separates the ticks on screen from the stored links. Links change on the save command or on
// leaving for another commodity, while choosing the same commodity again or clearing the matrix
// leaves them alone.
TEST_F(TradeTabs, AStoredMatrixBecomesTheCommoditysLinksAndAnEmptyOneRemovesThem) {
  OpenNew();
  Add({"COAL", "ELC"});
  Tick("R1", "R2");
  tabs->CommodityComboClick("COAL");  // the same commodity again: its stored links, none
  EXPECT_FALSE(tabs->Matrix().HasTicks());

  Tick("R1", "R2");
  tabs->SaveTradeMatrixCommand();
  // A link is exporter, importer and two commodity names, each followed by an exclamation mark.
  // Under one name both commodities are the one shown, so the tick from R1 to R2 gives
  // R1!R2!COAL!COAL!.
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!COAL!COAL!"}));
  EXPECT_TRUE(tabs->Traded().Row(1).specified);

  tabs->CommodityComboClick("ELC");
  Tick("R2", "R1");
  tabs->CommodityComboClick("COAL");  // leaving ELC stores it
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!COAL!COAL!", "R2!R1!ELC!ELC!"}));
  EXPECT_TRUE(tabs->Matrix().IsTicked(Line("R1"), Line("R2")));

  tabs->ClearTradeMatrix();
  // Clearing empties only the matrix. Both links remain until the save below, which removes COAL's
  // link, leaves ELC's and takes the specified mark off row 1.
  EXPECT_EQ(CurrentLinks().size(), 2u);
  tabs->SaveTradeMatrixCommand();
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R2!R1!ELC!ELC!"}));
  EXPECT_FALSE(tabs->Traded().Row(1).specified);

  // The caption names what the next click will do, so it changes with each click. The doubled
  // ampersand is the Windows way to show a single one in a caption.
  EXPECT_EQ(tabs->HidePCGCaption(), "Hide PCG Row && Col");
  tabs->HidePCGRowAndCol();
  EXPECT_TRUE(tabs->Matrix().PcgHidden());
  EXPECT_EQ(tabs->HidePCGCaption(), "Show PCG Row && Col");
  tabs->HidePCGRowAndCol();
  EXPECT_FALSE(tabs->Matrix().PcgHidden());
}

TEST_F(TradeTabs, SpecifyTradeMatrixWantsOneWholeRowWithACommodity) {
  OpenNew();
  Add({"COAL", "ELC"});
  struct Case {
    std::vector<int> rows;
    int blocks;
  };
  // The four refused selections are no row, two rows in one block, a row with a block count of
  // zero, and row 5, which is empty because only two commodities were added. All of them give the
  // same message.
  for (const Case& c : {Case{{}, 0}, Case{{1, 2}, 1}, Case{{1}, 0}, Case{{5}, 1}}) {
    prompt.Press(ui::Answer::OK);
    tabs->SpecifyTradeMatrix(c.rows, c.blocks);
    EXPECT_EQ(LastTitle(), "Single-Select Full Row");
    EXPECT_EQ(LastText(),
              "Single-select a full row corresponding to the Commodity whose Trade Matrix you wish to specify by "
              "clicking in column 0 of the row while holding down the Ctrl key.");
  }
  tabs->SpecifyTradeMatrix({2}, 1);
  EXPECT_EQ(view.tabs.back(), trade::kTradeMatrixTab);
  EXPECT_EQ(view.combo.back(), "ELC");
  EXPECT_EQ(tabs->ShownCommodity(), "ELC");
}

TEST_F(TradeTabs, RestoreBringsBackTheLinksTheProcessOpenedWith) {
  OpenStored("TRD2");  // market trade through R1, ELC to R2 and R3
  ASSERT_EQ(tabs->ShownCommodity(), "ELC");
  ASSERT_TRUE(tabs->Matrix().IsTicked(Line("R1"), Line("R3")));
  tabs->ClearTradeMatrix();
  // Saving the cleared matrix empties the stored links, so the restore below cannot be reading the
  // current list. It must use the links the process was opened with.
  tabs->SaveTradeMatrixCommand();
  EXPECT_TRUE(CurrentLinks().empty());
  tabs->RestoreTradeMatrix();
  EXPECT_TRUE(tabs->Matrix().IsTicked(Line("R1"), Line("R2")));
  // Restoring writes the links back as well as the ticks; no save command comes between.
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!ELC!ELC!", "R1!R3!ELC!ELC!"}));

  // COAL was added after opening, so it has no original links. Restoring it is refused with a
  // message instead of clearing its matrix.
  Add({"COAL"});
  tabs->CommodityComboClick("COAL");
  prompt.Press(ui::Answer::OK);
  tabs->RestoreTradeMatrix();
  EXPECT_EQ(LastText(), "COAL is not one of the original Commodities associated with the Trade Process being edited, "
                        "so there is no Trade Matrix to restore.");
  EXPECT_EQ(LastTitle(), "No Trade Matrix to Restore");
}

// With different names, one matrix holds the links of all commodities, and each region picks its
// own from a list. No commodity has to be chosen first, and restoring rebuilds the whole matrix.
TEST_F(TradeTabs, DifferentNamesShowEveryStoredLinkAndRestoreReadsThemAgain) {
  OpenStored("TRD1", [](TradeDialogState& s) {
    s.TypeOfTrade = "BI_TRADE";
    s.CommodityType = "NRG";
  });
  ASSERT_FALSE(state.SameCommodityNameInAllRegions);
  // The list starts with the blank entry that leaves a cell without a commodity. Region numbers
  // count from 1 in matrix order, so 4 is REGION1, which has nothing but the blank.
  EXPECT_EQ(tabs->Matrix().RegionCommodityList(1), (std::vector<std::string>{" ", "COAL", "ELC"}));
  EXPECT_EQ(tabs->Matrix().RegionCommodityList(4), (std::vector<std::string>{" "}));
  EXPECT_EQ(tabs->Matrix().ReadTradeLinksFromMatrix().Items(),
            (std::vector<std::string>{"R1!R2!COAL!COAL!", "R2!R1!COAL!COAL!"}));
  tabs->ClearTradeMatrix();
  // Column 1 of a region's row is its export commodity. Picking ELC for R2 gives the restore
  // something to undo besides the cleared ticks; the export commodity must return to COAL.
  tabs->MatrixCommodityPicked(1, Line("R2"), "ELC");
  tabs->RestoreTradeMatrix();
  EXPECT_EQ(tabs->Matrix().ExportCommodity(2), "COAL");
  EXPECT_EQ(tabs->Matrix().ReadTradeLinksFromMatrix().Items(),
            (std::vector<std::string>{"R1!R2!COAL!COAL!", "R2!R1!COAL!COAL!"}));
  EXPECT_FALSE(tabs->MatrixReadOnly());
  // Covers the opening too: a stored process that the matrix can show in full raises no message.
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(TradeTabs, ARegionsCommodityListNamesEachCommodityOnce) {
  // The state is filled by hand because OpenNew fixes the scenario, the NRG type and the single
  // name, and this case needs others for all three.
  state = TradeDialogState();
  state.menmMode = core::kNewItem;
  state.msIniScenario = "S1";
  state.TypeOfTrade = "BI_TRADE";
  state.CommodityType = "MAT";
  state.SameCommodityNameInAllRegions = false;
  Prepare();
  EXPECT_EQ(tabs->Matrix().RegionCommodityList(2), (std::vector<std::string>{" ", "STEEL"}));
}

// Walks through the refusals in turn (no master, a master without a matrix, the master itself
// shown, no usable rows) and then copies the master's matrix to one commodity and to several.
TEST_F(TradeTabs, TheMastersMatrixIsCarriedToRegionsThatHaveTheCommodity) {
  OpenNew();
  Add({"COAL", "ELC", "NOTYPE", "GHOST"});
  prompt.Press(ui::Answer::OK);
  tabs->TradeMatrixSameAsMaster();
  EXPECT_EQ(LastTitle(), "No Commodity designated to provide the Master Trade Matrix");
  EXPECT_EQ(LastText(), "There is no Commodity designated in the CommTrade spread as the Commodity used to provide "
                        "the Master Trade Matrix.\r\n\r\nPlease check the checkbox in the Master Trade Matrix column "
                        "for the row that corresponds to the Commodity that you want to designate.");

  tabs->MasterButtonClicked(1, true);
  ASSERT_EQ(state.MasterCommodity, "COAL");
  prompt.Press(ui::Answer::OK);
  tabs->MultiTradeMatrixSameAsMaster({2}, 1);
  EXPECT_EQ(LastTitle(), "No Trade Matrix specified for Commodity COAL that provides Master Trade Matrix");
  EXPECT_EQ(LastText(), "There is no Trade Matrix specified for the Commodity COAL designated to provide the Master "
                        "Trade Matrix.\r\n\r\nPlease specify the Trade Matrix for the Commodity COAL.");

  Tick("R1", "R2");
  Tick("R2", "R3");
  tabs->SaveTradeMatrixCommand();
  prompt.Press(ui::Answer::OK);
  tabs->TradeMatrixSameAsMaster();
  EXPECT_EQ(LastText(), "You can only carry out 'Trade Matrix Same As Master' when the currently selected Commodity "
                        "differs from the Master Commodity COAL.");

  tabs->CommodityComboClick("NOTYPE");
  tabs->TradeMatrixSameAsMaster();
  EXPECT_TRUE(tabs->Matrix().IsTicked(Line("R1"), Line("R2")));
  EXPECT_TRUE(tabs->Traded().Row(3).specified);

  // Two answers for two refusals: the empty selection just below, and then rows 1 and 6, where row
  // 1 is the master and row 6 has no commodity.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  tabs->MultiTradeMatrixSameAsMaster({}, 0);
  EXPECT_EQ(LastTitle(), "");
  EXPECT_EQ(LastText(), "Multi-select full rows for Commodities whose Trade Matrix is to be set to match the Trade "
                        "Matrix for the Master Commodity by clicking in column 0 of each row while holding down the "
                        "Ctrl key.");
  tabs->MultiTradeMatrixSameAsMaster({1, 6}, 2);
  EXPECT_EQ(LastText(), "You can only carry out 'Trade Matrix Same As Master' when at least one of the selected "
                        "Commodities differs from the Master Commodity COAL.");

  // Row 1 is the master and is passed over, so COAL's links are not doubled. ELC receives both
  // links, while NOTYPE, copied earlier, has only R1 to R2 because a link is carried only where
  // both regions have the commodity. New links go to the end, which puts NOTYPE before ELC.
  tabs->MultiTradeMatrixSameAsMaster({1, 2, 4}, 1);
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!COAL!COAL!", "R2!R3!COAL!COAL!", "R1!R2!NOTYPE!NOTYPE!",
                                                       "R1!R2!ELC!ELC!", "R2!R3!ELC!ELC!"}));
  EXPECT_TRUE(tabs->Traded().Row(4).specified);
}

TEST_F(TradeTabs, CommoditiesAreAddedBelowTheListAndRemovedWithTheirOneNameLinks) {
  OpenNew();
  std::vector<std::string> many;
  for (int i = 0; i < 70; ++i) many.push_back("C" + std::to_string(100 + i));
  Add(many);
  EXPECT_EQ(picker.caption, "Trade Commodity Selection (NRG) - multi-select allowed");
  // The names run from C100, so the seventieth is C169, in row 70. The next pick must land in row
  // 71 and not overwrite a filled row.
  EXPECT_EQ(tabs->Traded().Row(70).name, "C169");
  EXPECT_EQ(tabs->Traded().Filled().size(), 70u);
  Add({"D1"});
  // The picker is told to leave out the names already listed: 70 on this second call, before D1
  // joins them.
  EXPECT_EQ(picker.leaveOut.size(), 70u);
  EXPECT_EQ(tabs->Traded().Row(71).name, "D1");

  OpenNew();
  Add({"A", "B", "C", "D", "E"});
  // Removing B and D should take only links that have the removed name on both sides. R1!R2!B!X!
  // stays because its names differ, and R2!R1!b!b! goes because names are compared without regard
  // to case.
  state.mcolCurTradeLinks = tradetest::Links({"R1!R2!A!A!", "R1!R2!B!B!", "R1!R2!D!D!", "R1!R2!B!X!", "R2!R1!b!b!"});
  state.MasterCommodity = "D";
  // Row numbers refer to the list before the removal. Rows 2 and 4 are B and D; if the list closed
  // up after the first removal, row 4 would be E. The master was D, so it is cleared as well.
  tabs->RemoveTradedCommodities({2, 4}, 2);
  EXPECT_EQ(tabs->Traded().FilledNames(), (std::vector<std::string>{"A", "C", "E"}));
  EXPECT_EQ(tabs->Traded().Row(2).description, "C description");
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!A!A!", "R1!R2!B!X!"}));
  EXPECT_EQ(state.MasterCommodity, "");

  // The commodity shown goes; the list's first is shown, nothing stored on the way.
  Tick("R1", "R2");
  tabs->RemoveTradedCommodities({1}, 1);
  EXPECT_EQ(tabs->ShownCommodity(), "C");
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!B!X!"}));

  prompt.Press(ui::Answer::OK);
  tabs->RemoveTradedCommodities({}, 0);
  EXPECT_EQ(LastText(),
            "Multi-select full rows to be removed by clicking in column 0 of each row while holding down the Ctrl key.");
}

// Under one name only links with the same commodity on both sides fill the list. Of the three
// stored links, COAL and ELC get rows, and the one from STEEL to NOTYPE does not.
TEST_F(TradeTabs, StoredLinksUnderOneNameLoadTheListAndTheMasterQuestionDecides) {
  Link("TRD3", {"R1", "R2", "COAL", "COAL"});
  Link("TRD3", {"R2", "R1", "ELC", "ELC"});
  Link("TRD3", {"R1", "R3", "STEEL", "NOTYPE"});
  prompt.Press(ui::Answer::OK);  // the deduction finds commodities of mixed types
  OpenStored("TRD3", [](TradeDialogState& s) {
    s.SameCommodityNameInAllRegions = true;
    s.MasterCommodity = "STEEL";
  });
  ASSERT_EQ(tabs->Traded().Filled().size(), 2u);
  EXPECT_EQ(tabs->Traded().Row(1).name + " " + tabs->Traded().Row(1).description + " " + tabs->Traded().Row(1).type,
            "COAL Hard coal NRG");
  EXPECT_TRUE(tabs->Traded().Row(1).specified && tabs->Traded().Row(2).specified);
  // The master STEEL is not in the list, so no row is marked, but its name stays in the state.
  EXPECT_FALSE(tabs->Traded().Row(1).master || tabs->Traded().Row(2).master);
  EXPECT_EQ(state.MasterCommodity, "STEEL");

  // Without a master, the first click sets one straight away. Only replacing an existing master
  // asks the user.
  state.MasterCommodity.clear();
  tabs->MasterButtonClicked(1, true);
  EXPECT_EQ(state.MasterCommodity, "COAL");
  prompt.Press(ui::Answer::No);
  tabs->MasterButtonClicked(2, true);
  EXPECT_EQ(LastTitle(), "Change Master Commodity?");
  EXPECT_EQ(LastText(), "Do you really want to change the Master Commodity (as specified in the Master Trade Matrix "
                        "column) from COAL to ELC.?\r\n\r\nNote: This change will not affect any Trade Matrixes that "
                        "have already been specified.");
  EXPECT_EQ(prompt.Messages().back().defaultButton, 2);
  // After No the row must be unmarked again, although the user's click had ticked it.
  EXPECT_FALSE(tabs->Traded().Row(2).master);
  prompt.Press(ui::Answer::Yes);
  tabs->MasterButtonClicked(2, true);
  EXPECT_EQ(state.MasterCommodity, "ELC");
  // Yes moves the mark: the old row loses it, so the list has one master at a time.
  EXPECT_FALSE(tabs->Traded().Row(1).master);
  EXPECT_TRUE(tabs->Traded().Row(2).master);

  prompt.Press(ui::Answer::OK);
  tabs->MasterButtonClicked(9, true);
  EXPECT_EQ(LastTitle(), "No Commodity in Row");
  EXPECT_FALSE(tabs->Traded().Row(9).master);
  // Unticking the master's own row clears the name without a question; no answer is queued for it.
  tabs->MasterButtonClicked(2, false);
  EXPECT_EQ(state.MasterCommodity, "");
}

TEST_F(TradeTabs, RegionsWithSeveralCommoditiesUnderDifferentNamesKeepTheirStoredLinks) {
  // R1 exports COAL to R2 and ELC to R3, but with different names its row has room for one export
  // commodity. The matrix cannot hold both links, so it opens read-only.
  Link("TRD3", {"R1", "R2", "COAL", "COAL"});
  Link("TRD3", {"R1", "R3", "ELC", "ELC"});
  prompt.Press(ui::Answer::OK);
  OpenStored("TRD3", [](TradeDialogState& s) {
    s.SameCommodityNameInAllRegions = false;
    s.TypeOfTrade = "BI_TRADE";
  });
  EXPECT_EQ(LastText(), "The Trade Matrix can show only one Export and one Import Commodity per Region, but the "
                        "TOP_IREs of this Trade Process give more for: R1. The Trade Matrix is shown read-only and the "
                        "TOP_IREs are kept as they are.");
  EXPECT_EQ(LastTitle(), "Trade Process has TOP_IRE Problems");
  EXPECT_TRUE(tabs->MatrixReadOnly());
  EXPECT_FALSE(tabs->RestoreEnabled());
  // The click reaches the tabs object as usual, and the read-only matrix must ignore it.
  Tick("R2", "R1");
  EXPECT_FALSE(tabs->Matrix().IsTicked(Line("R2"), Line("R1")));
  // The current links are emptied on purpose, so their return shows that OK puts the stored links
  // back and does not read them from the matrix.
  state.mcolCurTradeLinks.Clear();
  EXPECT_TRUE(tabs->SaveTradeMatrixOnOK());
  EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!COAL!COAL!", "R1!R3!ELC!ELC!"}));
}

// A stored link on a cell that the type of trade locks (market trade through R1, a link from R2 to
// R3) would be missing from the matrix's links at OK and be deleted, its regions with it: under
// either naming the matrix opens read-only, says why, and OK keeps every stored link.
TEST_F(TradeTabs, StoredLinksTheMatrixCannotShowMakeItReadOnly) {
  Link("TRD3", {"R1", "R2", "ELC", "ELC"});
  Link("TRD3", {"R2", "R3", "ELC", "ELC"});
  // Both passes open the same stored process, whose links were added once above. Each pass needs
  // its own answer for the message shown on opening.
  for (const bool sameName : {true, false}) {
    SCOPED_TRACE(sameName);
    prompt.Press(ui::Answer::OK);
    OpenStored("TRD3", [sameName](TradeDialogState& s) {
      s.SameCommodityNameInAllRegions = sameName;
      s.TypeOfTrade = "MKT_TRADE";
      s.MarketRegion = "R1";
      s.CommodityType = "NRG";
    });
    EXPECT_EQ(LastText(), "The Trade Matrix cannot show these TOP_IREs of this Trade Process with its Type of Trade and "
                          "Regions: R2 to R3 (ELC, ELC). The Trade Matrix is shown read-only and the TOP_IREs are kept "
                          "as they are.");
    EXPECT_EQ(LastTitle(), "Trade Process has TOP_IRE Problems");
    EXPECT_TRUE(tabs->MatrixReadOnly());
    EXPECT_TRUE(tabs->SaveTradeMatrixOnOK());
    EXPECT_EQ(CurrentLinks(), (std::vector<std::string>{"R1!R2!ELC!ELC!", "R2!R3!ELC!ELC!"}));
  }
}

TEST_F(TradeTabs, EveryTradedCommodityNeedsAMatrixOrTheUsersConsent) {
  OpenNew();
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(tabs->CheckTradedCommoditiesHaveTradeMatrixes());
  EXPECT_EQ(LastTitle(), "No Trade Matrixes specified");
  EXPECT_EQ(LastText(), "No Trade Matrixes have been specified for any of the Commodities on the Traded Commodities "
                        "spread. Please specify one or more Trade Matrixes.");
  EXPECT_EQ(view.tabs.back(), trade::kTradedCommoditiesTab);

  Add({"COAL", "ELC", "NOTYPE"});
  state.mcolCurTradeLinks = tradetest::Links({"R1!R2!COAL!COAL!", "R2!R1!ELC!ELC!"});
  // One answer for each of the two checks that follow: No returns false and leads back to the
  // list, Yes lets the save go on with NOTYPE still empty.
  prompt.Press(ui::Answer::No).Press(ui::Answer::Yes);
  EXPECT_FALSE(tabs->CheckTradedCommoditiesHaveTradeMatrixes());
  EXPECT_EQ(LastTitle(), "Some Commodities have Empty Trade Matrixes - Save Trade Process Anyway?");
  EXPECT_EQ(LastText(), "Trade Matrixes have been specified for 2 Commodities, but the following Commodities on the "
                        "Traded Commodities spread have Empty Trade Matrixes:\r\n\r\nNOTYPE\r\n\r\nYou may save the "
                        "Trade Process to the database, in which case the above Commodities will be removed. Do you "
                        "wish to save the Trade Process to the database?");
  EXPECT_EQ(view.tabs.back(), trade::kTradedCommoditiesTab);
  EXPECT_TRUE(tabs->CheckTradedCommoditiesHaveTradeMatrixes());

  // With different names the check passes at once, without a question, since a matrix is not tied
  // to one listed commodity.
  state.SameCommodityNameInAllRegions = false;
  EXPECT_TRUE(tabs->CheckTradedCommoditiesHaveTradeMatrixes());
}

}  // namespace
