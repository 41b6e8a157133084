/*
 * Keeps the run dialog's options consistent: the tick boxes with the flags behind them, and the
 * restart and save choices with their file boxes. Options are read from the user settings, put
 * into the state and changed by clicks or mode choices, and they end up in stored settings or in
 * the SPOINT and LPOINT lines of the run control file. Changes to the restart file text go through
 * one function, because that text may also have to update the FIXBOH restart file in the model
 * settings. A guard flag in the state suspends this link while the text is being set from that
 * very setting.
 */
#include "runs/run_dialog_options.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/text_helpers.h"
#include "platform/dao/value.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"
#include "runs/relay_files.h"
#include "runs/run_control_texts.h"
#include "runs/run_state.h"

namespace runs {

namespace {

// Searched for anywhere in the model description, with this exact capitalisation.
constexpr const char* kFixbohMark = "FIXBOH";

// The same words are written to the settings and passed as defaults when reading, so both sides
// use one form.
const char* BooleanText(bool value) { return value ? "True" : "False"; }

// A remembered mode: a number rounded to a whole one; anything else 0.
int ModeOf(const std::string& text) {
  const dao::Value value(modUtilities::TrimBlanks(text));
  if (!value.IsNumeric()) return kNoBasisFile;
  try {
    return value.ToInt32();
  } catch (const std::exception&) {
    // A numeric text that cannot be converted to a 32-bit integer ends here and counts as no basis
    // file.
    return kNoBasisFile;
  }
}

// Both mode setters go through this, so a strange number in the settings becomes "no basis file"
// and does not reach the state.
int KnownMode(int mode) { return mode == kDefaultBasisFile || mode == kUserBasisFile ? mode : kNoBasisFile; }

// The box of a mode as the two option tables give it.
void ShowBasisBox(BasisFileBox& box, int mode, const std::string& savePath, const std::string& runName,
                  std::string& text) {
  // The text is a separate parameter so that the restart box can hand in a copy and have the
  // change noticed afterwards. In user mode the text is left alone, in default mode it is rebuilt
  // from the run name, and with no basis file it is cleared.
  box.enabled = mode == kUserBasisFile;
  if (mode == kDefaultBasisFile) text = DefaultBasisFileName(savePath, runName);
  else if (mode != kUserBasisFile) text.clear();
}

// The lower-case base name of a file box's text: after the last folder mark, before the first ".".
std::string BaseNameOf(const std::string& path) {
  return modUtilities::LowerCase(folders::GetFileBaseNameToFirstDot(path));
}

// Clears the flag along with the tick, so an option switched off by its parent is also remembered
// as False.
void Untick(RunDialogState& state, RunOption option) {
  state.Box(option) = {.ticked = false, .enabled = false};
  state.Flag(option) = false;
}

// Reads the tick from the state, so the box must be updated before the call. Ticking enables the
// next box down without ticking it; unticking the import clears both boxes below it in one go. The
// zero-suppression box is merely enabled or disabled and keeps its tick and flag. Boxes other than
// the two tested here have no dependants.
void ApplyRule(RunDialogState& state, RunOption box) {
  const bool ticked = state.Box(box).ticked;
  if (box == RunOption::ImportResultsIntoZorvel) {
    state.Box(RunOption::SuppressPureZeroTSResults).enabled = ticked;
    if (ticked) {
      state.Box(RunOption::ImportResultsAutomatically).enabled = true;
    } else {
      Untick(state, RunOption::ImportResultsAutomatically);
      Untick(state, RunOption::AutoRepairAndCompact);
    }
  } else if (box == RunOption::ImportResultsAutomatically) {
    if (ticked) state.Box(RunOption::AutoRepairAndCompact).enabled = true;
    else Untick(state, RunOption::AutoRepairAndCompact);
  }
}

// Gives a label and a pattern parted by "|". Kind "Save" with extension "gdx" yields "Save Files
// (*.gdx)|*.gdx".
std::string RunModeFilter(const core::Settings& settings, const char* kind) {
  const std::string extension = modRunModelUtils::RunModeExtensions(settings).BasisFileExtension;
  return std::string(kind) + " Files (*." + extension + ")|*." + extension;
}

std::optional<std::string> ChooseBasisFile(ui::Prompt& prompt, const core::Settings& settings, const BasisFileBox& box,
                                           const std::string& savePath, bool save) {
  const ui::FileDialog dialog{
      .title = save ? "Select GAMS Save File - Single-Region" : "Select GAMS Basis Restart File",
      .folder = savePath,
      .fileName = box.text,
      .filters = {RunModeFilter(settings, save ? "Save" : "Restart"), "All Files (*.*)|*.*"},
      .defaultExtension = {},
      .refuseReadOnly = true,
      .confirmCreate = save,
  };
  std::optional<std::string> chosen = save ? prompt.SaveFile(dialog) : prompt.OpenFile(dialog);
  // Chosen files get the same lower-casing as the default names built below, so both kinds are
  // spelt alike.
  if (chosen) *chosen = folders::LowerCaseFileName(*chosen);
  return chosen;
}

}  // namespace

// The position in this table is the index into the option flags, so the order here must match the
// RunOption values. A new option needs its entry at the matching place.
const std::array<RunOptionKey, kRunOptionCount>& RunOptionKeys() {
  static const std::array<RunOptionKey, kRunOptionCount> keys = {{
      {"RegenerateBaseDD", true},
      {"RegenerateNonBaseDDs", true},
      {"RegenerateRuleBasedDDs", true},
      {"ImportResultsIntoZorvel", true},
      {"SuppressPureZeroTSResults", true},
      {"ImportResultsAutomatically", true},
      {kAutoRepairAndCompactKey, std::string_view(kAutoRepairAndCompactDefault) == "True"},
      {"DerivedEmissionsInDDFile", false},
  }};
  return keys;
}

RememberedRunOptions ReadRunOptions() {
  RememberedRunOptions options;
  options.restartMode = ModeOf(settings::GetSetting(kRunModelOptionSection, kGamsRestartModeOptionKey, "0"));
  options.saveMode = ModeOf(settings::GetSetting(kRunModelOptionSection, kGamsSaveModeOptionKey, "0"));
  for (std::size_t i = 0; i < kRunOptionCount; ++i) {
    const RunOptionKey& option = RunOptionKeys()[i];
    // Text that cannot be read as a boolean falls back to the option's own default.
    options.flags[i] =
        dao::Value(settings::GetSetting(kRunModelOptionSection, option.key, BooleanText(option.defaultValue)))
            .BoolOr(option.defaultValue);
  }
  // Set after the loop so that it wins over whatever is stored: this option starts switched off at
  // each load.
  options.flags[static_cast<std::size_t>(RunOption::DerivedEmissionsInDDFile)] = false;
  return options;
}

void RememberRunOptions(const RunDialogState& state) {
  const std::pair<const char*, int> modes[] = {{kGamsRestartModeOptionKey, state.BasisRestartMode},
                                               {kGamsSaveModeOptionKey, state.BasisSaveMode}};
  // The user-file mode is not stored, so the mode remembered from before stays in the settings and
  // is offered again next time.
  for (const auto& [key, mode] : modes)
    if (mode == kNoBasisFile || mode == kDefaultBasisFile)
      settings::SaveSetting(kRunModelOptionSection, key, std::to_string(mode));
  for (std::size_t i = 0; i < kRunOptionCount; ++i)
    settings::SaveSetting(kRunModelOptionSection, RunOptionKeys()[i].key, BooleanText(state.OptionFlags[i]));
}

void SetRunOptionBoxes(RunDialogState& state, const std::array<bool, kRunOptionCount>& flags) {
  state.OptionFlags = flags;
  // The reset leaves each box enabled; the rules below then disable those whose parent is not
  // ticked. Without it, ticks and locks from an earlier call would remain.
  state.OptionBoxes.fill({.ticked = false, .enabled = true});
  for (RunOption box : {RunOption::RegenerateBaseDD, RunOption::RegenerateNonBaseDDs, RunOption::RegenerateRuleBasedDDs,
                        RunOption::ImportResultsIntoZorvel, RunOption::SuppressPureZeroTSResults})
    state.Box(box).ticked = state.Flag(box);
  // The chain is worked from the top down, because each rule needs the tick of the box above. If
  // the import flag is off, the two lower boxes are disabled and their flags cleared here, and the
  // tests below skip them.
  ApplyRule(state, RunOption::ImportResultsIntoZorvel);
  if (state.Box(RunOption::ImportResultsAutomatically).enabled) {
    state.Box(RunOption::ImportResultsAutomatically).ticked = state.Flag(RunOption::ImportResultsAutomatically);
    ApplyRule(state, RunOption::ImportResultsAutomatically);
  }
  if (state.Box(RunOption::AutoRepairAndCompact).enabled)
    state.Box(RunOption::AutoRepairAndCompact).ticked = state.Flag(RunOption::AutoRepairAndCompact);
}

void ClickRunOptionBox(RunDialogState& state, RunOption box, bool ticked) {
  state.Box(box).ticked = ticked;
  // The tick and the flag change together, before the rule, which works from the new tick.
  state.Flag(box) = ticked;
  ApplyRule(state, box);
}

std::string DefaultBasisFileName(const std::string& savePath, const std::string& runName) {
  const std::string name = modUtilities::TrimBlanks(runName);
  // A blank run name gives no file at all, where otherwise a bare ".gdx" in the save folder would
  // result. The name " Ref1 " gives ref1.gdx there.
  if (name.empty()) return {};
  return folders::LowerCaseFileName(folders::JoinPath(savePath, name + ".gdx"));
}

// The model settings hold the file without folder and extension, so both are added back: "ref1"
// becomes ref1.gdx in the save folder.
std::string FixbohRestartFilePath(const std::string& savePath, const std::string& baseName) {
  return folders::LowerCaseFileName(folders::JoinPath(savePath, baseName + ".gdx"));
}

void SelectRestartOption(RunDialogState& state, int mode) {
  state.BasisRestartMode = KnownMode(mode);
  // Changed on a copy, because SetRestartFileText compares the new text with the box. Writing into
  // the box directly would make them equal and the model settings would miss the change.
  std::string text = state.RestartFile.text;
  ShowBasisBox(state.RestartFile, state.BasisRestartMode, state.SavePath, state.Name, text);
  SetRestartFileText(state, text);
}

void SelectSaveOption(RunDialogState& state, int mode) {
  state.BasisSaveMode = KnownMode(mode);
  // The save file has no counterpart in the model settings, so its text is changed in place.
  ShowBasisBox(state.SaveFile, state.BasisSaveMode, state.SavePath, state.Name, state.SaveFile.text);
}

void ChooseBasisOptionsAtLoad(RunDialogState& state, const RememberedRunOptions& remembered) {
  // A restart file named by the model settings takes precedence over the remembered restart mode.
  // The save mode is taken from the remembered options in either case.
  if (!state.Model.FIXBOHRestartFile.empty())
    SetBasisRestartOptionButtonAndTextBox(state, true, state.Model.FIXBOHRestartFile);
  else
    SelectRestartOption(state, remembered.restartMode);
  SelectSaveOption(state, remembered.saveMode);
}

// Refreshes both boxes under their present modes. A default file name follows the new run name,
// while a file chosen by the user stays.
void RunNameChanged(RunDialogState& state) {
  std::string text = state.RestartFile.text;
  ShowBasisBox(state.RestartFile, state.BasisRestartMode, state.SavePath, state.Name, text);
  SetRestartFileText(state, text);
  ShowBasisBox(state.SaveFile, state.BasisSaveMode, state.SavePath, state.Name, state.SaveFile.text);
}

void SetRestartFileText(RunDialogState& state, const std::string& text) {
  // An unchanged text stops here, so the model settings are not rewritten when nothing happened.
  if (text == state.RestartFile.text) return;
  state.RestartFile.text = text;
  // The model settings follow the box only for a FIXBOH model, and not while the guard is set.
  // They take just the lower-case base name, so a text ending in Ref1.gdx is stored as "ref1".
  if (!state.RestartFileGuard && state.ModelDesc.find(kFixbohMark) != std::string::npos)
    state.Model.FIXBOHRestartFile = BaseNameOf(text);
}

void SetBasisRestartOptionButtonAndTextBox(RunDialogState& state, bool blnFIXBOHRestartFileSpecified,
                                           const std::string& strFIXBOHRestartFile) {
  if (!blnFIXBOHRestartFileSpecified) return SelectRestartOption(state, kNoBasisFile);
  // User mode leaves the box text as it is, so nothing is written to the model settings before the
  // file name is used below. That matters because callers pass in the name held in those very
  // settings.
  SelectRestartOption(state, kUserBasisFile);
  // Without the guard the new text would be written back over the setting it came from, turning
  // "Ref1" into "ref1".
  state.RestartFileGuard = true;
  SetRestartFileText(state, FixbohRestartFilePath(state.SavePath, strFIXBOHRestartFile));
  state.RestartFileGuard = false;
}

void ChooseRestartFile(ui::Prompt& prompt, const core::Settings& settings, RunDialogState& state) {
  if (const std::optional<std::string> chosen =
          ChooseBasisFile(prompt, settings, state.RestartFile, state.SavePath, false))
    SetRestartFileText(state, *chosen);
}

void ChooseSaveFile(ui::Prompt& prompt, const core::Settings& settings, RunDialogState& state) {
  if (const std::optional<std::string> chosen = ChooseBasisFile(prompt, settings, state.SaveFile, state.SavePath, true))
    state.SaveFile.text = *chosen;
}

std::string SavepointLoadpointLines(int restartMode, int saveMode, const std::string& restartFileText) {
  // The base name is already in lower case, so "_P" is removed as well as "_p": a file Ref1_p.gdx
  // gives "$SET LPOINT 'ref1'".
  const std::string loadpoint =
      "$SET LPOINT '" + modUtilities::ReplaceAll(BaseNameOf(restartFileText), "_p", "") + "'";
  const bool noSave = saveMode == kNoBasisFile, defaultSave = saveMode == kDefaultBasisFile;
  // The save mode is tested inside each restart mode. A user-chosen save file matches neither
  // test, leaves the switch and gets the closing comment line, whatever the restart mode.
  switch (restartMode) {
    case kNoBasisFile:
      if (noSave) return "* No Restart or Save, so no SPOINT or LPOINT";
      if (defaultSave) return "$SET SPOINT 1";
      break;
    case kDefaultBasisFile:
      if (noSave) return "$SET SPOINT 2";
      if (defaultSave) return "$SET SPOINT 3";
      break;
    case kUserBasisFile:
      if (noSave) return loadpoint;
      // Both settings are needed here, so two lines are returned, joined by the run control file's
      // own line break.
      if (defaultSave) return std::string("$SET SPOINT 3") + modRunModelUtils::kRunControlLineBreak + loadpoint;
      break;
  }
  return "* No Restart, no Save so no SPOINT, LPOINT";
}

std::string SavepointLoadpointLines(const RunDialogState& state) {
  return SavepointLoadpointLines(state.BasisRestartMode, state.BasisSaveMode, state.RestartFile.text);
}

// The name and the description are the two texts that must be filled; no other part of the state
// is consulted.
bool EnableOKButton(const RunDialogState& state) { return !state.Name.empty() && !state.Description.empty(); }

}  // namespace runs
