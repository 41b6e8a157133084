// The trade-process dialog without its window: the texts and OK of each mode, what BeforeShow
// sets up, the handlers of the trade controls, and the checks of OK.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/component_lookups.h"
#include "itemdialogs/trade/trade_process_checks.h"
#include "itemdialogs/trade/trade_process_dialog.h"
#include "scenarios/selection/selection.h"
#include "trade/trade_model_test.h"

namespace {

using trade::TradeProcessDialog;

// Modes 0, 1 and 2 are New, Edit and Browse. New and Edit name the scenario passed third, Browse
// the one passed fourth, so the two are given different values in the calls below.
TEST(TradeDialogTexts, EachModeHasItsCaptionAndInstruction) {
  struct Case {
    int mode;
    const char* caption;
    const char* messageStart;
  };
  const Case cases[] = {
      {0, "New Trade Process in scenario S1", "Enter Name and Description for the new Trade Process. Specify Type"},
      {1, "Edit Trade Process TRD in scenario S1", "Edit Name/Description for Trade Process TRD. Or change Set"},
      {2, "Browse Trade Process TRD in scenario BASE", "You are in Browse mode. The only actions available"},
  };
  for (const Case& c : cases) {
    // The name is passed with blanks around it, and the expected captions hold it trimmed.
    const auto captions = trade::SetModeCaptions(c.mode, " TRD ", "S1", "BASE");
    ASSERT_TRUE(captions) << c.mode;
    EXPECT_EQ(captions->caption, c.caption);
    // rfind gives 0 only when the message begins with the expected text. The full wording is
    // compared once, for New, after the loop.
    EXPECT_EQ(captions->message.rfind(c.messageStart, 0), 0u) << captions->message;
  }
  EXPECT_EQ(trade::SetModeCaptions(0, "", "S1", "S1")->message,
            "Enter Name and Description for the new Trade Process. Specify Type of Trade and Commodity Type and "
            "Naming. Specify Set Memberships, and change Units if necessary. Use Traded Commodities and/or Trade "
            "Matrix tabs to specify Traded Commodities.");
  // For the remaining modes the result is an empty optional and not a pair of blank texts, so a
  // caller has to test it before reading a caption.
  for (int mode : {3, 4, 5, 6}) EXPECT_FALSE(trade::SetModeCaptions(mode, "TRD", "S1", "BASE")) << mode;
}

TEST(TradeDialogTexts, NewWaitsForEverythingItNeedsAndEditAndBrowseNeverWait) {
  const trade::NewItemInput complete{true, true, true, true, true};
  EXPECT_TRUE(trade::IsOKEnabled(0, complete));
  // Pointers to members let the loop switch off one need at a time on a fresh copy of the complete
  // input. This shows that any single missing need holds OK back in New, and that Edit and Browse
  // do not look at them.
  for (bool trade::NewItemInput::*missing :
       {&trade::NewItemInput::nameAndDescription, &trade::NewItemInput::endNodeSelected,
        &trade::NewItemInput::activityUnit, &trade::NewItemInput::capacityUnit,
        &trade::NewItemInput::capacityValueNumeric}) {
    trade::NewItemInput input = complete;
    input.*missing = false;
    EXPECT_FALSE(trade::IsOKEnabled(0, input));
    EXPECT_TRUE(trade::IsOKEnabled(1, input));
    EXPECT_TRUE(trade::IsOKEnabled(2, input));
  }
  // Even complete input does not enable OK in a mode outside New, Edit and Browse.
  for (int mode : {3, 4, 5, 6}) EXPECT_FALSE(trade::IsOKEnabled(mode, complete)) << mode;
}

// Keeps what the dialog asks of its window, in the order of the calls, so that tests can see which
// tab, message or box the user would have been led to.
class QuietDialogView : public trade::TradeDialogView {
 public:
  void ShowSetMembershipsTab(const std::string& message) override {
    // This call brings a tab to the front as well as showing a message, so it is entered in both
    // lists.
    tabs.push_back(trade::kSetsAndUnitsTab);
    messages.push_back(message);
  }
  void ShowTab(int tab) override { tabs.push_back(tab); }
  void SetCommodityComboText(const std::string&) override {}
  void UpdateOKButton() override {}
  void ShowNameAndDescription(const std::string& shownName, const std::string& shownDescription) override {
    name = shownName;
    description = shownDescription;
  }
  void FocusNameBox() override { focus.push_back("txtName"); }
  void FocusDescriptionBox() override { focus.push_back("txtDescription"); }

  std::vector<int> tabs;
  std::vector<std::string> messages;
  std::vector<std::string> focus;
  // A text that no item has. It tells a test that nothing was shown, which an empty text could not
  // do, as an empty name might have been shown.
  std::string name = "(unchanged)";
  std::string description = "(unchanged)";
};

// The dialog reads the component texts from the model handed in.
class TradeDialog : public tradetest::TradeModelTest {
 protected:
  void SetUp() override {
    TradeModelTest::SetUp();
    // Loaded after the model has been set up and before any dialog is opened, because the texts
    // are read from the model that the dialog is given.
    basGlob::LoadComponentLookups(TheModel());
    selection.SetEditScenarioName("BASE");
    // A process name may then have 14 characters, the limit that the name length test counts on.
    TheModel().ItemNameWidth = 16;
  }
  // Builds a new dialog and prepares it with BeforeShow, as a window would before appearing. The
  // reference returned is good until the next Open, which destroys the dialog behind it. An answer
  // to a message that comes up during the preparation has to be queued before this call.
  TradeProcessDialog& Open(core::ItemDialogMode mode, const std::string& process = "", const std::string& scenario = "BASE") {
    dialog = std::make_unique<TradeProcessDialog>(prompt, TheModel(), selection, "PRC_CAPACT", view);
    dialog->BeforeShow("H", process, scenario, mode, 0);
    return *dialog;
  }
  // The index of the set entry of the flag.
  size_t EntryOf(std::int32_t flag) {
    const auto& entries = dialog->sets.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].flag == flag) return i;
    // ADD_FAILURE marks the test as failed but does not leave the function, so an index is still
    // needed. Returning 0 lets the test run on.
    ADD_FAILURE() << "no entry " << flag;
    return 0;
  }
  bool Ticked(std::int32_t flag) { return dialog->sets.Entries()[EntryOf(flag)].state == selector::SetEntryState::Ticked; }
  // Calling back() on an empty list is undefined, so a missing message gets a text of its own,
  // which also reads well in a failure.
  std::string LastText() { return prompt.Messages().empty() ? "(none)" : prompt.Messages().back().text; }

  // Selection and view are declared before the dialog, so they are destroyed after the dialog that
  // was built with them.
  scenarios::Selection selection;
  QuietDialogView view;
  std::unique_ptr<TradeProcessDialog> dialog;
};

TEST_F(TradeDialog, NewStartsEmptyWithMarketTradeOfEnergyUnderOneName) {
  TradeProcessDialog& d = Open(core::kNewItem);
  const trade::TradeDialogState& state = d.state;
  EXPECT_EQ(state.msIniItem, "");
  EXPECT_EQ(state.msIniDescription, "");
  EXPECT_TRUE(state.mcolIniTradeLinks.Empty());
  EXPECT_TRUE(state.mcolIniPCGByRegion.Empty());
  EXPECT_EQ(state.TypeOfTrade, "MKT_TRADE");
  // With nothing stored to go by, the first region of the dialog's own list becomes the market
  // region.
  EXPECT_EQ(state.MarketRegion, d.MarketRegions().front());
  EXPECT_EQ(state.CommodityType, "NRG");
  EXPECT_TRUE(state.SameCommodityNameInAllRegions);
  EXPECT_EQ(d.ScenarioShown(), "BASE");
  EXPECT_EQ(d.Captions()->caption, "New Trade Process in scenario BASE");
  // The process tree's one end node is chosen, with IRE among its sets and ticked.
  EXPECT_TRUE(d.sets.IsEndNodeSelected());
  EXPECT_TRUE(Ticked(tradetest::kIre));
  // The initial flags are those of the end node that has just been chosen, so a New left as it is
  // shows no change of memberships.
  EXPECT_EQ(state.mlIniGroupFlags, d.sets.GroupFlags());
  EXPECT_FALSE(d.CopyMoveShown());
  // A description without a name is not enough in New.
  EXPECT_FALSE(d.OKEnabled("", "Trade"));
  EXPECT_FALSE(d.mblnOKPressed);
}

TEST_F(TradeDialog, EditTakesTheFirstRegionsMembershipsAndTheStoredTrade) {
  // Only the row of region R1 gets the extra flag 2. Finding it in the initial flags shows that
  // the memberships were taken from R1 and not from another region of the process.
  Db().Execute("UPDATE tblSETS SET GroupFlags = ? WHERE Item = 'TRD1' AND Region = 'R1'",
               {dao::Value(static_cast<std::int32_t>(tradetest::kIre + 1 + 2))});
  prompt.Press(ui::Answer::OK);  // TRD1's links lie on cells its market trade locks
  TradeProcessDialog& d = Open(core::kEditItem, "TRD1");
  // The market region is X1, but the stored links run between R1 and R2 and touch neither its row
  // nor its column. Their cells are locked in market trade, so the matrix is opened for reading
  // only.
  EXPECT_TRUE(d.tabs.MatrixReadOnly());
  EXPECT_EQ(d.state.mlIniGroupFlags, tradetest::kIre + 1 + 2);
  EXPECT_TRUE(Ticked(2));
  EXPECT_EQ(d.state.msIniDescription, "Coal trade");
  EXPECT_EQ(d.state.TypeOfTrade, "MKT_TRADE");
  EXPECT_EQ(d.state.MarketRegion, "X1");
  EXPECT_EQ(d.state.mcolIniTradeLinkRegions.Items(), (std::vector<std::string>{"R1", "R2"}));
  EXPECT_EQ(d.state.mcolIniPCGByRegion.Count(), 2u);
  // Edit does not wait for the texts, so OK is enabled even with both of them empty.
  EXPECT_TRUE(d.OKEnabled("", ""));
}

TEST_F(TradeDialog, BrowseNamesTheCallersScenarioAndMoveAndCopyAreRefused) {
  // The edit scenario differs from the scenario passed to Open, which is the one that the caption
  // has to name.
  selection.SetEditScenarioName("S1");
  TradeProcessDialog& browse = Open(core::kBrowseItem, "TRD2");
  EXPECT_EQ(browse.Captions()->caption, "Browse Trade Process TRD2 in scenario BASE");
  EXPECT_EQ(browse.ScenarioShown(), "BASE");
  EXPECT_FALSE(browse.TradeFramesEnabled());
  // OK in Browse succeeds and sets the flag. The next BeforeShow has to clear it again, or a
  // reused dialog would report the success of its previous showing.
  EXPECT_TRUE(browse.cmdOK_Click("BASE", "TRD2", "Electricity export"));
  EXPECT_TRUE(browse.mblnOKPressed);
  // Prepared again, the dialog reports no success until its next OK.
  browse.BeforeShow("H", "TRD2", "BASE", core::kBrowseItem, 0);
  EXPECT_FALSE(browse.mblnOKPressed);

  for (core::ItemDialogMode mode : {core::kMoveItem, core::kCopyItem}) {
    // The refusal comes up while BeforeShow runs, so its answer has to be there before Open is
    // called.
    prompt.Press(ui::Answer::OK);
    TradeProcessDialog& refused = Open(mode, "TRD2");
    EXPECT_EQ(LastText(), "Right now ITEM_COPY, ITEM_MOVE are not allowed for Trade Processes.");
    EXPECT_TRUE(refused.CopyMoveShown());
    EXPECT_FALSE(refused.Captions());
    // OK stays disabled although both texts are given, so a refused mode offers nothing to
    // confirm.
    EXPECT_FALSE(refused.OKEnabled("TRD2", "Electricity export"));
  }
}

TEST_F(TradeDialog, TheIreEntryStaysTickedWhileOtherEntriesToggle) {
  TradeProcessDialog& d = Open(core::kNewItem);
  prompt.Press(ui::Answer::OK);
  // Calls the list's click handler directly. The click on the IRE entry has to end with a message
  // and with the tick still in place.
  d.sets.lvSets_ItemClick(EntryOf(tradetest::kIre));
  EXPECT_EQ(LastText(), "On the TradeProcess tab, the IRE checkbox must remain checked.");
  EXPECT_TRUE(Ticked(tradetest::kIre));
  d.sets.lvSets_ItemClick(EntryOf(2));
  EXPECT_TRUE(Ticked(2));
  d.sets.lvSets_ItemClick(EntryOf(2));
  EXPECT_FALSE(Ticked(2));
  // Flag 2 was added and taken away again, leaving 1 and the IRE flag. The flags are bits of one
  // number, so a toggle must not disturb its neighbours.
  EXPECT_EQ(d.sets.GroupFlags(), 1 + tradetest::kIre);
}

TEST_F(TradeDialog, ChangingTheCommodityTypeAsksOnlyWhenTradeInformationWouldBeLost) {
  TradeProcessDialog& fresh = Open(core::kNewItem);
  fresh.cboCommType_Click("MAT");
  EXPECT_EQ(fresh.state.CommodityType, "MAT");
  // Nothing had been specified yet, so the type changes without a question.
  EXPECT_TRUE(prompt.Messages().empty());

  TradeProcessDialog& d = Open(core::kEditItem, "TRD2");
  // Copied before the question, to show that answering No leaves the links exactly as they were.
  const std::vector<std::string> links = d.state.mcolCurTradeLinks.Items();
  ASSERT_FALSE(d.tabs.CommodityEntries().empty());
  prompt.Press(ui::Answer::No);
  d.cboCommType_Click("MAT");
  EXPECT_EQ(LastText(),
            "You have already specified Traded Commodities and/or Trade Matrix(es) for Commodity Type NRG. If you "
            "change the Commodity Type to MAT then this information will all be lost.\r\n\r\nAre you sure that you "
            "want to change the Commodity Type to MAT?");
  EXPECT_EQ(prompt.Messages().back().title, "Change Commodity Type and lose existing Trade information?");
  EXPECT_EQ(d.state.CommodityType, "NRG");
  EXPECT_EQ(d.state.mcolCurTradeLinks.Items(), links);

  // The same click, now answered with Yes. The commodity entries, the filled matrices, the current
  // links and the ticks must all go together, since anything left would carry NRG commodities into
  // a process of type MAT.
  prompt.Press(ui::Answer::Yes);
  d.cboCommType_Click("MAT");
  EXPECT_EQ(d.state.CommodityType, "MAT");
  EXPECT_TRUE(d.tabs.CommodityEntries().empty());
  EXPECT_TRUE(d.tabs.Traded().Filled().empty());
  EXPECT_TRUE(d.state.mcolCurTradeLinks.Empty());
  EXPECT_FALSE(d.tabs.Matrix().HasTicks());
}

TEST_F(TradeDialog, TheTradeControlsLayTheMatrixOutAgain) {
  TradeProcessDialog& d = Open(core::kNewItem);
  // Different names turn the cell at row 1, column 3, the import cell of the first region, into a
  // combo. The traded commodities tab then has just a message that sends the user to the matrix.
  d.chkSameNameInAllRegions_Click(false);
  EXPECT_FALSE(d.state.SameCommodityNameInAllRegions);
  EXPECT_EQ(d.tabs.Matrix().Look(1, 3).kind, trade::MatrixCellKind::Combo);
  EXPECT_EQ(d.tabs.TradedCommoditiesMessage(),
            "Where the Commodity being traded has Different Names in Different Regions, the Traded Commodities are "
            "specified on the Trade Matrix tab.");

  d.optBiTrade_Click();
  EXPECT_TRUE(d.tabs.Matrix().Bilateral());
  d.optMarketTrade_Click();
  // A region that is not in the list gives index 0: the trade is still market trade, but without
  // market lines. R2 then gives 2, its place among the regions counted from 1.
  d.cboMarketRegion_Click("NOWHERE");
  EXPECT_FALSE(d.tabs.Matrix().Bilateral());
  EXPECT_EQ(d.tabs.Matrix().MarketIndex(), 0);
  d.cboMarketRegion_Click("R2");
  EXPECT_EQ(d.tabs.Matrix().MarketIndex(), 2);
}

TEST_F(TradeDialog, EnteringTheMatrixHidesThePcgAndLeavingItStoresTheMatrix) {
  TradeProcessDialog& d = Open(core::kEditItem, "TRD2");
  // The first argument is the tab being entered, the second the tab being left. The handler acts
  // on both: entering the matrix hides the PCG, and leaving it stores the links.
  d.SSTab1_Click(trade::kTradeMatrixTab, trade::kSetsAndUnitsTab);
  EXPECT_TRUE(d.tabs.Matrix().PcgHidden());
  EXPECT_FALSE(d.HidePCGButtonShown());
  // TRD2 exports ELC from R1, its market region: R1 to X1 is a tick of the market row.
  d.tabs.MatrixButtonClicked(7, 3, true);
  // Leaving the matrix tab is the step that carries the new tick over into mcolCurTradeLinks.
  d.SSTab1_Click(trade::kTradedCommoditiesTab, trade::kTradeMatrixTab);
  EXPECT_TRUE(d.state.mcolCurTradeLinks.Contains("R1!X1!ELC!ELC!"));
}

// The checks of OK on a dialog opened in Edit on TRD1, also declared in S1.
class TradeChecks : public TradeDialog {
 protected:
  void SetUp() override {
    TradeDialog::SetUp();
    // With this row TRD1 belongs to two scenarios, which the confirmations of a rename and of
    // changed memberships have to mention. It is written before a test opens its dialog.
    Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', 'R1', 'TRD1', ?)",
                 {dao::Value(static_cast<std::int32_t>(tradetest::kIre + 1))});
  }
  // Bundles what the check functions need, so that a single rule can be run without the whole
  // chain of OK. It dereferences the dialog and therefore has to come after Open.
  trade::TradeChecks Checks() {
    return {prompt,        TheModel(), Db(),
            dialog->state, view,       dialog->sets,
            dialog->units, "Process",  selection.EditScenarioName()};
  }
  // Sets the current values as if they had been read from the boxes and leaves the initial ones
  // alone, which is what the checks compare them with.
  void Current(const std::string& name, const std::string& description) {
    dialog->state.msCurItem = name;
    dialog->state.msCurDescription = description;
  }
};

TEST_F(TradeChecks, TheNameKeepsRoomForItsGroupName) {
  // These are 14 letters, exactly 16 - 2, and they still pass. The 15 letters below are the
  // shortest name that fails.
  EXPECT_TRUE(trade::CheckTradeProcessNameLength(prompt, "ABCDEFGHIJKLMN", TheModel().ItemNameWidth, view));
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(trade::CheckTradeProcessNameLength(prompt, "ABCDEFGHIJKLMNO", TheModel().ItemNameWidth, view));
  EXPECT_EQ(LastText(),
            "The Name for a TIMES Process is restricted to 14 characters (so that if the PCG for the Process is a "
            "'true' Commodity Group, the PCG Name formed by appending '-G' will meet ZORVEL's restriction of 16 "
            "characters).\r\n\r\nPlease shorten the Name.");
  EXPECT_EQ(prompt.Messages().back().title, "TIMES Trade Process Name too long");
  EXPECT_EQ(view.focus, (std::vector<std::string>{"txtName"}));
}

TEST_F(TradeChecks, NamesAndDescriptionsOfOtherItemsAreRefused) {
  // Two names that end in "-G", to tell the outcomes apart. NEWP-G has component D, and a process
  // NEWP may still be created. USED-G has component E and counts as a commodity, so the name USED
  // is refused.
  Db().Execute("INSERT INTO tblITEMS (Region, Item, Component, Description) VALUES ('R1', 'NEWP-G', 'D', 'A group'), "
               "('R2', 'USED-G', 'E', 'A commodity')");
  Open(core::kNewItem);
  struct Case {
    const char* name;
    const char* description;
    const char* message;  // "" passes
    const char* focus;
  };
  // Commodity clashes name the region in which the text is used, process clashes do not. The last
  // case has a free name and a free description and must pass in silence.
  const Case cases[] = {
      {"COAL", "New", "The Name COAL is already being used in region R1 as a Commodity Name.\r\n\r\nPlease specify a "
                      "different Name.", "txtName"},
      {"NEWP", "Hard coal", "The Description 'Hard coal' is already being used in region R1 as a Description for "
                            "Commodity COAL.\r\n\r\nPlease specify a different Description.", "txtDescription"},
      {"TRD2", "New", "The Name TRD2 is already being used as a Process Name.\r\n\r\nPlease specify a different "
                      "Name.", "txtName"},
      {"NEWP", "Coal trade", "The Description 'Coal trade' is already being used as a Description for Process "
                             "TRD1.\r\n\r\nPlease specify a different Description.", "txtDescription"},
      {"USED", "New", "The Trade Process Name must be such that '-G' can be appended to form a Commodity Group Name "
                      "that is not already being used.\r\n\r\nHowever the Name USED-G is already being used in region "
                      "R2 as a Commodity Name.\r\n\r\nPlease specify a different Trade Process Name.", "txtName"},
      {"NEWP", "New", "", ""},
  };
  for (const Case& c : cases) {
    Current(c.name, c.description);
    view.focus.clear();
    const size_t shown = prompt.Messages().size();
    // The first character of the message is zero in the case that passes. An answer is queued only
    // where a message is due, so none is left over for a later case.
    if (*c.message) prompt.Press(ui::Answer::OK);
    trade::TradeChecks checks = Checks();
    EXPECT_EQ(trade::CheckNameAndDescriptionFree(checks), !*c.message) << c.name;
    if (!*c.message) {
      EXPECT_EQ(prompt.Messages().size(), shown);
      continue;
    }
    EXPECT_EQ(LastText(), c.message);
    EXPECT_EQ(view.focus, (std::vector<std::string>{c.focus}));
  }
}

TEST_F(TradeChecks, ALetterCaseRenameSkipsTheUniquenessChecksButIsConfirmed) {
  prompt.Press(ui::Answer::OK);  // the read-only matrix of TRD1
  Open(core::kEditItem, "TRD1");
  // The new name differs from the stored one in letter case alone, so a search for names in use
  // could meet nothing but the process itself.
  Current("Trd1", "Coal trade");
  trade::TradeChecks checks = Checks();
  EXPECT_TRUE(trade::CheckNameAndDescriptionFree(checks));
  prompt.Press(ui::Answer::OK);
  // The rename is still a change of the stored name, and S1 holds the process too, so the user is
  // asked all the same.
  EXPECT_TRUE(trade::ConfirmNameDescriptionUnitsChanges(checks));
  EXPECT_EQ(LastText(),
            "Process TRD1 is fully defined in both the BASE and in non-BASE scenario(s) 'S1'.  Changes to its "
            "Name/Description/Units in the BASE scenario will flow through to these non-BASE scenario(s), and to any "
            "results involving Process TRD1 ! Are you sure that you want to make these changes?");
}

TEST_F(TradeChecks, DeclinedChangesBringTheInitialValuesBack) {
  prompt.Press(ui::Answer::OK);  // the read-only matrix of TRD1
  Open(core::kEditItem, "TRD1");
  Current("TRDX", "Coal trade");
  trade::TradeChecks checks = Checks();
  // The answers are used in the order of the questions: Cancel declines the changes, then Yes
  // agrees to bring the initial values back.
  prompt.Press(ui::Answer::Cancel).Press(ui::Answer::Yes);
  EXPECT_FALSE(trade::ConfirmNameDescriptionUnitsChanges(checks));
  EXPECT_EQ(LastText(), "Restore initial Name, Description and Units?");
  EXPECT_EQ(view.name, "TRD1");
  EXPECT_EQ(view.description, "Coal trade");

  // Edited in S1 while BASE holds the process: the initial values come back without a question.
  selection.SetEditScenarioName("S1");
  // Reset, so that the name seen below must come from this second restoring and not from the
  // first.
  view.name = "(unchanged)";
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(trade::ConfirmNameDescriptionUnitsChanges(checks));
  EXPECT_EQ(LastText(),
            "Process TRD1 is also fully defined in the BASE scenario.  Changes to its Name/Description/Units in "
            "non-BASE scenario S1 are not allowed!  Initial Name, Description and Units will be restored.");
  EXPECT_EQ(view.name, "TRD1");

  // Unchanged values ask nothing.
  Current("TRD1", "Coal trade");
  // The edit scenario is still S1, where a change would have been refused, and no answer is
  // waiting. The function has to return without asking.
  EXPECT_TRUE(trade::ConfirmNameDescriptionUnitsChanges(checks));
}

TEST_F(TradeChecks, ChangedMembershipsAreConfirmedWithTheOtherScenarios) {
  prompt.Press(ui::Answer::OK);  // the read-only matrix of TRD1
  Open(core::kEditItem, "TRD1");
  Current("TRD1", "Coal trade");
  // Adding flag 2 makes the current memberships differ from the initial ones, while name and
  // description stay as they were.
  dialog->state.mlCurGroupFlags = dialog->state.mlIniGroupFlags + 2;
  trade::TradeChecks checks = Checks();
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(trade::ConfirmSetMembershipChanges(checks));
  EXPECT_EQ(LastText(),
            "Process TRD1 is also fully defined in other scenario(s) 'S1'. Changes to its Set Memberships/Units will "
            "flow through to the other scenario(s).\r\n\r\nAre you sure that you want to make these changes?");

  // From S1 the other scenario is BASE alone: no note.
  selection.SetEditScenarioName("S1");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(trade::ConfirmSetMembershipChanges(checks));
  EXPECT_EQ(LastText().find("Note that"), std::string::npos);
  // BASE among others: the note.
  Db().Execute("INSERT INTO tblScenarios (ScenarioName) VALUES ('S2')");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'R1', 'TRD1', 1)");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(trade::ConfirmSetMembershipChanges(checks));
  EXPECT_EQ(LastText(),
            "Process TRD1 is also fully defined in other scenario(s) 'BASE', 'S2'. Note that one of these other "
            "scenario(s) is the BASE scenario. Changes to its Set Memberships/Units will flow through to the other "
            "scenario(s).\r\n\r\nAre you sure that you want to make these changes?");

  // Declined and restored: the initial memberships come back.
  Db().Execute("DELETE FROM tblSETS WHERE Item = 'TRD1' AND ScenarioName IN ('S1', 'S2')");
  // No other scenario holds the process any more, so the plain question is expected in place of
  // the one that lists scenarios.
  selection.SetEditScenarioName("BASE");
  prompt.Press(ui::Answer::Cancel).Press(ui::Answer::Yes);
  EXPECT_FALSE(trade::ConfirmSetMembershipChanges(checks));
  // Two messages were shown, the confirmation and then the question about restoring, so the
  // confirmation is the last but one.
  EXPECT_EQ(prompt.Messages()[prompt.Messages().size() - 2].text, "Confirm change of SET memberships?");
  // The memberships are held twice, in the state and in the list of sets, and both have to go back
  // to the same flags.
  EXPECT_EQ(dialog->state.mlCurGroupFlags, dialog->state.mlIniGroupFlags);
  EXPECT_EQ(dialog->sets.GroupFlags(), dialog->state.mlIniGroupFlags);
}

TEST_F(TradeChecks, TheChainStopsAtItsFirstFailure) {
  Open(core::kNewItem);
  // No traded commodity has a matrix: the second step refuses, and nothing later runs.
  prompt.Press(ui::Answer::OK);
  // Name and description are both in use already, so a later step would have had something to say
  // about them. A single message therefore proves that the chain stopped at the missing matrix.
  EXPECT_FALSE(dialog->cmdOK_Click("BASE", "COAL", "Hard coal"));
  EXPECT_EQ(prompt.Messages().back().title, "No Trade Matrixes specified");
  EXPECT_EQ(prompt.Messages().size(), 1u);
  EXPECT_FALSE(dialog->mblnOKPressed);

  // With different names and one link every step before the IRE rule passes.
  dialog->chkSameNameInAllRegions_Click(false);
  dialog->optBiTrade_Click();
  // The column comes first in these calls: column 1, row 3 is the export cell of R1, column 4, row
  // 1 the import cell of R2, and the button at column 4, row 3 joins the two.
  dialog->tabs.MatrixCommodityPicked(1, 3, "ELC");
  dialog->tabs.MatrixCommodityPicked(4, 1, "ELC");
  dialog->tabs.MatrixButtonClicked(4, 3, true);
  trade::TradeDialogState& state = dialog->state;
  Current("NEWP", "New");
  // Flag 1 without the IRE flag, so that the IRE rule is the one to refuse.
  state.mlCurGroupFlags = 1;
  EXPECT_FALSE(dialog->CheckTradeProcessInput());
  EXPECT_EQ(view.messages, (std::vector<std::string>{"For a Trade Process, the IRE checkbox must be checked."}));
  // The steps that ran before the refusal have already stored their results: the one link, its two
  // regions, and a PCG entry for each of them.
  EXPECT_EQ(state.mcolCurTradeLinks.Items(), (std::vector<std::string>{"R1!R2!ELC!ELC!"}));
  EXPECT_EQ(state.mcolCurTradeLinkRegions.Items(), (std::vector<std::string>{"R1", "R2"}));
  EXPECT_EQ(state.mcolCurPCGByRegion.Count(), 2u);

  // With the IRE flag added, the same input passes the whole chain. The message count is still 1,
  // from the refusal at the start of the test.
  state.mlCurGroupFlags = 1 + tradetest::kIre;
  EXPECT_TRUE(dialog->CheckTradeProcessInput());
  EXPECT_EQ(prompt.Messages().size(), 1u);
}

}  // namespace
