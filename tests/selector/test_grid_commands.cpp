// The main window's grid handlers on recording grid controllers: which controller each event,
// popup entry and Functions entry reaches, the TS and TID filter's apply and remove, the column
// widths' reset, the combo memory, and the chart and Excel commands on a scripted extraction.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/reported_failure.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/scripted_prompt.h"
#include "platform/settings/user_settings.h"
#include "selector/grid_charts.h"
#include "selector/grid_commands.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "selector/selector_state.h"
#include "support/handed_model.h"
#include "support/temp_settings.h"

namespace {

using selector::GridFocus;
using selector::GridSide;
using Calls = std::vector<std::string>;

// The captions that the Tools menu and the popup share. They are compared whole, including the
// ampersand that marks the access key, so a change of label in the program has to be made here as
// well.
constexpr const char* kApply = "Apply Fi&lter";
constexpr const char* kRemove = "Remove Fi&lter";

// A grid controller that logs each call with its arguments and sets the in-out arguments.
class RecordingGrid : public selector::GridTarget {
 public:
  explicit RecordingGrid(std::string name) : name_(std::move(name)) {}

  // One line for each logged call, the name followed by its arguments with single spaces between
  // them. Tests compare the whole list, so an extra call or a different order fails as surely as a
  // missing one.
  Calls calls;
  // Stands for the moment of the last click. The popup and chart commands compare this value
  // between the two grids to find the active one, and the tests set it directly.
  std::int64_t clicked = 0;
  bool filterEmpty = true;
  bool failRightClick = false;

  std::string id() const override { return name_; }
  // The Add entry double-clicks the row given here, so its expected line is "SpreadDblClick 0 7".
  int MaxRows() const override { return 7; }
  std::int64_t LastClicked() const override { return clicked; }
  void ChangeData(int c, int c2, int r) override { Log("ChangeData", {c, c2, r}); }
  void Click(int c, int r) override { Log("Click", {c, r}); }
  void ColWidthChange(int c, bool record) override { Log("ColWidthChange", {c, record}); }
  // The incoming value of cancel is logged before it is overwritten. A caller that passes false
  // therefore leaves a trailing 0 in the log, yet must get true back through the reference.
  void DataFill(int c, int r, int type, bool get, bool& cancel) override {
    Log("DataFill", {c, r, type, get, cancel});
    cancel = true;
  }
  void SpreadDblClick(int c, int r) override { Log("SpreadDblClick", {c, r}); }
  // Zeroing the key after logging it lets a test see that the handler passes its own variable on
  // by reference and not a copy.
  void KeyDown(int& key, int shift) override {
    Log("KeyDown", {key, shift});
    key = 0;
  }
  // The call is logged before the throw, so a failing right click still shows that it reached this
  // grid.
  void RightClick(int c, int r, int x, int y) override {
    Log("RightClick", {c, r, x, y});
    if (failRightClick) throw dao::DbError(91, "Object variable not set");
  }
  void TextTipFetch(int c, int r, std::string& tip, bool& show) override {
    Log("TextTipFetch", {c, r});
    tip = "tip of " + name_;
    show = true;
  }
  void SetPopupAction(int action) override { Log("SetPopupAction", {action}); }
  void PopupHideEmptyNumericColumns() override { Log("PopupHideEmptyNumericColumns", {}); }
  void PopupHideIEColumn() override { Log("PopupHideIEColumn", {}); }
  void PopupHideRegionCol() override { Log("PopupHideRegionCol", {}); }
  bool FilterEmpty() const override { return filterEmpty; }
  void SetAddRowCaption() override { Log("SetAddRowCaption", {}); }
  void ChangeUtoLforLibParams() override { Log("ChangeUtoLforLibParams", {}); }
  void CopyLocalParamsToRegions() override { Log("CopyLocalParamsToRegions", {}); }
  void EditLibraryTechParams() override { Log("EditLibraryTechParams", {}); }
  // Written to the list directly because Log takes numbers alone. An empty code leaves the line
  // "Operator " with its trailing space.
  void FilterParamRecordsByOperator(const std::string& code) override { calls.push_back("Operator " + code); }

 private:
  // Flags arrive as integers, so true is written as 1 and false as 0. For example,
  // "ColWidthChange" with {6, true} becomes "ColWidthChange 6 1".
  void Log(const std::string& what, const std::vector<int>& args) {
    std::string line = what;
    for (int arg : args) line += " " + std::to_string(arg);
    calls.push_back(line);
  }
  std::string name_;
};

// A selector for component "T" that tests can put in any view. It holds the data mode by reference
// and reads it at each query, so the variable passed in must outlive the selector.
class TestSelector : public selector::SelectorState {
 public:
  // Of the family given, in the data mode of its page.
  TestSelector(const core::FamilyConstants& family, const int& dataMode)
      : SelectorState("T", family, false, 2, [&dataMode] { return dataMode; }) {}
  // Makes the base class's setter reachable for the tests. In the filter cases below, view 0 shows
  // the TS grid, 1 the TID grid and 2 both.
  void SetView(int view) { StoreSpreadSheetView(view); }
};

// The data page as the handlers see it: the button and captions as plain state, the filter
// form's answer scripted.
class FakePage : public selector::GridPage {
 public:
  // Its selector of the family given, over the model given; the row question goes to `prompt`.
  FakePage(const core::FamilyConstants& family, database::OpenModel& model, ui::Prompt& prompt)
      : selector(family, dataMode), model_(model), prompt_(prompt) {}

  // Null until a test or SetUp assigns them, and not owned. Pointing them at other grids plays the
  // part of a tab change.
  RecordingGrid* ts = nullptr;
  RecordingGrid* tid = nullptr;
  // The selector below keeps a reference to this member, so assigning it changes the mode for the
  // page and its selector together.
  int dataMode = 0;
  TestSelector selector;
  GridFocus focus = GridFocus::None;
  bool overRowLimit = false;
  // The filter form's scripted answer. Left empty, it means the user cancelled the form.
  std::optional<selector::FilterFormResult> formResult;
  std::string toolsCaption = kApply;
  std::string popupCaption = kApply;
  bool pressed = false;
  std::string tip = "Apply Filter";
  Calls calls;
  bool comboMemory = false;

  database::OpenModel& Model() const override { return model_; }
  int DataMode() const override { return dataMode; }
  selector::GridTarget* TimeSeriesGrid() override { return ts; }
  selector::GridTarget* TimeIndependentGrid() override { return tid; }
  selector::SelectorState* CurrentSelector() override { return &selector; }
  selector::SelectorState* FindSelector(std::string_view) override { return nullptr; }
  int DataFrameInnerHeight() override { return 0; }
  // Logs the arguments together with the selector's refresh flag as it stands during the call. The
  // flag is cleared again by the time the command returns, so this is the one place where a test
  // can see it set. Applying without a reload while the flag is set gives "SetFilterApplied on
  // refresh-off".
  void SetFilterApplied(bool applied, bool reload) override {
    calls.push_back(std::string("SetFilterApplied ") + (applied ? "on" : "off") + (reload ? " reload" : "") +
                    (selector.DisableFilterRefresh() ? " refresh-off" : ""));
  }
  // Below the row limit the caller's own default answer comes back and no question is shown.
  // Beyond it, the scripted prompt decides.
  ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                     int defaultButton, ui::Answer within) override {
    if (!overRowLimit) return within;
    return prompt_.Say(question, buttons, ui::Icon::Question, "Max Rows", defaultButton);
  }
  // Moves the button, its tip and both captions together, so the tests can check that they agree.
  // SetFilterButtonPressed below moves the button alone, as a user's click does before the handler
  // runs.
  void ShowFilterState(bool applied) override {
    pressed = applied;
    tip = applied ? "Remove Filter" : "Apply Filter";
    toolsCaption = popupCaption = applied ? kRemove : kApply;
  }
  void SetFilterButtonPressed(bool p) override { pressed = p; }
  std::string ToolsFilterCaption() override { return toolsCaption; }
  GridFocus FocusedGrid() override { return focus; }
  std::optional<selector::FilterFormResult> ShowFilterForm(bool selectAll) override {
    calls.push_back(std::string("ShowFilterForm") + (selectAll ? " all" : ""));
    return formResult;
  }
  void SelectAllItems() override { calls.push_back("SelectAllItems"); }
  void ToggleAddRowComboMemory() override { comboMemory = !comboMemory; }
  void Repaint() override { calls.push_back("Repaint"); }

 private:
  database::OpenModel& model_;
  ui::Prompt& prompt_;
};

class GridCommands : public ::testing::Test {
 protected:
  // Edit mode is needed for the Add entry, which does nothing in browse mode. A prompt that no
  // test has scripted an answer for is reported as a failure, so the cases that expect silence
  // need no check of their own for that.
  void SetUp() override {
    page.dataMode = selector::kEditData;
    page.ts = &ts;
    page.tid = &tid;
    prompt.OnUnexpected([](const std::string& what) { ADD_FAILURE() << "unexpected " << what; });
  }

  // Needed between the cases of a table, because the three logs go on growing for as long as the
  // fixture lives.
  void ClearCalls() {
    ts.calls.clear();
    tid.calls.clear();
    page.calls.clear();
  }

  ui::ScriptedPrompt prompt;
  // The program's settings, in the main window's place.
  core::Settings settings;
  RecordingGrid ts{"vasT"};
  RecordingGrid tid{"vasTID"};
  testsupport::HandedModel model;  // the data page's commands work on its model
  // Declared last because its constructor uses the settings, the model and the prompt, and members
  // are built in the order of their declaration.
  FakePage page{settings.Family, model.Model(), prompt};
};

// --- Events ---

TEST_F(GridCommands, EachEventReachesTheControllerOfItsGridWithItsArguments) {
  struct Case {
    const char* event;
    std::function<void(GridSide)> fire;
    const char* expected;
  };
  // Two events do not pass their arguments on unchanged. Grid_Change is given column 14 and row 3
  // but sends the column twice, as the first and the last column of the change. Grid_RightClick
  // takes the click type first, here 0, and drops it, so the controller gets just the cell and the
  // mouse position.
  const std::vector<Case> cases = {
      {"Change", [this](GridSide s) { selector::Grid_Change(page, s, 14, 3); }, "ChangeData 14 14 3"},
      {"Click", [this](GridSide s) { selector::Grid_Click(prompt, page, s, 2, 5); }, "Click 2 5"},
      {"DataFill",
       [this](GridSide s) {
         bool cancel = false;
         selector::Grid_DataFill(page, s, 6, 2, 10, false, cancel);
         EXPECT_TRUE(cancel);
       },
       "DataFill 6 2 10 0 0"},
      {"DblClick", [this](GridSide s) { selector::Grid_DblClick(page, s, 0, 4); }, "SpreadDblClick 0 4"},
      {"KeyDown",
       [this](GridSide s) {
         int key = 46;
         selector::Grid_KeyDown(page, s, key, 1);
         EXPECT_EQ(key, 0);
       },
       "KeyDown 46 1"},
      {"RightClick", [this](GridSide s) { selector::Grid_RightClick(prompt, page, s, 0, 12, 3, 40, 50); },
       "RightClick 12 3 40 50"},
      {"TextTipFetch",
       [this](GridSide s) {
         std::string tip;
         bool show = false;
         selector::Grid_TextTipFetch(page, s, 4, 1, tip, show);
         EXPECT_TRUE(show);
         EXPECT_EQ(tip, s == GridSide::TimeSeries ? "tip of vasT" : "tip of vasTID");
       },
       "TextTipFetch 4 1"},
  };
  // Each event is fired once for each side, and the other grid's log must stay empty, so a handler
  // tied to one fixed grid fails in half of the runs.
  for (const Case& c : cases) {
    for (GridSide side : {GridSide::TimeSeries, GridSide::TimeIndependent}) {
      ClearCalls();
      c.fire(side);
      const bool timeSeries = side == GridSide::TimeSeries;
      EXPECT_EQ(ts.calls, timeSeries ? Calls{c.expected} : Calls{}) << c.event;
      EXPECT_EQ(tid.calls, timeSeries ? Calls{} : Calls{c.expected}) << c.event;
    }
  }
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

TEST_F(GridCommands, AClickRunsUnderTheBusyCursor) {
  // Reads the prompt's busy depth from inside the click. Afterwards the depth is 0 again, which
  // looks the same as if the busy cursor had never been set.
  class BusyProbe : public RecordingGrid {
   public:
    using RecordingGrid::RecordingGrid;
    const ui::ScriptedPrompt* prompt = nullptr;
    int depth = -1;
    void Click(int, int) override { depth = prompt->BusyDepth(); }
  } probe("vasT");
  probe.prompt = &prompt;
  page.ts = &probe;
  selector::Grid_Click(prompt, page, GridSide::TimeSeries, 1, 1);
  EXPECT_EQ(probe.depth, 1);
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

TEST_F(GridCommands, AWidthChangeReachesBothGridsRecordedOnlyOnTheFiringOne) {
  // The last number in each log line is the record flag. Both grids take the new width to stay
  // aligned, but the flag is 1 just for the grid that fired, so one drag is recorded once.
  selector::Grid_ColWidthChange(page, GridSide::TimeIndependent, 6, 6);
  EXPECT_EQ(tid.calls, Calls{"ColWidthChange 6 1"});
  EXPECT_EQ(ts.calls, Calls{"ColWidthChange 6 0"});
}

TEST_F(GridCommands, RightClicksOfAnotherTypeAreIgnoredAndErrorsAreShown) {
  // The first number after the side is the click type. Type 1 is dropped before it reaches the
  // grid, while type 0 below goes through.
  selector::Grid_RightClick(prompt, page, GridSide::TimeSeries, 1, 2, 2, 0, 0);
  EXPECT_TRUE(ts.calls.empty());

  // The error thrown by the controller must end in the handler as a message holding its number and
  // description. If it escaped, the call below would throw out of the test.
  tid.failRightClick = true;
  prompt.Press(ui::Answer::OK);
  selector::Grid_RightClick(prompt, page, GridSide::TimeIndependent, 0, 2, 2, 0, 0);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "On some machines, RightClicking on the TS or TID data spread generates an error:\n"
            "    Error number: 91  Error description: Object variable not set\n"
            "Veltrane has spent considerable resources trying to track down this error, without success thus far.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

TEST_F(GridCommands, AfterATabChangeTheEventsReachTheNewPair) {
  // These have the same names as the fixture's grids but are separate objects. A handler that held
  // on to a grid pointer from an earlier event would write to the old logs, which must stay empty.
  RecordingGrid otherTS("vasT"), otherTID("vasTID");
  page.ts = &otherTS;
  page.tid = &otherTID;
  selector::Grid_Click(prompt, page, GridSide::TimeSeries, 1, 1);
  selector::Grid_DblClick(page, GridSide::TimeIndependent, 0, 1);
  EXPECT_TRUE(ts.calls.empty());
  EXPECT_TRUE(tid.calls.empty());
  EXPECT_EQ(otherTS.calls, Calls{"Click 1 1"});
  EXPECT_EQ(otherTID.calls, Calls{"SpreadDblClick 0 1"});
}

// --- The active grid and the popup ---

TEST_F(GridCommands, PopupEntriesActOnTheActiveGrid) {
  struct Case {
    const char* entry;
    std::int64_t tsClicked, tidClicked;
    std::function<void(selector::GridPage&)> run;
    Calls onTS, onTID;
  };
  // The TID grid is active when its click value is the greater one. With equal values, and so also
  // before any click, the TS grid is taken. The two entries that hide columns "from TID" are the
  // exception: their calls go to the TS controller although TID was clicked last, with values 1
  // and 2.
  const std::vector<Case> cases = {
      {"&Delete before any click", 0, 0, selector::mnuPopupTableDelete_Click, {"KeyDown 46 0"}, {}},
      {"&Delete after a right click on TID", 5, 9, selector::mnuPopupTableDelete_Click, {}, {"KeyDown 46 0"}},
      {"&Delete, clicks equal", 9, 9, selector::mnuPopupTableDelete_Click, {"KeyDown 46 0"}, {}},
      {"&View Descriptions (key cell)", 1, 2, selector::mnuPopupTableViewDirect_Click, {}, {"SetPopupAction 2"}},
      {"&View Descriptions (add row)", 2, 1, selector::mnuPopupTableView_Click, {"SetPopupAction 1"}, {}},
      {"Parameter De&tails...", 1, 2, selector::mnuPopupTableDetails_Click, {}, {"SetPopupAction 3"}},
      {"&Toggle Size",
       1,
       2,
       [this](selector::GridPage& p) { selector::mnuPopupTableSize_Click(prompt, p); },
       {},
       {"Click 0 0"}},
      {"&Hide Region Column", 1, 2, selector::mnuPopupTableHideRegionColumn_Click, {}, {"PopupHideRegionCol"}},
      {"Hide Empty &Numeric Columns from TID",
       1,
       2,
       selector::mnuPopupTableHideEmptyNumericColumns_Click,
       {"PopupHideEmptyNumericColumns"},
       {}},
      {"Hide &I/E Column from TID", 1, 2, selector::mnuPopupTableHideIEColumn_Click, {"PopupHideIEColumn"}, {}},
      {"&Add", 1, 2, selector::mnuPopupTableAdd_Click, {}, {"SpreadDblClick 0 7"}},
      {"Change &U to L", 1, 2, selector::mnuPopupTableChangeUtoLforLibParams_Click, {}, {"ChangeUtoLforLibParams"}},
      {"Copy Parameter(s)",
       2,
       1,
       selector::mnuPopupTableCopyLocalParamsToRegions_Click,
       {"CopyLocalParamsToRegions"},
       {}},
      {"Edit Library Item Parameters",
       1,
       2,
       selector::mnuPopupTableEditLibTechParams_Click,
       {},
       {"EditLibraryTechParams"}},
  };
  for (const Case& c : cases) {
    ClearCalls();
    ts.clicked = c.tsClicked;
    tid.clicked = c.tidClicked;
    c.run(page);
    EXPECT_EQ(ts.calls, c.onTS) << c.entry;
    EXPECT_EQ(tid.calls, c.onTID) << c.entry;
  }
}

TEST_F(GridCommands, AddOutsideEditDataDoesNothing) {
  // No grid has been clicked, so the TS grid is the active one and its log is where a stray double
  // click would show.
  page.dataMode = selector::kBrowseData;
  selector::mnuPopupTableAdd_Click(page);
  EXPECT_TRUE(ts.calls.empty());
}

TEST_F(GridCommands, TheOperatorEntriesPassTheirCodes) {
  // One click against none makes TID the active grid. Index 0 passes an empty code, and indexes 1
  // to 5 pass one operator each, in the order of the expected list.
  tid.clicked = 1;
  for (int i = 0; i < 6; ++i) selector::mnuPopupTableFilterParamRecordsOptions_Click(page, i);
  EXPECT_EQ(tid.calls, (Calls{"Operator ", "Operator L", "Operator \u00D7", "Operator +", "Operator O", "Operator U"}));
}

// --- Functions ---

TEST_F(GridCommands, FunctionsSendTheirKeyToTheFocusedGrid) {
  const char* notForTID = "This function is not valid for Time Independent Data!";
  const char* noTimeSeriesFocus = "The Time Series data grid has not got the focus. Click directly on it and retry.";
  const char* noFocus = "Neither data grid has not got the focus. Click directly on either grid and retry.";
  // Index 9 is the Functions menu's "&Add Constant..."; 8 the popup's.
  for (int index = 0; index <= 9; ++index) {
    // The key codes run on from 113 by index, except that index 9 repeats the key of index 8.
    // Index 5 thus gives 118, and both 8 and 9 give 121.
    const int key = 113 + (index == 9 ? 8 : index);
    // Indexes 0 to 5 work on time series alone and are refused with a message when TID has the
    // focus. From 6 on, either grid takes the key, and the message for a missing focus changes to
    // match.
    const bool bothGrids = index >= 6;
    struct Case {
      GridFocus focus;
      Calls onTS, onTID;
      std::vector<std::string> messages;
    };
    const std::string keyDown = "KeyDown " + std::to_string(key) + " 0";
    const std::vector<Case> cases = {
        {GridFocus::TimeSeries, {keyDown}, {}, {}},
        {GridFocus::TimeIndependent, {}, bothGrids ? Calls{keyDown} : Calls{}, bothGrids ? Calls{} : Calls{notForTID}},
        {GridFocus::None, {}, {}, {bothGrids ? noFocus : noTimeSeriesFocus}},
    };
    for (const Case& c : cases) {
      ClearCalls();
      prompt.Clear();
      page.focus = c.focus;
      // An answer is queued just when a message is due. An unneeded one would stay in the script,
      // and a message without one is reported through the handler set in SetUp.
      if (!c.messages.empty()) prompt.Press(ui::Answer::OK);
      selector::mnuFunctionsItem_Click(prompt, page, index);
      EXPECT_EQ(ts.calls, c.onTS) << index;
      EXPECT_EQ(tid.calls, c.onTID) << index;
      EXPECT_EQ(prompt.Texts(), c.messages) << index;
      for (const ui::Message& message : prompt.Messages()) EXPECT_EQ(message.icon, ui::Icon::Information);
    }
  }
}

// --- The TS and TID filter ---

TEST_F(GridCommands, ApplyingTheFilter) {
  const std::string noneFor = "No filter has been specified ";
  const std::string question = ", would you like to specify one?";
  struct Case {
    const char* name;
    int view;
    bool tsEmpty, tidEmpty;
    std::optional<ui::Answer> reply;  // to the no-filter question
    bool applied;
    std::string asked;
    Calls pageCalls;
  };
  // The view decides which filters count. With view 0 a filter on TID alone does not help: the
  // user is asked about TS data, and the button comes up again. With view 2 one filled filter of
  // the two is enough. In the last case Yes opens the form, but the form is scripted as cancelled,
  // so the filter stays off.
  const std::vector<Case> cases = {
      {"both grids, only the TID filter", 2, true, false, {}, true, "", {"SetFilterApplied on reload"}},
      {"TS grid, TS filter", 0, false, true, {}, true, "", {"SetFilterApplied on reload"}},
      {"both empty", 2, true, true, ui::Answer::No, false, noneFor + "for TS or TID data" + question, {}},
      {"TS grid, only the TID filter", 0, true, false, ui::Answer::No, false, noneFor + "for TS data" + question, {}},
      {"TID grid, only the TS filter", 1, false, true, ui::Answer::No, false, noneFor + "for TID data" + question, {}},
      {"both empty, Yes opens the form", 2, true, true, ui::Answer::Yes, false,
       noneFor + "for TS or TID data" + question, {"ShowFilterForm"}},
  };
  for (const Case& c : cases) {
    ClearCalls();
    prompt.Clear();
    // Puts the captions and the tip back to the unfiltered state, because a case that applied the
    // filter leaves them changed.
    page.ShowFilterState(false);
    page.pressed = true;  // the user's click pressed the button
    page.selector.SetView(c.view);
    ts.filterEmpty = c.tsEmpty;
    tid.filterEmpty = c.tidEmpty;
    if (c.reply) prompt.Press(*c.reply);
    selector::ApplyOrRemoveGridFilter(prompt, page);
    // The click has already pressed the button, so when nothing is applied the handler has to
    // release it itself or it would disagree with the captions.
    EXPECT_EQ(page.pressed, c.applied) << c.name;
    EXPECT_EQ(page.toolsCaption, c.applied ? kRemove : kApply) << c.name;
    EXPECT_EQ(page.popupCaption, page.toolsCaption) << c.name;
    EXPECT_EQ(page.tip, c.applied ? "Remove Filter" : "Apply Filter") << c.name;
    EXPECT_EQ(page.calls, c.pageCalls) << c.name;
    if (c.asked.empty()) {
      EXPECT_TRUE(prompt.Messages().empty()) << c.name;
    } else {
      ASSERT_EQ(prompt.Messages().size(), 1u) << c.name;
      EXPECT_EQ(prompt.Messages()[0].text, c.asked);
      EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Question);
      EXPECT_EQ(prompt.BeepCount(), 1);
    }
    EXPECT_EQ(prompt.BusyDepth(), 0) << c.name;
  }
}

TEST_F(GridCommands, RemovingTheFilter) {
  struct Case {
    const char* name;
    bool overLimit;
    std::optional<ui::Answer> reply;
    bool stillApplied;
  };
  for (const Case& c : std::vector<Case>{{"within the limit", false, {}, false},
                                         {"beyond it, Yes", true, ui::Answer::Yes, false},
                                         {"beyond it, No", true, ui::Answer::No, true}}) {
    ClearCalls();
    prompt.Clear();
    page.ShowFilterState(true);
    page.pressed = false;  // the user's click released the button
    // Decides whether the page asks before the filter goes, since removing it can bring back more
    // rows than the limit allows.
    page.overRowLimit = c.overLimit;
    if (c.reply) prompt.Press(*c.reply);
    selector::ApplyOrRemoveGridFilter(prompt, page);
    EXPECT_EQ(page.pressed, c.stillApplied) << c.name;
    EXPECT_EQ(page.toolsCaption, c.stillApplied ? kRemove : kApply) << c.name;
    // After No the page is not told anything and the button is pressed again, so the filter stays
    // on just as it was. Within the limit the removal needs no answer.
    EXPECT_EQ(page.calls, c.stillApplied ? Calls{} : Calls{"SetFilterApplied off reload"}) << c.name;
    if (c.overLimit) {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      const ui::Message& asked = prompt.Messages()[0];
      EXPECT_EQ(asked.text,
                "Before removing the current TS and TID Filter, you may wish to first reduce the number of selected "
                "items.\nDo you wish to remove the current TS and TID Filter now?");
      EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
      EXPECT_EQ(asked.icon, ui::Icon::Question);
      // The second button, No, is the default, so pressing Enter keeps the filter.
      EXPECT_EQ(asked.defaultButton, 2);
    } else {
      EXPECT_TRUE(prompt.Messages().empty());
    }
  }
}

TEST_F(GridCommands, TheButtonStateTellsTheSelectorAsAsked) {
  struct Case {
    bool applied, updateSelector, refresh;
    Calls pageCalls;
  };
  // The button and the captions change in all four cases, while the selector is told just when
  // updateSelector is set. Without a refresh, the selector's own refresh has to be held off during
  // the call, which the log shows as "refresh-off".
  for (const Case& c : std::vector<Case>{{true, false, false, {}},
                                         {true, true, true, {"SetFilterApplied on reload"}},
                                         {true, true, false, {"SetFilterApplied on refresh-off"}},
                                         {false, true, true, {"SetFilterApplied off reload"}}}) {
    ClearCalls();
    selector::SetGridFilterButtonState(page, c.applied, c.updateSelector, c.refresh);
    EXPECT_EQ(page.toolsCaption, c.applied ? kRemove : kApply);
    EXPECT_EQ(page.pressed, c.applied);
    EXPECT_EQ(page.calls, c.pageCalls);
    // The flag must be down again afterwards, or later changes of the filter would go without a
    // refresh.
    EXPECT_FALSE(page.selector.DisableFilterRefresh());
  }
}

TEST_F(GridCommands, TheFilterFormAppliesWhatItReturns) {
  // This flag is passed to the form as its select-all argument, which gives the word "all" in the
  // log. No form result is set yet, so the form counts as cancelled and the filter stays off.
  page.selector.mbAllItemsSelected = true;
  selector::mnuToolsFilterByForm_Click(prompt, page);  // cancelled
  EXPECT_EQ(page.calls, Calls{"ShowFilterForm all"});
  EXPECT_EQ(page.toolsCaption, kApply);

  ClearCalls();
  page.selector.mbAllItemsSelected = false;
  page.formResult = selector::FilterFormResult{"Hide Identical Rows", true};
  selector::mnuToolsFilterByForm_Click(prompt, page);
  EXPECT_EQ(model.Model().CurrentRowCompOption, "Hide Identical Rows");
  // The order matters here: the page repaints once the form is gone, then the filter is applied
  // with a reload, and the selection of all items that the form's result asked for comes last.
  EXPECT_EQ(page.calls, (Calls{"ShowFilterForm", "Repaint", "SetFilterApplied on reload", "SelectAllItems"}));
  EXPECT_EQ(page.toolsCaption, kRemove);
  // This entry point asks for the select-all form even though the selector's flag is false, and
  // returns the chosen option as text.
  EXPECT_EQ(selector::ShowFilterFormForSelectAll(page), "Hide Identical Rows");
  EXPECT_EQ(page.calls.back(), "ShowFilterForm all");
}

// --- Column widths and the combo memory ---

TEST_F(GridCommands, ResetColumnWidths) {
  testsupport::TempSettings store;
  settings::SaveSetting("Columns", "PARAMETER_COL", "33");
  struct Case {
    ui::Answer reply;
    double parameterWidth;
    bool applied;
  };
  // Column 2 starts each case at 21, a width that differs from both outcomes. Yes gives the
  // standard 15, No gives the 33 saved above, and Cancel leaves 21 and reapplies nothing.
  for (const Case& c : std::vector<Case>{{ui::Answer::Yes, 15, true}, {ui::Answer::No, 33, true},
                                         {ui::Answer::Cancel, 21, false}}) {
    ClearCalls();
    prompt.Clear();
    settings.gdColWidths[2] = 21;
    prompt.Press(c.reply);
    selector::mnuToolsResetCol_Click(prompt, page, settings.gdColWidths, &model.Model());
    EXPECT_EQ(settings.gdColWidths[2], c.parameterWidth);
    // Both grids are told to take their widths again with the record flag at 0, so a reset does
    // not count as a change made by the user.
    const Calls reapplied = c.applied ? Calls{"ColWidthChange 0 0"} : Calls{};
    EXPECT_EQ(ts.calls, reapplied);
    EXPECT_EQ(tid.calls, reapplied);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text,
              "Reset the column widths by clicking on:\n    'Yes' to give standard ZORVEL settings\n"
              "    'No' to restore settings in place when you opened ZORVEL.");
    EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNoCancel);
  }
}

TEST_F(GridCommands, TheComboMemoryTogglesAndRelabelsBothAddRows) {
  selector::mnuToolsAddRowComboMemory_Click(page);
  EXPECT_TRUE(page.comboMemory);
  selector::mnuToolsAddRowComboMemory_Click(page);
  EXPECT_FALSE(page.comboMemory);
  // Each toggle relabels the add row of both grids, whether it switches the memory on or off,
  // hence two calls on each.
  EXPECT_EQ(ts.calls, (Calls{"SetAddRowCaption", "SetAddRowCaption"}));
  EXPECT_EQ(tid.calls, ts.calls);
}

// --- Charts and Excel ---

// An extraction and dialogs answering from a script; every call is logged.
class ScriptedCharts : public selector::ChartPort {
 public:
  // The defaults describe a run that succeeds, and a case names just what differs. Designated
  // initialisers must follow the order of declaration, so moving a field here can stop the tables
  // below from compiling.
  struct Script {
    bool blockSelected = true;
    bool rectangular = true;
    long extractError = 0;  // raised by Extract and ExportExtract
    bool reported = false;  // Extract and ExportExtract raise a failure they have shown
    bool optionsCancelled = false;
    bool columnsCancelled = false;
  } script;
  Calls calls;
  // The modes as they were handed to the dialog, copied before the answer replaces them. This
  // shows what the command had remembered from earlier exports.
  std::vector<database::ExtractColumnModes> modesShown;
  database::ExtractColumnModes modesChosen{};

  // The extraction keeps a reference to this object for its script and its log, so it must not
  // outlive it.
  std::unique_ptr<selector::SpreadExtract> NewExtract(const std::string& gridName) override {
    calls.push_back("NewExtract " + gridName);
    return std::make_unique<ScriptedExtract>(*this);
  }
  std::optional<selector::ChartSettings> ChooseChartOptions(const selector::ChartSettings& proposals) override {
    calls.push_back("ChooseChartOptions " + proposals.title);
    if (script.optionsCancelled) return std::nullopt;
    selector::ChartSettings chosen = proposals;
    // Changed on purpose, so that "sub" in the chart window's log line proves that the chosen
    // settings were used and not the proposals.
    chosen.subTitle = "sub";
    return chosen;
  }
  void ShowChartWindow(const selector::ChartSettings& s, const selector::ChartData& d) override {
    calls.push_back("ShowChartWindow " + s.title + " " + s.subTitle + " " + d[0][0].ToText());
  }
  void ExcelChart(const selector::ChartSettings& s, const selector::ChartData& d) override {
    calls.push_back("ExcelChart " + s.title + " " + d[0][0].ToText());
  }
  bool ChooseColumnDisplay(const std::string& gridName, database::ExtractColumnModes& modes) override {
    calls.push_back("ChooseColumnDisplay " + gridName);
    modesShown.push_back(modes);
    // On a cancel the caller's modes stay untouched, as the new ones are assigned after this
    // check.
    if (script.columnsCancelled) return false;
    modes = modesChosen;
    return true;
  }
  void ExcelSheet(const selector::ExportTable& table) override {
    calls.push_back("ExcelSheet " + std::to_string(table.size()));
  }

 private:
  class ScriptedExtract : public selector::SpreadExtract {
   public:
    explicit ScriptedExtract(ScriptedCharts& owner) : owner_(owner) {}
    bool IsBlockSelected() override { return owner_.script.blockSelected; }
    bool IsRectangularSelection() override { return owner_.script.rectangular; }
    selector::ChartData Extract() override {
      // Logged before the possible throw, so a failed extraction still shows in the calls, and the
      // list ends there because no dialog follows it.
      owner_.calls.push_back("Extract");
      Fail();
      return {{dao::Value(std::string("data"))}};
    }
    selector::ChartSettings Proposals() override { return {"Untitled", "", "Years", "PJ", 4}; }
    selector::ExportTable ExportExtract(const database::ExtractColumnModes&, bool wholeGrid) override {
      owner_.calls.push_back(std::string("ExportExtract") + (wholeGrid ? " whole" : ""));
      Fail();
      return {{dao::Value(std::string("Parameter"))}, {dao::Value(std::string("ACT_BND"))}};
    }

   private:
    void Fail() const {
      // Comes first, so a script with both fields set raises the failure that has already been
      // shown. The commands must stay silent on that one, while a DbError has yet to be put before
      // the user.
      if (owner_.script.reported) throw core::ReportedFailure();
      if (owner_.script.extractError)
        throw dao::DbError(static_cast<int>(owner_.script.extractError), "refused " + std::to_string(owner_.script.extractError));
    }
    ScriptedCharts& owner_;
  };
};

class ChartCommands : public GridCommands {
 protected:
  ScriptedCharts charts;
};

TEST_F(ChartCommands, ChartAndChartWithExcel) {
  struct Case {
    const char* name;
    void (*command)(ui::Prompt&, selector::GridPage&, selector::ChartPort&);
    ScriptedCharts::Script script;
    Calls calls;
    std::vector<std::pair<std::string, std::string>> messages;  // text, title
  };
  const auto chart = selector::mnuToolsChart_Click;
  const auto excel = selector::mnuToolsChartExcel_Click;
  // Codes 40001, 40002 and 40004 show the error's text alone under the title "Charting Error". Any
  // other code, such as 40003, gets the number put before the text and has no title. A failure
  // that was already reported shows nothing more. A selection that is not rectangular stops the
  // command before the extraction, and the message names the command that was used.
  const std::vector<Case> cases = {
      {"chart", chart, {}, {"NewExtract vasTID", "Extract", "ChooseChartOptions Untitled", "ShowChartWindow Untitled sub data"}, {}},
      {"excel", excel, {}, {"NewExtract vasTID", "Extract", "ChooseChartOptions Untitled", "ExcelChart Untitled data"}, {}},
      {"options cancelled", chart, {.optionsCancelled = true}, {"NewExtract vasTID", "Extract", "ChooseChartOptions Untitled"}, {}},
      {"not rectangular", chart, {.rectangular = false}, {"NewExtract vasTID"},
       {{"The 'Chart' function can only be performed on rectangular selections", "Invalid Selection"}}},
      {"not rectangular, excel", excel, {.rectangular = false}, {"NewExtract vasTID"},
       {{"The 'Chart With Excel' function can only be performed on rectangular selections", "Invalid Selection"}}},
      {"40001", chart, {.extractError = 40001}, {"NewExtract vasTID", "Extract"}, {{"refused 40001", "Charting Error"}}},
      {"40002", excel, {.extractError = 40002}, {"NewExtract vasTID", "Extract"}, {{"refused 40002", "Charting Error"}}},
      {"40004", chart, {.extractError = 40004}, {"NewExtract vasTID", "Extract"}, {{"refused 40004", "Charting Error"}}},
      {"other", chart, {.extractError = 40003}, {"NewExtract vasTID", "Extract"},
       {{"Charting Error: 40003 refused 40003", ""}}},
      {"reported", excel, {.reported = true}, {"NewExtract vasTID", "Extract"}, {}},
  };
  tid.clicked = 3;  // right-clicked last
  for (const Case& c : cases) {
    charts.calls.clear();
    charts.script = c.script;
    prompt.Clear();
    if (!c.messages.empty()) prompt.Press(ui::Answer::OK);
    c.command(prompt, page, charts);
    EXPECT_EQ(charts.calls, c.calls) << c.name;
    std::vector<std::pair<std::string, std::string>> shown;
    for (const ui::Message& m : prompt.Messages()) {
      shown.emplace_back(m.text, m.title);
      EXPECT_EQ(m.icon, ui::Icon::Exclamation);
    }
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(prompt.BusyDepth(), 0) << c.name;
  }
}

TEST_F(ChartCommands, AnalyzeWithExcel) {
  const std::string wholeQuestion =
      "You have not made a selection, would you like to export the entire spread sheet?";
  struct Case {
    const char* name;
    ScriptedCharts::Script script;
    std::optional<ui::Answer> reply;
    Calls calls;
    std::vector<std::string> messages;
  };
  // No grid has been clicked, so TS is exported. Without a block the user is asked first, and Yes
  // turns the export into one of the whole grid, even though the columns are still chosen in
  // between. Here 40004 counts as an ordinary error and gets its number in front, unlike in the
  // chart commands.
  const std::vector<Case> cases = {
      {"block", {}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract", "ExcelSheet 2"}, {}},
      {"no block, Yes", {.blockSelected = false}, ui::Answer::Yes,
       {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract whole", "ExcelSheet 2"}, {wholeQuestion}},
      {"no block, No", {.blockSelected = false}, ui::Answer::No, {"NewExtract vasT"}, {wholeQuestion}},
      {"not rectangular", {.rectangular = false}, {}, {"NewExtract vasT"},
       {"The 'Analyze With Excel' function can only be performed on rectangular selections"}},
      {"columns cancelled", {.columnsCancelled = true}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT"}, {}},
      {"40001", {.extractError = 40001}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract"},
       {"refused 40001"}},
      {"40002", {.extractError = 40002}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract"},
       {"refused 40002"}},
      {"other", {.extractError = 40004}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract"},
       {"Export Error: 40004 refused 40004"}},
      {"reported", {.reported = true}, {}, {"NewExtract vasT", "ChooseColumnDisplay vasT", "ExportExtract"}, {}},
  };
  for (const Case& c : cases) {
    charts.calls.clear();
    charts.script = c.script;
    prompt.Clear();
    if (c.reply) prompt.Press(*c.reply);
    // A reply already answers one message, so an OK is queued just for a message beyond it. For
    // "no block, Yes" one message is not more than one reply and nothing is added. For "40001" one
    // message stands against no reply, so an OK is needed.
    if (c.messages.size() > (c.reply ? 1u : 0u)) prompt.Press(ui::Answer::OK);
    selector::mnuToolsExport_Click(prompt, page, charts);
    EXPECT_EQ(charts.calls, c.calls) << c.name;
    EXPECT_EQ(prompt.Texts(), c.messages) << c.name;
    EXPECT_EQ(prompt.BusyDepth(), 0) << c.name;
  }
}

TEST_F(ChartCommands, TheColumnModesAreRememberedApartForTheTradeTab) {
  class TradeSelector : public selector::SelectorState {
   public:
    TradeSelector(const core::FamilyConstants& family, const int& dataMode)
        : SelectorState("H", family, false, 3, [&dataMode] { return dataMode; }) {}
  };
  // A page that can switch between two selectors, as a change of tab does. Both read the data mode
  // kept in the base class, which is built before the trade selector.
  class TradePage : public FakePage {
   public:
    TradePage(const core::FamilyConstants& family, database::OpenModel& model, ui::Prompt& prompt)
        : FakePage(family, model, prompt), trade(family, dataMode) {}
    TradeSelector trade;
    bool onTrade = false;
    selector::SelectorState* CurrentSelector() override {
      // The cast is needed because the two selectors are of unrelated derived types, and the
      // conditional operator finds no common pointer type for them by itself.
      return onTrade ? static_cast<selector::SelectorState*>(&trade) : &selector;
    }
  } tradePage{settings.Family, model.Model(), prompt};
  // SetUp prepared the fixture's own page and not this one, so the mode and the grids have to be
  // set again.
  tradePage.dataMode = page.dataMode;
  tradePage.ts = &ts;
  tradePage.tid = &tid;

  const database::ExtractColumnModes zeros{};
  database::ExtractColumnModes processModes{};
  processModes[2] = 1;
  database::ExtractColumnModes tradeModes{};
  tradeModes[4] = 2;
  struct Step {
    bool trade;
    database::ExtractColumnModes choose;
    database::ExtractColumnModes expectShown;
  };
  // The second step must show zeros although the first has just stored a 1 at index 2, which
  // proves that the trade tab has a memory of its own. The third and fourth steps then get back
  // what each tab chose earlier, with the other tab's export in between.
  for (const Step& step : std::vector<Step>{{false, processModes, zeros},
                                            {true, tradeModes, zeros},
                                            {false, zeros, processModes},
                                            {true, zeros, tradeModes}}) {
    tradePage.onTrade = step.trade;
    charts.modesChosen = step.choose;
    charts.modesShown.clear();
    selector::mnuToolsExport_Click(prompt, tradePage, charts);
    ASSERT_EQ(charts.modesShown.size(), 1u);
    EXPECT_EQ(charts.modesShown[0], step.expectShown);
  }
}

TEST_F(ChartCommands, CancelledDialogsEndTheCommandsAfterTheirChecks) {
  // One script serves all three commands: the chart commands stop at the options dialog and the
  // export stops at the column dialog.
  charts.script = {.optionsCancelled = true, .columnsCancelled = true};
  selector::mnuToolsChart_Click(prompt, page, charts);
  selector::mnuToolsChartExcel_Click(prompt, page, charts);
  selector::mnuToolsExport_Click(prompt, page, charts);
  EXPECT_TRUE(prompt.Messages().empty());
  // Each command repaints the page once even though its dialog was cancelled, and none of them
  // shows a message for it.
  EXPECT_EQ(page.calls, (Calls{"Repaint", "Repaint", "Repaint"}));
  EXPECT_EQ(prompt.BusyDepth(), 0);
}

}  // namespace
