/*
 * Drives the state behind the run dialog without a window: a test fills a RunDialogState, calls
 * the functions in runs that stand for a click or a typed character, and reads back boxes, flags
 * and texts. Default file names are built from the save path that SetUp puts into the state, so it
 * must be set before a default mode is chosen. Remembered options pass through the settings store,
 * and the file choosers through a scripted prompt whose answers are queued before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/settings/user_settings.h"
#include "runs/run_dialog_options.h"
#include "runs/run_folders.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace {

using runs::RunDialogState;
using runs::RunOption;

constexpr const char* kSection = "Run Model Option";

class RunDialogOptions : public ::testing::Test {
 protected:
  // A program folder whose folders have capital letters, as a user's may.
  std::string SaveFolder() const { return (root.Root() / "Gams_WrkTI" / core::kGamsSaveSubfolder).string(); }
  void SetUp() override { state.SavePath = runs::GamsSavePath(root.FolderSettings()); }

  // Constructed first and destroyed last of the members. The test of the remembered keys counts on
  // a store that starts without them.
  testsupport::TempSettings settings;
  testsupport::RunRoot root{"Models/Ann"};
  testsupport::StrictPrompt prompt;
  RunDialogState state;
};

// Mode 0 blanks the box, mode 1 fills in the default name, and mode 2 keeps the text and enables
// the box with its button. An unknown mode such as 7 falls back to 0, in the stored mode as well
// as in the box.
TEST_F(RunDialogOptions, EachModeSetsItsBoxAndModifyButton) {
  state.Name = "Run1";
  // The run name is lowered but the folder is not: Run1 gives Gams_WrkTI/.../run1.gdx.
  const std::string defaultName = SaveFolder() + "/run1.gdx";
  const struct {
    int mode;
    const char* text;  // "=" for the default name
    bool enabled;      // the box and its Modify button
  } cases[] = {{0, "", false}, {1, "=", false}, {2, "/kept/Earlier.gdx", true}, {7, "", false}};
  for (const auto& c : cases) {
    const std::string expected = std::string(c.text) == "=" ? defaultName : c.text;
    // Reset for each row to a text with a disabled box, so that a blanked text or an enabled box
    // can only come from the call under test.
    state.RestartFile = {"/kept/Earlier.gdx", false};
    runs::SelectRestartOption(state, c.mode);
    EXPECT_EQ(state.BasisRestartMode, c.mode == 7 ? 0 : c.mode);
    EXPECT_EQ(state.RestartFile.text, expected) << "restart " << c.mode;
    EXPECT_EQ(state.RestartFile.enabled, c.enabled) << "restart " << c.mode;

    state.SaveFile = {"/kept/Earlier.gdx", false};
    runs::SelectSaveOption(state, c.mode);
    EXPECT_EQ(state.BasisSaveMode, c.mode == 7 ? 0 : c.mode);
    EXPECT_EQ(state.SaveFile.text, expected) << "save " << c.mode;
    EXPECT_EQ(state.SaveFile.enabled, c.enabled) << "save " << c.mode;
  }
}

// The pair is restart mode, then save mode. Save mode 2 gives the same remark whatever the restart
// mode, and so does the unknown restart mode 3. Only restart mode 2 names a loadpoint, taken from
// the restart file: BASE_p.gdx loses its folder, its ending and its _p, and is lowered to base.
TEST_F(RunDialogOptions, SavepointAndLoadpointLinesForEveryPair) {
  const std::string restart = "c:\\models\\gamssave\\BASE_p.gdx";
  const struct {
    int restart, save;
    const char* text;
  } cases[] = {
      {0, 0, "* No Restart or Save, so no SPOINT or LPOINT"},
      {0, 1, "$SET SPOINT 1"},
      {1, 0, "$SET SPOINT 2"},
      {1, 1, "$SET SPOINT 3"},
      {2, 0, "$SET LPOINT 'base'"},
      {2, 1, "$SET SPOINT 3\r\n$SET LPOINT 'base'"},
      {0, 2, "* No Restart, no Save so no SPOINT, LPOINT"},
      {1, 2, "* No Restart, no Save so no SPOINT, LPOINT"},
      {2, 2, "* No Restart, no Save so no SPOINT, LPOINT"},
      {3, 0, "* No Restart, no Save so no SPOINT, LPOINT"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(runs::SavepointLoadpointLines(c.restart, c.save, restart), c.text) << c.restart << ", " << c.save;
  // The same cut with forward slashes and a second dot: My_Run_p.v2.gdx gives my_run, so the inner
  // underscore stays while _p and what follows it go.
  EXPECT_EQ(runs::SavepointLoadpointLines(2, 0, "/home/Ann/gamssave/My_Run_p.v2.gdx"), "$SET LPOINT 'my_run'");
}

TEST_F(RunDialogOptions, ClearingAndTickingTheResultsBoxFollowsTheRules) {
  // The values stand in the order of RunOption: the fourth is the results box, and the last is
  // DerivedEmissionsInDDFile. A CheckBoxState is the tick, then whether the box is enabled.
  runs::SetRunOptionBoxes(state, {true, true, true, true, true, true, true, false});
  const auto box = [&](RunOption option) { return state.Box(option); };
  EXPECT_EQ(box(RunOption::AutoRepairAndCompact), (runs::CheckBoxState{true, true}));

  // Clearing the results box disables its three dependents, but not alike: the pure-zero box keeps
  // its tick, while the automatic import and the repair lose theirs, in the flags too.
  runs::ClickRunOptionBox(state, RunOption::ImportResultsIntoZorvel, false);
  EXPECT_EQ(box(RunOption::SuppressPureZeroTSResults), (runs::CheckBoxState{true, false}));
  EXPECT_EQ(box(RunOption::ImportResultsAutomatically), (runs::CheckBoxState{false, false}));
  EXPECT_EQ(box(RunOption::AutoRepairAndCompact), (runs::CheckBoxState{false, false}));
  EXPECT_FALSE(state.Flag(RunOption::ImportResultsAutomatically));
  EXPECT_FALSE(state.Flag(RunOption::AutoRepairAndCompact));
  EXPECT_TRUE(state.Flag(RunOption::SuppressPureZeroTSResults));

  // Ticking it again does not bring back the lost ticks. The repair box stays disabled as well,
  // because it hangs on the automatic import box, which is still cleared.
  runs::ClickRunOptionBox(state, RunOption::ImportResultsIntoZorvel, true);
  EXPECT_EQ(box(RunOption::SuppressPureZeroTSResults), (runs::CheckBoxState{true, true}));
  EXPECT_EQ(box(RunOption::ImportResultsAutomatically), (runs::CheckBoxState{false, true}));
  EXPECT_EQ(box(RunOption::AutoRepairAndCompact), (runs::CheckBoxState{false, false}));

  runs::ClickRunOptionBox(state, RunOption::ImportResultsAutomatically, true);
  EXPECT_EQ(box(RunOption::AutoRepairAndCompact), (runs::CheckBoxState{false, true}));
  EXPECT_TRUE(state.Flag(RunOption::ImportResultsAutomatically));

  // Loaded with the results box cleared, the dependent boxes start cleared whatever their flags.
  runs::SetRunOptionBoxes(state, {true, true, true, false, true, true, true, false});
  EXPECT_EQ(box(RunOption::ImportResultsAutomatically), (runs::CheckBoxState{false, false}));
  EXPECT_FALSE(state.Flag(RunOption::AutoRepairAndCompact));
}

TEST_F(RunDialogOptions, DefaultFileNamesFollowTheRunNameInTheDefaultModesOnly) {
  runs::SelectRestartOption(state, runs::kDefaultBasisFile);
  runs::SelectSaveOption(state, runs::kDefaultBasisFile);
  // One call per keystroke, as when a user types RUN1; the name must follow every partial text.
  for (const char* typed : {"R", "RU", "RUN1"}) {
    state.Name = typed;
    runs::RunNameChanged(state);
    EXPECT_EQ(state.RestartFile.text, SaveFolder() + "/" + modUtilities::LowerCase(typed) + ".gdx");
    EXPECT_EQ(state.SaveFile.text, state.RestartFile.text);
  }
  // An empty name gives an empty box, not a bare ".gdx" in the save folder.
  state.Name = "";
  runs::RunNameChanged(state);
  EXPECT_EQ(state.RestartFile.text, "");
  EXPECT_EQ(state.SaveFile.text, "");

  // In user mode the text belongs to the user, so a new run name must leave it alone.
  runs::SelectRestartOption(state, runs::kUserBasisFile);
  runs::SetRestartFileText(state, "/data/Mine.gdx");
  state.Name = "OTHER";
  runs::RunNameChanged(state);
  EXPECT_EQ(state.RestartFile.text, "/data/Mine.gdx");
}

TEST_F(RunDialogOptions, TheRestartBoxSetsTheFixbohFileUnderAFixbohModel) {
  state.Name = "Run9";
  state.ModelDesc = "Standard TIMES+FIXBOH";
  runs::SelectRestartOption(state, runs::kUserBasisFile);
  // The FIXBOH file is the bare name in lower case: /data/Gams/PREV_Run.gdx becomes prev_run.
  runs::SetRestartFileText(state, "/data/Gams/PREV_Run.gdx");
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "prev_run");
  runs::SelectRestartOption(state, runs::kNoBasisFile);
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "");
  runs::SelectRestartOption(state, runs::kDefaultBasisFile);
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "run9");

  // A file set from the FIXBOH variant is not written back; without FIXBOH the box changes nothing.
  runs::SetBasisRestartOptionButtonAndTextBox(state, true, "MyRun");
  // The box now shows myrun.gdx in user mode while the model still holds run9, which shows that
  // this direction does not trigger the update made by SetRestartFileText.
  EXPECT_EQ(state.BasisRestartMode, runs::kUserBasisFile);
  EXPECT_EQ(state.RestartFile.text, SaveFolder() + "/myrun.gdx");
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "run9");
  state.ModelDesc = "Standard TIMES";
  runs::SetRestartFileText(state, "/data/other.gdx");
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "run9");
}

TEST_F(RunDialogOptions, RemembersTheTenKeysAndReadsThemWithTheirDefaults) {
  runs::RememberedRunOptions read = runs::ReadRunOptions();
  EXPECT_EQ(read.restartMode, 0);
  EXPECT_EQ(read.saveMode, 0);
  // With nothing stored, the first six options are on, and the last two, repair and derived
  // emissions, are off.
  EXPECT_EQ(read.flags, (std::array<bool, runs::kRunOptionCount>{true, true, true, true, true, true, false, false}));

  // A stored mode that is not a number reads as 0.
  settings::SaveSetting(kSection, "GamsRestartModeOption", "abc");
  settings::SaveSetting(kSection, "GamsSaveModeOption", "1");
  settings::SaveSetting(kSection, "DerivedEmissionsInDDFile", "True");
  settings::SaveSetting(kSection, "RegenerateBaseDD", "False");
  read = runs::ReadRunOptions();
  EXPECT_EQ(read.restartMode, 0);
  EXPECT_EQ(read.saveMode, 1);
  // Reads as off although True is stored, unlike the other flags, which follow their key.
  EXPECT_FALSE(read.flags[static_cast<size_t>(RunOption::DerivedEmissionsInDDFile)]);
  EXPECT_FALSE(read.flags[static_cast<size_t>(RunOption::RegenerateBaseDD)]);

  state.BasisRestartMode = runs::kUserBasisFile;
  state.BasisSaveMode = runs::kNoBasisFile;
  state.OptionFlags = {false, true, false, true, false, true, false, false};
  runs::RememberRunOptions(state);
  EXPECT_EQ(settings::GetSetting(kSection, "GamsRestartModeOption"), "abc");  // a user-specified file is not kept
  EXPECT_EQ(settings::GetSetting(kSection, "GamsSaveModeOption"), "0");
  const char* expected[][2] = {{"RegenerateBaseDD", "False"},         {"RegenerateNonBaseDDs", "True"},
                               {"RegenerateRuleBasedDDs", "False"},   {"ImportResultsIntoZorvel", "True"},
                               {"SuppressPureZeroTSResults", "False"}, {"ImportResultsAutomatically", "True"},
                               {"AutoRepairAndCompact", "False"},     {"DerivedEmissionsInDDFile", "False"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(settings::GetSetting(kSection, key), value) << key;
  // The default mode is remembered, so it now replaces the "abc" that the user mode left in place.
  state.BasisRestartMode = runs::kDefaultBasisFile;
  runs::RememberRunOptions(state);
  EXPECT_EQ(settings::GetSetting(kSection, "GamsRestartModeOption"), "1");
}

// Both texts must be non-empty, but they are not trimmed: a single blank is enough for each.
TEST_F(RunDialogOptions, OkNeedsANameAndADescription) {
  const struct {
    const char* name;
    const char* description;
    bool ok;
  } cases[] = {{"", "", false}, {"RUN1", "", false}, {"", "A run", false}, {"RUN1", "A run", true}, {" ", " ", true}};
  for (const auto& c : cases) {
    state.Name = c.name;
    state.Description = c.description;
    EXPECT_EQ(runs::EnableOKButton(state), c.ok) << "'" << c.name << "', '" << c.description << "'";
  }
}

TEST_F(RunDialogOptions, ChoosersKeepTheFoldersAndLowerTheFileName) {
  // Hides the fixture's member of the same name; the choosers take these program settings, not the
  // temporary store.
  core::Settings settings;
  runs::SelectRestartOption(state, runs::kUserBasisFile);
  runs::SetRestartFileText(state, "/start/here.gdx");
  // Two answers for two calls: a chosen path, then a cancel, which must leave the box as it was.
  prompt.Text("/Home/Ann/Gams/MyFile.GDX").Text(std::nullopt);
  runs::ChooseRestartFile(prompt, settings, state);
  EXPECT_EQ(state.RestartFile.text, "/Home/Ann/Gams/myfile.gdx");
  runs::ChooseRestartFile(prompt, settings, state);  // cancelled
  EXPECT_EQ(state.RestartFile.text, "/Home/Ann/Gams/myfile.gdx");
  const ui::FileDialog& open = prompt.FileDialogs()[0];
  EXPECT_EQ(open.title, "Select GAMS Basis Restart File");
  EXPECT_EQ(open.folder, SaveFolder());
  // The dialog opens in the save folder, yet is offered the whole text of the box as file name.
  EXPECT_EQ(open.fileName, "/start/here.gdx");
  EXPECT_EQ(open.filters, (std::vector<std::string>{"Restart Files (*.gdx)|*.gdx", "All Files (*.*)|*.*"}));

  // Batch mode changes the save chooser's title and its filter to *.g01. Its dialog is number 2,
  // since the cancelled one was recorded too.
  settings.RunFiles.RunModeIsBat = true;
  prompt.Text("/Home/Ann/Gams/SAVED.g01");
  runs::ChooseSaveFile(prompt, settings, state);
  EXPECT_EQ(state.SaveFile.text, "/Home/Ann/Gams/saved.g01");
  EXPECT_EQ(prompt.FileDialogs()[2].title, "Select GAMS Save File - Single-Region");
  EXPECT_EQ(prompt.FileDialogs()[2].filters,
            (std::vector<std::string>{"Save Files (*.g01)|*.g01", "All Files (*.*)|*.*"}));

  // The names the dialog makes keep the program folder's spelling too.
  EXPECT_EQ(runs::DefaultBasisFileName(state.SavePath, " MyRun "), SaveFolder() + "/myrun.gdx");
  EXPECT_EQ(runs::FixbohRestartFilePath(state.SavePath, "PrevRun"), SaveFolder() + "/prevrun.gdx");
}

}  // namespace
