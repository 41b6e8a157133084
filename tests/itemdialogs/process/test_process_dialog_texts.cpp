/*
 * Checks two functions that work without a window: one builds the caption, the instruction and the
 * local technology label of the process dialog, the other decides which controls are shown or
 * enabled. Both tests are table driven: a case supplies the inputs, the function returns a plain
 * struct, and its fields are compared with the expected values. The cases share no state, so a new
 * mode or wording needs only a new row or column here.
 */
#include <gtest/gtest.h>

#include <string>

#include "itemdialogs/process/process_dialog_texts.h"
#include "items/item_dialog.h"

namespace {

using processes::DialogTextsInput;
using processes::ModeControls;

// The expected strings are complete, so a change of spacing or punctuation in a message fails here
// too.
TEST(ProcessDialogTexts, CaptionAndInstructionOfEveryMode) {
  struct Case {
    const char* what;
    std::int32_t mode;
    // Carries its own leading space and " in Region ", so it can be put straight after the process
    // name; an empty string leaves the region out without a gap.
    std::string regionPart;
    std::string oldScenario;
    std::string copyWord;
    // Tells whether Copy or Move already has a process to start from. Without one, the caption
    // names neither process nor region, and the message asks for a choice instead.
    bool originChosen;
    std::string caption;
    std::string message;
    std::string localTechnology;
  };
  // Begins with a full stop because it ends the sentence that names the process and its optional
  // region part.
  const std::string editMessage =
      ". Or change Set Memberships or Units. Or change I/O Commodities or PCG if necessary. Or edit Comment.";
  const std::string browseMessage =
      "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to exit.";
  // The two leading spaces separate it from the sentence before it in the Copy and Move messages.
  const std::string mayChange = "  You may change Set Memberships, or I/O Commodities or PCG, or edit Comment.";
  // Edit names the edited scenario in its caption, while Browse names the one the process is
  // listed in: with POLICY edited and BASE listed, Browse says "in scenario BASE". For Copy and
  // Move the two names are compared: BASE against POLICY allows an existing or new name, POLICY
  // against POLICY demands a new one. The copy word reaches the label in New, Copy and Move; Edit
  // and Browse say "Change to" whatever it is.
  const Case cases[] = {
      {"New", items::kNewItem, " in Region REGION1", "", "Copy", false, "New Process in scenario POLICY",
       "Enter Name and Description for the new Process. Check the Region combobox setting. Specify Set Memberships, "
       "and change Units if necessary. Specify I/O Commodities and PCG. Optionally enter Comment. After clicking OK, "
       "specify parameter data as appropriate.",
       "Copy as Local Technology"},
      {"Edit", items::kEditItem, " in Region REGION1", "BASE", "Copy", false,
       "Edit Process PP1 in Region REGION1 in scenario POLICY",
       "Edit Name/Description for Process PP1 in Region REGION1" + editMessage, "Change to Local Technology"},
      {"Edit without region part", items::kEditItem, "", "BASE", "Copy", false, "Edit Process PP1 in scenario POLICY",
       "Edit Name/Description for Process PP1" + editMessage, "Change to Local Technology"},
      {"Browse", items::kBrowseItem, " in Region REGION1", "BASE", "Copy", false,
       "Browse Process PP1 in Region REGION1 in scenario BASE", browseMessage, "Change to Local Technology"},
      {"Browse without region part", items::kBrowseItem, "", "HIGH", "Copy", false,
       "Browse Process PP1 in scenario HIGH", browseMessage, "Change to Local Technology"},
      {"Copy from another scenario", items::kCopyItem, " in Region REGION1", "BASE", "Copy", true,
       "Copy Process PP1 in Region REGION1 from scenario BASE to scenario POLICY",
       "Target scenario (POLICY) differs from origin scenario (BASE).  Existing/new Name and Description may be "
       "used for this Process." +
           mayChange,
       "Copy as Local Technology"},
      {"Copy within the edited scenario", items::kCopyItem, "", "POLICY", "Copy", true,
       "Copy Process PP1 from scenario POLICY to scenario POLICY",
       "Target scenario (POLICY) is same as origin scenario.  You must enter new Name and Description for this "
       "Process." +
           mayChange,
       "Copy as Local Technology"},
      {"Copy without origin", items::kCopyItem, " in Region REGION1", "BASE", "Copy", false,
       "Copy Process to scenario POLICY",
       "Use 'Copy/Move from' Scenario and Name combo boxes to choose Process to be copied/moved to scenario POLICY.",
       "Copy as Local Technology"},
      {"Move from another scenario", items::kMoveItem, "", "BASE", "Move", true,
       "Move Process PP1 from scenario BASE to scenario POLICY",
       "Target scenario (POLICY) differs from origin scenario (BASE).  Existing/new Name and Description may be "
       "used for this Process." +
           mayChange,
       "Move as Local Technology"},
      {"Move without origin", items::kMoveItem, "", "BASE", "Move", false, "Move Process to scenario POLICY",
       "Use 'Copy/Move from' Scenario and Name combo boxes to choose Process to be copied/moved to scenario POLICY.",
       "Move as Local Technology"},
  };
  for (const Case& each : cases) {
    // Adds the case label to a failure, since the expectations below are the same lines for every
    // case.
    SCOPED_TRACE(each.what);
    DialogTextsInput in;
    in.mode = each.mode;
    in.componentDescription = "Process";
    // Set in every case, also for New and for Copy or Move without an origin, so those cases prove
    // that the name is left out of their texts.
    in.item = "PP1";
    in.regionPart = each.regionPart;
    in.editScenario = "POLICY";
    in.oldScenario = each.oldScenario;
    in.copyWord = each.copyWord;
    in.originChosen = each.originChosen;
    const processes::DialogTexts texts = processes::PrepareDialogTexts(in);
    EXPECT_EQ(texts.caption, each.caption);
    EXPECT_EQ(texts.message, each.message);
    EXPECT_EQ(texts.localTechnologyCaption, each.localTechnology);
  }
}

// Holds the control states as a grid, a row for a control and a column for a way of opening the
// dialog.
TEST(ProcessDialogModeControls, TheModeTableControlByControl) {
  // Columns: New, Edit, Browse, Copy (target not BASE), Copy into BASE, Move, New with one region hidden.
  struct Column {
    std::int32_t mode;
    // Matters for the region box: New enables it when this is false and disables it when it is
    // true.
    bool hideForSingleRegion;
    std::string editScenario;
  };
  // The order here gives the index into Row::values, so a column that is moved or inserted must be
  // moved or inserted in every row below.
  const Column columns[] = {{items::kNewItem, false, "POLICY"},  {items::kEditItem, false, "POLICY"},
                            {items::kBrowseItem, false, "POLICY"}, {items::kCopyItem, false, "POLICY"},
                            {items::kCopyItem, false, "BASE"},     {items::kMoveItem, false, "POLICY"},
                            {items::kNewItem, true, "POLICY"}};
  struct Row {
    const char* control;
    // A pointer to member lets one loop read a different flag for each row.
    bool ModeControls::*member;
    // The size must match the number of columns. A row with too few values still compiles, and the
    // missing ones count as false.
    bool values[7];
  };
  // The two Copy columns differ in one row: chkCopyDeclarationOnly is enabled for POLICY (index 3)
  // and disabled for BASE (index 4), though it is shown in both. Likewise the two New columns, 0
  // and 6, differ only in cboRegion.
  const Row rows[] = {
      {"copy area shown", &ModeControls::copyAreaShown, {0, 0, 0, 1, 1, 1, 0}},
      {"copy area enabled", &ModeControls::copyAreaEnabled, {0, 0, 0, 1, 1, 1, 0}},
      {"optMoveFrom", &ModeControls::moveFromEnabled, {0, 0, 0, 0, 0, 0, 0}},
      {"cboOriginScenario", &ModeControls::originScenarioEnabled, {1, 1, 1, 1, 1, 1, 1}},
      {"cboScenario", &ModeControls::scenarioEnabled, {0, 0, 0, 0, 0, 0, 0}},
      {"fraInfo", &ModeControls::itemInfoEnabled, {1, 1, 0, 1, 1, 1, 1}},
      {"cboRegion", &ModeControls::regionEnabled, {1, 0, 0, 0, 0, 0, 0}},
      {"chkCopyDeclarationOnly shown", &ModeControls::copyDeclarationOnlyShown, {0, 0, 0, 1, 1, 1, 0}},
      {"chkCopyDeclarationOnly enabled", &ModeControls::copyDeclarationOnlyEnabled, {0, 0, 0, 1, 0, 0, 0}},
      {"chkCopyAsLocalTechnology", &ModeControls::copyAsLocalTechnologyEnabled, {0, 0, 0, 0, 0, 0, 0}},
      {"cmdChangeUnits", &ModeControls::changeUnitsEnabled, {1, 1, 0, 0, 0, 0, 1}},
      {"lblNoUnitsToDisplay", &ModeControls::noUnitsLabelShown, {0, 0, 0, 0, 0, 0, 0}},
      {"set tree and list", &ModeControls::setsEnabled, {1, 1, 0, 1, 1, 1, 1}},
      {"commodity tab", &ModeControls::commoditiesEnabled, {1, 1, 0, 1, 1, 1, 1}},
      {"cmdChangeComm", &ModeControls::changeCommShown, {0, 0, 0, 0, 0, 0, 0}},
      {"txtComment", &ModeControls::commentEnabled, {1, 1, 0, 1, 1, 1, 1}},
      {"retain option", &ModeControls::retainShown, {0, 1, 1, 1, 1, 1, 0}},
      {"cmdCancel", &ModeControls::cancelShown, {1, 1, 0, 1, 1, 1, 1}},
  };
  // Columns form the outer loop, so the function runs once for each column and its result is then
  // checked against all the rows.
  for (size_t c = 0; c < std::size(columns); ++c) {
    const ModeControls controls =
        processes::ModeControlsFor(columns[c].mode, columns[c].hideForSingleRegion, columns[c].editScenario);
    for (const Row& row : rows)
      EXPECT_EQ(controls.*row.member, row.values[c]) << row.control << " in column " << c;
  }
}

}  // namespace
