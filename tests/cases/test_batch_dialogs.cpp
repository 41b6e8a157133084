// The rules of the batch edit and batch management dialogs without their windows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "batch_test_model.h"
#include "cases/batch_dialogs.h"
#include "cases/batch_store.h"
#include "case_dialogs_double.h"

namespace {

using casestest::Strings;
using cases::EditBatchModel;
using cases::ManageBatchesModel;

// Opens the batch edit dialog's model on stored batches, types into it or clicks its commands, and
// checks the model, the stored rows and the prompt. B1 is stored with C2 ahead of C1, so a list
// sorted by name can't be mistaken for one in stored order. The picker stands in for the case
// selection dialog: it keeps each request for the test to inspect and hands back the current
// answer.
class BatchEditModel : public ::testing::Test {
 protected:
  // The picker reads the answer when it is called, not when it is set here, so a test can change
  // the answer between two clicks on Add.
  void SetUp() override {
    model.Batch("B1", "first", {"C2", "C1"}, "stored note");
    caseDialogs.picker = [this](const cases::CaseScenPickerRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }
  // Gives a freshly set up model. The comment argument is fixed at "passed note" while B1 holds
  // "stored note", so a test can tell whether a mode took its comment from the caller or from the
  // database.
  EditBatchModel Opened(int mode, const std::string& batch = "", const std::string& description = "",
                        const Strings& casesToAdd = {}) {
    EditBatchModel edit(model.prompt);
    edit.Setup(model.Db(), mode, batch, description, "passed note", casesToAdd);
    return edit;
  }

  casestest::BatchTestModel model;
  std::vector<cases::CaseScenPickerRequest> requests;
  // No value stands for a cancelled picker, and that is the state until a test assigns one.
  std::optional<Strings> answer;
  casestest::CaseDialogsDouble caseDialogs;
};

// Walks through the five modes with one set of arguments. Copy, Edit and Save Over show the stored
// comment and the other two the passed one, while only the two modes that save from the Batch Run
// form take the passed cases.
TEST_F(BatchEditModel, EachModeHasItsCaptionTitleValuesAndCases) {
  const struct {
    int mode;
    const char* batch;
    const char* caption;
    const char* title;
    const char* comment;
    Strings cases;
  } modes[] = {
      {cases::kNewBatchMode, "", "New Batch", "Enter Name, Description, Comment and Add Cases for New Batch of Cases",
       "passed note", {}},
      {cases::kCopyBatchMode, "B1", "Copy Batch",
       "Enter new Name, Description, Comment and optionally modify Cases for copy of Batch of Cases\r\nB1: first",
       "stored note", {"C2", "C1"}},
      {cases::kEditBatchMode, "B1", "Edit Batch",
       "Edit Name or Description or Comment, or optionally modify Cases for Batch of Cases\r\nB1: first", "stored note",
       {"C2", "C1"}},
      {cases::kSaveOverBatchMode, "B1", "Save Batch of Cases from Batch Run form",
       "Edit Name or Description or Comment, and optionally modify Batch of Cases from Batch Run form", "stored note",
       {"C3", "C4"}},
      {cases::kSaveAsNewBatchMode, "", "Save Batch of Cases from Batch Run form",
       "Enter Name, Description, Comment and optionally modify Batch of Cases from Batch Run form", "passed note",
       {"C3", "C4"}},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.caption + std::to_string(m.mode));
    // The passed cases are the same in each mode, so New, Copy and Edit show that they ignore
    // them. In the save modes GONE drops out because no such case is stored, and c4 comes back as
    // C4, the stored spelling: three names in, two rows out.
    const EditBatchModel edit = Opened(m.mode, m.batch, *m.batch ? "first" : "", {"C3", "GONE", "c4"});
    EXPECT_EQ(edit.Caption(), m.caption);
    EXPECT_EQ(edit.Title(), m.title);
    EXPECT_EQ(edit.Name, m.batch);
    EXPECT_EQ(edit.Comment, m.comment);
    EXPECT_EQ(edit.CaseNames(), m.cases);
    // The last row starts as the current one: two cases give 1. An empty list must give no current
    // row, and testing for it first keeps size() - 1 from wrapping round to a huge number.
    EXPECT_EQ(edit.Current(), m.cases.empty() ? std::nullopt : std::optional<size_t>(m.cases.size() - 1));
    EXPECT_FALSE(edit.OKPressed());
  }
  const EditBatchModel edit = Opened(cases::kEditBatchMode, "B1", "first");
  // Row 1 is C1 because B1 lists C2 first. The whole row is compared here, where the loop above
  // looks at the names only.
  EXPECT_EQ(edit.Rows()[1], (cases::BatchCaseRow{"C1", "first case", "BASE+S1", 12}));
}

// Each row types three values and states whether OK may be pressed. Name and description may not
// be blank in the modes tried. Copy also wants both to differ from the source, Edit wants at least
// one real change, and Save Over accepts the values just as they were loaded.
TEST_F(BatchEditModel, OkIsEnabledAsEachModeAsks) {
  struct Typed {
    const char* name;
    const char* description;
    const char* comment;
  };
  // Edit compares trimmed text: " B1 ", " first" and "stored note " come down to the stored
  // values, so nothing has changed and OK stays off. A name of three blanks does differ from B1,
  // yet it is refused as empty.
  const struct {
    int mode;
    Typed typed;
    bool enabled;
  } cases_[] = {
      {cases::kNewBatchMode, {"", "d", ""}, false},
      {cases::kNewBatchMode, {"N", "   ", ""}, false},
      {cases::kNewBatchMode, {"N", "d", ""}, true},
      {cases::kSaveAsNewBatchMode, {"N", "d", ""}, true},
      {cases::kSaveOverBatchMode, {"B1", "first", "stored note"}, true},
      {cases::kCopyBatchMode, {"B2", "first", ""}, false},
      {cases::kCopyBatchMode, {"B1", "other", ""}, false},
      {cases::kCopyBatchMode, {"B2", "other", ""}, true},
      {cases::kEditBatchMode, {"B1", "first", "stored note"}, false},
      {cases::kEditBatchMode, {" B1 ", " first", "stored note "}, false},
      {cases::kEditBatchMode, {"B2", "first", "stored note"}, true},
      {cases::kEditBatchMode, {"B1", "other", "stored note"}, true},
      {cases::kEditBatchMode, {"B1", "first", ""}, true},
      {cases::kEditBatchMode, {"   ", "first", "stored note"}, false},
  };
  for (const auto& c : cases_) {
    SCOPED_TRACE(std::to_string(c.mode) + " '" + c.typed.name + "' '" + c.typed.description + "'");
    // Copy, Edit and Save Over start from a stored batch and so need B1; New and Save As New start
    // without a name.
    EditBatchModel edit = Opened(c.mode, c.mode == cases::kCopyBatchMode || c.mode == cases::kEditBatchMode ||
                                                 c.mode == cases::kSaveOverBatchMode
                                             ? "B1"
                                             : "",
                                 "first");
    // The fields are set as the text boxes would leave them, untrimmed, and the button's state is
    // then worked out from them.
    edit.Name = c.typed.name;
    edit.Description = c.typed.description;
    edit.Comment = c.typed.comment;
    EXPECT_EQ(edit.EnableOKButton(), c.enabled);
  }
}

// Covers moving and removing rows, and what each does to the current row and to CasesChanged.
TEST_F(BatchEditModel, TheCasesChangeByTheirNumberOrOrderAndMovesAreRefusedAtTheEnds) {
  EditBatchModel edit = Opened(cases::kEditBatchMode, "B1", "first");
  ASSERT_EQ(edit.CaseNames(), (Strings{"C2", "C1"}));
  EXPECT_FALSE(edit.CasesChanged());
  // Row 1 is C1. Moving it up swaps it with C2, and the current row follows the case to 0, so
  // repeated clicks keep moving the same case.
  edit.SetCurrent(1);
  edit.cmdMoveUp_Click();
  EXPECT_EQ(edit.CaseNames(), (Strings{"C1", "C2"}));
  EXPECT_EQ(edit.Current(), 0u);
  // The same two cases in another order count as a change, and that alone is enough to enable OK
  // in Edit mode.
  EXPECT_TRUE(edit.CasesChanged());
  EXPECT_TRUE(edit.EnableOKButton());
  // Moving C1 back down restores the opening order, and CasesChanged turns false again. It
  // reflects a comparison with the opening list, not a flag that stays set after the first move.
  edit.cmdMoveDown_Click();
  EXPECT_FALSE(edit.CasesChanged());
  EXPECT_FALSE(edit.EnableOKButton());

  // The member pointer lets one loop try both ends of the two-row list: up from row 0 and down
  // from row 1.
  const struct {
    size_t current;
    void (EditBatchModel::*move)();
    const char* message;
  } refusals[] = {
      {0, &EditBatchModel::cmdMoveUp_Click, "You cannot move this Case any higher in the order."},
      {1, &EditBatchModel::cmdMoveDown_Click, "You cannot move this Case any lower in the order."},
  };
  for (const auto& refusal : refusals) {
    // The answer has to be queued before the move, because the refusal shows its message during
    // the call.
    model.prompt.Press(ui::Answer::OK);
    edit.SetCurrent(refusal.current);
    (edit.*refusal.move)();
    ASSERT_EQ(model.prompt.Messages().size(), 1u);
    EXPECT_EQ(model.prompt.Messages()[0].text, refusal.message);
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(edit.CaseNames(), (Strings{"C2", "C1"}));
    model.prompt.Clear();
  }

  // Remove takes the current row; the row after it, or the new last, becomes current.
  model.Batch("B3", "third", {"C1", "C2", "C3", "C4"});
  EditBatchModel third = Opened(cases::kEditBatchMode, "B3", "third");
  third.SetCurrent(1);
  third.cmdRemoveCase_Click();
  EXPECT_EQ(third.CaseNames(), (Strings{"C1", "C3", "C4"}));
  EXPECT_EQ(third.Current(), 1u);
  EXPECT_TRUE(third.CasesChanged());
  // Row 2 is C4, the last of three. With it gone there is no row 2 any more, so the current row
  // steps back to 1.
  third.SetCurrent(2);
  third.cmdRemoveCase_Click();
  EXPECT_EQ(third.Current(), 1u);
  // Without a current row both Remove and Remove All leave the list alone, so C1 and C3 are still
  // there after the two clicks.
  third.SetCurrent(std::nullopt);
  third.cmdRemoveCase_Click();
  third.cmdRemoveAllCases_Click();
  EXPECT_EQ(third.CaseNames(), (Strings{"C1", "C3"}));
  // Any current row will do for Remove All: it only has to exist, and the whole list goes, not
  // just that row.
  third.SetCurrent(0);
  third.cmdRemoveAllCases_Click();
  EXPECT_TRUE(third.CaseNames().empty());
  EXPECT_EQ(third.Current(), std::nullopt);
}

// Follows Add from the request the picker receives to the rows it appends. C1 and C2 are already
// in the batch, so only C3 and C4 may be offered.
TEST_F(BatchEditModel, AddOffersTheUnlistedCasesOfNoOrTheFirstWorld) {
  EditBatchModel edit = Opened(cases::kEditBatchMode, "B1", "first");
  // The answer reverses the order of the offer, so the check on the list below shows that cases
  // are appended in the order the picker returned them.
  answer = Strings{"C4", "C3"};
  edit.cmdAddCase_Click(caseDialogs, model.Db());
  ASSERT_EQ(requests.size(), 1u);
  Strings offered;
  for (const cases::CaseScenPickerRow& row : requests[0].rows) offered.push_back(row.name);
  EXPECT_EQ(offered, (Strings{"C3", "C4"}));
  EXPECT_EQ(requests[0].caption, "Case Selection - multi-select allowed");
  EXPECT_TRUE(requests[0].calledForCase);
  EXPECT_TRUE(requests[0].multiSelect);
  EXPECT_EQ(requests[0].dateHeading, "Created");
  EXPECT_EQ(requests[0].rows[0].date, "2024/03/04 05:06");
  EXPECT_EQ(edit.CaseNames(), (Strings{"C2", "C1", "C4", "C3"}));
  // Two rows plus two added make four, and the last one added, row 3, becomes current.
  EXPECT_EQ(edit.Current(), 3u);

  // A cancelled picker must leave the four rows as they are.
  answer = std::nullopt;
  edit.cmdAddCase_Click(caseDialogs, model.Db());
  EXPECT_EQ(edit.CaseNames().size(), 4u);
}

TEST_F(BatchEditModel, ADeletedCaseDropsOutUnchangedAndAnyNumberOfCasesOpens) {
  // The case goes before the dialog opens, so the list that CasesChanged compares with is already
  // the one without C2. Otherwise just opening the batch would look like an edit.
  model.Db().Execute("DELETE FROM tblCases WHERE CaseName = 'C2'");
  EditBatchModel edit = Opened(cases::kEditBatchMode, "B1", "first");
  EXPECT_EQ(edit.CaseNames(), Strings{"C1"});
  EXPECT_FALSE(edit.CasesChanged());

  Strings many;
  // Each name needs its own row in tblCases, as a batch case without one would drop out of the
  // list. The names also test the order: by text X10 sorts before X2, so the list can equal the
  // one stored only if it follows the stored order.
  for (int i = 1; i <= 150; ++i) {
    many.push_back("X" + std::to_string(i));
    model.Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES (?, 'x', 'Standard TIMES', 5)",
                       {many.back()});
  }
  model.Batch("MANY", "many", many);
  EditBatchModel manyCases = Opened(cases::kEditBatchMode, "MANY", "many");
  EXPECT_EQ(manyCases.CaseNames(), many);
  EXPECT_FALSE(manyCases.CasesChanged());
  // Row 149 is the last of the 150. Removing it leaves the order of the others alone, so the
  // change is seen by the number of cases.
  manyCases.SetCurrent(149);
  manyCases.cmdRemoveCase_Click();
  EXPECT_TRUE(manyCases.CasesChanged());
}

// Takes OK through Edit, Save Over, Save As New and Copy on one database, each block starting from
// the batches the one before it left.
TEST_F(BatchEditModel, OkStoresByModeAndAFailureKeepsTheDialogOpen) {
  EditBatchModel edit = Opened(cases::kEditBatchMode, "B1", "first");
  // The blanks around the name and description must be gone both from the model and from what is
  // stored.
  edit.Name = " B3 ";
  edit.Description = " renamed ";
  edit.Comment = "  ";
  ASSERT_TRUE(edit.cmdOK_Click(model.Db()));
  EXPECT_TRUE(edit.OKPressed());
  EXPECT_EQ(edit.NewBatchName(), "B3");
  EXPECT_TRUE(edit.BatchNameChanged());
  EXPECT_EQ(edit.Description, "renamed");
  // Edit renames the batch rather than adding one: B1 is gone and its two cases now stand under
  // B3, numbered from 1 in list order.
  EXPECT_EQ(model.Batches(), Strings{"B3"});
  EXPECT_EQ(model.CaseRows("B3"), (Strings{"C2:1", "C1:2"}));

  // Save over B3 with the Batch Run form's cases and the name kept; then as a new batch that
  // takes a used name: refused, the dialog stays, BatchNameChanged set all the same.
  EditBatchModel saveOver = Opened(cases::kSaveOverBatchMode, "B3", "renamed", {"C4"});
  // The form's single case replaces both stored ones, so B3 goes from C2 and C1 to C4 alone.
  ASSERT_TRUE(saveOver.cmdOK_Click(model.Db()));
  EXPECT_FALSE(saveOver.BatchNameChanged());
  EXPECT_EQ(model.CaseRows("B3"), Strings{"C4:1"});
  EditBatchModel saveAsNew = Opened(cases::kSaveAsNewBatchMode, "", "", {"C1"});
  // Differs from the stored B3 in case only, and that is enough to count as taken.
  saveAsNew.Name = "b3";
  saveAsNew.Description = "new";
  model.prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(saveAsNew.cmdOK_Click(model.Db()));
  EXPECT_FALSE(saveAsNew.OKPressed());
  EXPECT_TRUE(saveAsNew.BatchNameChanged());
  EXPECT_EQ(model.prompt.Messages().at(0).title, "Batch Name Already Being Used");
  // The same model is used again after the refusal, as when the user corrects the name in the open
  // dialog and presses OK once more.
  saveAsNew.Name = "B4";
  ASSERT_TRUE(saveAsNew.cmdOK_Click(model.Db()));
  EXPECT_EQ(model.Batches(), (Strings{"B3", "B4"}));

  // Copy stores the listed cases under the new name and leaves BatchNameChanged as it was.
  EditBatchModel copied = Opened(cases::kCopyBatchMode, "B4", "new");
  copied.Name = "B5";
  copied.Description = "copy";
  ASSERT_TRUE(copied.cmdOK_Click(model.Db()));
  EXPECT_FALSE(copied.BatchNameChanged());
  EXPECT_EQ(model.CaseRows("B5"), Strings{"C1:1"});
  // The source batch keeps its own row, so the copy did not move it.
  EXPECT_EQ(model.CaseRows("B4"), Strings{"C1:1"});
}

// Drives the batch list against a real database, with the edit dialog replaced by Editor. Each
// test loads the list, picks a row and clicks a command, then checks which row is selected and
// what was stored.
class BatchManagementModel : public ::testing::Test {
 protected:
  // The batch edit dialog as the user answers it: the mode asked for, and a name to store under
  // (nothing for Cancel), stored through the real store.
  cases::EditBatchOpener Editor(std::optional<std::string> storeAs) {
    // storeAs is captured by value because the function returned outlives the call to Editor.
    return [this, storeAs](int mode, const std::string& name, const std::string& description, const Strings& casesToAdd) {
      // Logs mode, name and description with single spaces between them. New passes neither name
      // nor description, so its entry is "0  " with two spaces at the end.
      opened.push_back(std::to_string(mode) + " " + name + " " + description);
      if (!storeAs) return std::optional<std::string>();
      EditBatchModel edit(model.prompt);
      edit.Setup(model.Db(), mode, name, description, "", casesToAdd);
      edit.Name = *storeAs;
      // Gives a batch that was opened without a description one to store. It comes back later as
      // the "made" in "3 RUNS made".
      if (edit.Description.empty()) edit.Description = "made";
      // A refused store gives the caller the same empty result as Cancel, so the list has no new
      // name to select.
      if (!edit.cmdOK_Click(model.Db())) return std::optional<std::string>();
      return std::optional<std::string>(edit.NewBatchName());
    };
  }
  static Strings Names(const ManageBatchesModel& manage) {
    Strings names;
    for (const cases::StoredBatchRow& row : manage.Rows()) names.push_back(row.name);
    return names;
  }

  casestest::BatchTestModel model;
  Strings opened;
};

// Begins with no batch at all and then adds two, to check what the list offers in each state and
// how the captions depend on the calling button.
TEST_F(BatchManagementModel, TheListShowsTheBatchesAndAnEmptyOneOffersOnlyNew) {
  ManageBatchesModel manage(model.prompt);
  // Set beforehand so that the check after Load proves that Load resets it.
  manage.BatchAdded = true;
  manage.Load(model.Db());
  EXPECT_FALSE(manage.BatchAdded);
  EXPECT_TRUE(manage.Rows().empty());
  EXPECT_FALSE(manage.RowCommandsEnabled());
  // Stays on with an empty list, since saving from the Batch Run form must still be able to create
  // the first batch.
  EXPECT_TRUE(manage.LoadOrSaveEnabled());
  EXPECT_EQ(manage.Caption(), "Batch Management");
  EXPECT_FALSE(manage.LoadOrSaveVisible());
  EXPECT_EQ(manage.CloseCaption(), "Close");

  // Stored out of name order, with blanks round the description and a case that does not exist, so
  // one Load has to sort, trim and purge.
  model.Batch("ZED", " last ", {"C1", "GONE"});
  model.Batch("ALPHA", "first", {});
  manage.Load(model.Db());
  ASSERT_EQ(Names(manage), (Strings{"ALPHA", "ZED"}));
  EXPECT_EQ(manage.Rows()[1].description, "last");
  EXPECT_EQ(manage.Rows()[1].created, "2024/01/02 03:04");
  EXPECT_EQ(manage.Rows()[1].icon, 15);
  EXPECT_EQ(manage.Selected(), 0u);
  EXPECT_TRUE(manage.RowCommandsEnabled());
  EXPECT_EQ(model.CaseRows("ZED"), Strings{"C1:1"});  // the deleted case purged

  // The captions follow the calling button as soon as it is set; no second Load is needed.
  manage.CallingButton = cases::kLoadBatchButton;
  EXPECT_EQ(manage.Caption(), "Batch Management - Select Batch of Cases to be Loaded into Batch Run form");
  EXPECT_EQ(manage.LoadOrSaveCaption(), "Load");
  EXPECT_EQ(manage.CloseCaption(), "Cancel");
  manage.CallingButton = cases::kSaveBatchButton;
  EXPECT_EQ(manage.Caption(), "Batch Management - Save Batch of Cases from Batch Run form");
  EXPECT_EQ(manage.LoadOrSaveCaption(), "Save...");
}

// New, Copy and Edit each reload a list sorted by name, so the stored batch can land on any row.
// The selection has to find it by its name, not by the row clicked before.
TEST_F(BatchManagementModel, TheStoredBatchIsSelectedAfterNewCopyAndEdit) {
  model.Batch("B1", "first", {"C1"});
  model.Batch("B2", "second", {"C2"});
  ManageBatchesModel manage(model.prompt);
  manage.Load(model.Db());
  manage.cmdNew_Click(model.Db(), Editor("B3"));
  EXPECT_EQ(manage.Selected(), 2u);
  manage.lvBatches_ItemClick(0);
  // Row 0 is B1 here. The copy A0 sorts ahead of it and takes row 0, pushing the other three down.
  manage.cmdCopy_Click(model.Db(), Editor("A0"));
  EXPECT_EQ(Names(manage), (Strings{"A0", "B1", "B2", "B3"}));
  EXPECT_EQ(manage.Selected(), 0u);
  manage.lvBatches_ItemClick(2);
  // Row 2 is B2. Renamed to Z9 it moves to the end, so the selection goes from 2 to 3.
  manage.cmdEdit_Click(model.Db(), Editor("Z9"));
  EXPECT_EQ(Names(manage), (Strings{"A0", "B1", "B3", "Z9"}));
  EXPECT_EQ(manage.Selected(), 3u);
  manage.lvBatches_ItemClick(1);
  // A cancelled edit keeps the selection on row 1, which is B1, as the last entry of the log
  // confirms.
  manage.cmdEdit_Click(model.Db(), Editor(std::nullopt));
  EXPECT_EQ(manage.Selected(), 1u);
  EXPECT_EQ(opened, (Strings{"0  ", "1 B1 first", "2 B2 second", "2 B1 first"}));
}

TEST_F(BatchManagementModel, DeleteAsksAndSelectsTheRowThatTookThePlace) {
  model.Batch("B1", "first", {"C1"});
  model.Batch("B2", "second", {"C2"});
  ManageBatchesModel manage(model.prompt);
  manage.Load(model.Db());
  // Picks B2, the last row, so that its deletion leaves no row at that position.
  manage.lvBatches_ItemClick(1);
  model.prompt.Press(ui::Answer::Cancel);
  manage.cmdDelete_Click(model.Db());
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  EXPECT_EQ(model.prompt.Messages()[0].text, "Confirm deletion of the stored Batch of Cases 'B2'.");
  EXPECT_EQ(model.prompt.Messages()[0].title, "Confirm Deletion of Batch of Cases 'B2'");
  EXPECT_EQ(model.prompt.Messages()[0].buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Question);
  EXPECT_EQ(Names(manage).size(), 2u);

  // The cancelled attempt left B2 selected, so the second click acts on the same batch without
  // another selection.
  model.prompt.Press(ui::Answer::OK);
  manage.cmdDelete_Click(model.Db());
  EXPECT_EQ(Names(manage), Strings{"B1"});
  // Row 1 no longer exists, so the selection falls back to the new last row, 0.
  EXPECT_EQ(manage.Selected(), 0u);
  EXPECT_TRUE(model.CaseRows("B2").empty());
  // Deleting the only batch left must clear the selection and switch the row commands off.
  model.prompt.Press(ui::Answer::OK);
  manage.cmdDelete_Click(model.Db());
  EXPECT_TRUE(Names(manage).empty());
  EXPECT_EQ(manage.Selected(), std::nullopt);
  EXPECT_FALSE(manage.RowCommandsEnabled());
}

// A true result closes the dialog and a false one keeps it open. The form then reads BatchAdded
// after a save, or SelectedBatchForLoad after a load.
TEST_F(BatchManagementModel, LoadAndSaveAnswerTheBatchRunForm) {
  ManageBatchesModel manage(model.prompt);
  manage.CallingButton = cases::kSaveBatchButton;
  manage.CollectionOfCasesToAdd = {"C3", "C1"};
  manage.Load(model.Db());
  // No batch yet: a new one (mode 4).
  model.prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(manage.cmdLoadOrSave_Click(model.Db(), Editor("RUNS")));
  EXPECT_TRUE(manage.BatchAdded);
  EXPECT_EQ(model.prompt.Messages().at(0).text, "The Cases from the Batch Run form have been Saved with Name 'RUNS'.");
  EXPECT_EQ(model.CaseRows("RUNS"), (Strings{"C3:1", "C1:2"}));
  // With batches: the selected one offered for overwriting (mode 3); Cancel keeps the dialog open.
  manage.Load(model.Db());
  EXPECT_FALSE(manage.cmdLoadOrSave_Click(model.Db(), Editor(std::nullopt)));
  // The Load just before cleared the flag set by the first save, and a cancelled save does not set
  // it again.
  EXPECT_FALSE(manage.BatchAdded);
  EXPECT_EQ(opened, (Strings{"4  ", "3 RUNS made"}));

  manage.CallingButton = cases::kLoadBatchButton;
  manage.Load(model.Db());
  // Load takes its answer from the selected row, so an editor that would cancel makes no
  // difference to the result.
  EXPECT_TRUE(manage.cmdLoadOrSave_Click(model.Db(), Editor(std::nullopt)));
  EXPECT_EQ(manage.SelectedBatchForLoad, "RUNS");
  // Closing the dialog this way clears the name an earlier Load click left behind, so the form is
  // not told to load a batch.
  manage.cmdOK_Click();
  EXPECT_EQ(manage.SelectedBatchForLoad, "");

  // Load with every batch deleted returns no batch.
  model.prompt.Press(ui::Answer::OK);
  // The deletion refreshes the list by itself, so the Load click that follows finds it empty
  // without another call to Load.
  manage.cmdDelete_Click(model.Db());
  EXPECT_TRUE(manage.cmdLoadOrSave_Click(model.Db(), Editor(std::nullopt)));
  EXPECT_EQ(manage.SelectedBatchForLoad, "");
}

}  // namespace
