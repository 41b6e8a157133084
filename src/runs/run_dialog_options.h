#pragma once
// The lower half of the run dialog: the basis restart and save files, the run option check boxes
// and their rules, the options remembered in the settings section "Run Model Option", and the
// run control file's savepoint and loadpoint lines that follow from the basis choices.
//
// Basis files live in the GAMS save folder. The folders of a path keep their letters; only a file
// name is put in lower case, as GAMS is given it.

#include <array>
#include <string>

#include "core/settings.h"
#include "platform/prompt/prompt.h"
#include "runs/run_dialog_state.h"

namespace runs {

// The option keys of "Run Model Option" with their defaults, in RunOption order.
struct RunOptionKey {
  const char* key;
  bool defaultValue;
};
const std::array<RunOptionKey, kRunOptionCount>& RunOptionKeys();

inline constexpr const char* kGamsRestartModeOptionKey = "GamsRestartModeOption";
inline constexpr const char* kGamsSaveModeOptionKey = "GamsSaveModeOption";

struct RememberedRunOptions {
  int restartMode = kNoBasisFile;
  int saveMode = kNoBasisFile;
  std::array<bool, kRunOptionCount> flags{};
};

// The ten keys with their defaults; a mode that is no number reads as 0. DerivedEmissionsInDDFile
// is False whatever is stored.
RememberedRunOptions ReadRunOptions();
// What a launch leaves for the next showing, once its relay file is written: the modes only when
// they are 0 or 1 (a user-specified file is never remembered), and the eight flags.
void RememberRunOptions(const RunDialogState& state);

// Load: every box enabled and clear, then the flags and the dependency rules.
void SetRunOptionBoxes(RunDialogState& state, const std::array<bool, kRunOptionCount>& flags);
// A click that leaves the box ticked or clear: its flag follows, then its rule. A box cleared by a
// rule has its flag cleared too.
void ClickRunOptionBox(RunDialogState& state, RunOption box, bool ticked);

// The trimmed run name as a basis file in the GAMS save folder `savePath` ("<name>.gdx" in every run
// mode), the file name in lower case; empty for an empty name.
std::string DefaultBasisFileName(const std::string& savePath, const std::string& runName);
// A FIXBOH restart file's base name as a file of the GAMS save folder, the file name in lower case.
std::string FixbohRestartFilePath(const std::string& savePath, const std::string& baseName);

// Selecting a restart or save option, by the user or at load: the mode, its box and its Modify
// button; a mode other than 0 to 2 counts as 0.
void SelectRestartOption(RunDialogState& state, int mode);
void SelectSaveOption(RunDialogState& state, int mode);
// Load, once the run name is in place: a FIXBOH restart file of the case makes it the
// user-specified restart file; otherwise the remembered modes are selected.
void ChooseBasisOptionsAtLoad(RunDialogState& state, const RememberedRunOptions& remembered);
// After every change of the run name: the default file names of boxes in the default mode
// follow it, boxes in mode 0 are emptied, user-specified files stay.
void RunNameChanged(RunDialogState& state);
// The restart box gets new text (from the user, a chooser or the code). Under a model description
// that holds "FIXBOH", and unless the guard is on, the text's lower-case base name becomes the held
// FIXBOH restart file. Nothing happens when the text is the one the box holds.
void SetRestartFileText(RunDialogState& state, const std::string& text);
// Told by Change Run, the load and the model-variant dialog whether a FIXBOH restart file is given:
// with one, the user-specified restart option with that file of the save folder; without,
// "Solve from scratch".
void SetBasisRestartOptionButtonAndTextBox(RunDialogState& state, bool blnFIXBOHRestartFileSpecified,
                                           const std::string& strFIXBOHRestartFile);

// "Modify..." beside the restart and the save box: the file dialog of the settings' run mode; a
// chosen file is put in the box with its file name in lower case, a cancel changes nothing.
void ChooseRestartFile(ui::Prompt& prompt, const core::Settings& settings, RunDialogState& state);
void ChooseSaveFile(ui::Prompt& prompt, const core::Settings& settings, RunDialogState& state);

// The text that takes the run control file's place of "<SavepointLoadpointLines>".
std::string SavepointLoadpointLines(int restartMode, int saveMode, const std::string& restartFileText);
std::string SavepointLoadpointLines(const RunDialogState& state);

// OK may be pressed: name and description both hold text (blanks count).
bool EnableOKButton(const RunDialogState& state);

}  // namespace runs
