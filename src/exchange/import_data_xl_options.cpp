// The option controls of the Excel import dialog: strong checking, the same-folder setting, the
// option flags, the "Details..." texts and the options kept in the settings store.

#include "database/universal_settings.h"
#include "core/line_break.h"
#include "exchange/import_data_xl_dialog.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"

namespace exchange {

namespace {

// Every option is read and written under this one section. With another text here,
// ReadOptionSettings would no longer find what cmdCancel_Click stored earlier and would fall back
// to the defaults.
constexpr const char* kSettingsSection = "Import DataXL Option";

const char* BooleanText(bool value) { return value ? "True" : "False"; }

// The default serves twice: as text it stands in for an entry the store does not have, and in
// BoolOr it replaces a stored text that cannot be read as a Boolean.
bool ReadBoolean(const char* key, bool defaultValue) {
  return dao::Value(settings::GetSetting(kSettingsSection, key, BooleanText(defaultValue))).BoolOr(defaultValue);
}

// Numbers are kept as text too. A stored "2" comes back as 2; with no entry and a default of 1,
// the text "1" goes in and the number 1 comes out.
int ReadOption(const char* key, int defaultValue) {
  const dao::Value text(settings::GetSetting(kSettingsSection, key, std::to_string(defaultValue)));
  return static_cast<int>(text.LongOr(defaultValue));
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    // Comparing addresses finds the first element, which gets no break before it. This works
    // because the loop takes references; a copy would have its own address. Lines({"a", "", "b"})
    // gives a, two breaks, b, so an empty string makes a blank line.
    if (&line != lines.begin()) text += kLineBreak;
    text += line;
  }
  return text;
}

}  // namespace

// Pairs each option with its key as text: flags through BooleanText, the two choices as numbers.
// The keys are repeated by hand in ReadOptionSettings and must be spelled alike there, since a
// mismatch would raise no error but bring back the default. Some differ from the field, as
// ErrorOption under ImportFromExcelUserOption.
std::vector<std::pair<std::string, std::string>> ImportDataXLDialog::OptionSettings(const ImportDataXLOptions& options) {
  return {
      {"DeleteOnlineResultsForTargetScenario", BooleanText(options.DeleteOnlineResultsForTargetScenario)},
      {"ImportFromExcelMergeDeleteOption", std::to_string(options.MergeDeleteOption)},
      {"UseLifeToSetResid", BooleanText(options.UseLifeToSetResid)},
      {"SetIBONDUPwhereRESID", BooleanText(options.SetIBONDUPwhereRESID)},
      {"IgnoreTechnologyWhereFPRESID0", BooleanText(options.IgnoreTechnologyWhereFPRESID0)},
      {"CreateCompulsoryParams", BooleanText(options.CreateCompulsoryParams)},
      {"ImportFromExcelUserOption", std::to_string(options.ErrorOption)},
  };
}

ImportDataXLOptions ImportDataXLDialog::ReadOptionSettings() {
  // A fresh ImportDataXLOptions supplies the defaults, so they are defined in that struct alone.
  // Each option falls back by itself, and a missing entry leaves the others as stored.
  const ImportDataXLOptions defaults;
  ImportDataXLOptions options;
  options.DeleteOnlineResultsForTargetScenario =
      ReadBoolean("DeleteOnlineResultsForTargetScenario", defaults.DeleteOnlineResultsForTargetScenario);
  options.MergeDeleteOption = ReadOption("ImportFromExcelMergeDeleteOption", defaults.MergeDeleteOption);
  options.UseLifeToSetResid = ReadBoolean("UseLifeToSetResid", defaults.UseLifeToSetResid);
  options.SetIBONDUPwhereRESID = ReadBoolean("SetIBONDUPwhereRESID", defaults.SetIBONDUPwhereRESID);
  options.IgnoreTechnologyWhereFPRESID0 =
      ReadBoolean("IgnoreTechnologyWhereFPRESID0", defaults.IgnoreTechnologyWhereFPRESID0);
  options.CreateCompulsoryParams = ReadBoolean("CreateCompulsoryParams", defaults.CreateCompulsoryParams);
  options.ErrorOption = ReadOption("ImportFromExcelUserOption", defaults.ErrorOption);
  return options;
}

// Stores the options as they stand in the dialog, so changes made before Cancel are kept for
// ReadOptionSettings. Strong checking is not among them; SaveLastSettingsForScenario remembers it
// per scenario.
void ImportDataXLDialog::cmdCancel_Click() const {
  for (const auto& [key, value] : OptionSettings(state_.Options)) settings::SaveSetting(kSettingsSection, key, value);
}

void ImportDataXLDialog::SetOptionFlag(ImportOptionFlag flag, bool ticked) {
  ImportDataXLOptions& options = state_.Options;
  // There is no default branch, so a flag without a case changes nothing. A new flag needs its
  // case here and its key in both OptionSettings and ReadOptionSettings to be kept.
  switch (flag) {
    case ImportOptionFlag::DeleteOnlineResultsForTargetScenario: options.DeleteOnlineResultsForTargetScenario = ticked; break;
    case ImportOptionFlag::UseLifeToSetResid: options.UseLifeToSetResid = ticked; break;
    case ImportOptionFlag::SetIBONDUPwhereRESID: options.SetIBONDUPwhereRESID = ticked; break;
    case ImportOptionFlag::IgnoreTechnologyWhereFPRESID0: options.IgnoreTechnologyWhereFPRESID0 = ticked; break;
    case ImportOptionFlag::CreateCompulsoryParams: options.CreateCompulsoryParams = ticked; break;
  }
}

void ImportDataXLDialog::chkStrongChecking_Click(bool ticked) {
  // The old state is read before it is overwritten because only a change from ticked to unticked
  // asks the question; ticking, or unticking what is already off, returns at once.
  const bool wasTicked = state_.StrongChecking;
  state_.StrongChecking = ticked;
  if (ticked || !wasTicked) return;
  const ui::Answer answer = prompt_.Say(
      std::string("It is strongly recommended that you leave the 'Strong Checking ...' checkbox checked. 'Strong "
                  "Checking ...' now runs very quickly and ensures that each component Item of the Parameter has "
                  "correct Set Memberships.") +
          kLineBreak + kLineBreak + "Are you sure that you want to deactivate 'Strong Checking ...'?",
      ui::Buttons::YesNo, ui::Icon::Question, "Deactivate '" + captions_.Options.StrongChecking + "' ?", 2);
  // The new state is already in place, so only No has to be acted on, by putting the tick back.
  if (answer == ui::Answer::No) state_.StrongChecking = true;
}

void ImportDataXLDialog::chkExcelFilesInDatabaseFolder_Click(bool ticked) {
  // SameFolder changes only after a Yes, so it still holds the old setting here, and a click that
  // asks for what already holds raises no question.
  if (ticked == state_.SameFolder) return;
  if (ticked)
    SwitchSameFolderOn();
  else
    SwitchSameFolderOff();
}

void ImportDataXLDialog::SwitchSameFolderOff() {
  const ui::Answer answer = prompt_.Say(
      std::string("Folders for Excel Files (remembered by Scenario) are currently set to be the same as the folder "
                  "for the current Database.") +
          kLineBreak + "Are you sure that you want to change this setting?",
      ui::Buttons::YesNo, ui::Icon::Question,
      "Change so that folders for Excel Files need not be same as folder for current Database?", 2);
  // Anything but Yes counts as a refusal. SameFolder stays true, and the folder text is written
  // again to show the setting that still applies.
  if (answer != ui::Answer::Yes) {
    state_.DatabaseFolderText = DatabaseFolder();
    return;
  }
  state_.SameFolder = false;
  basGlob::SetTblUniversalValue(prompt_, model_, kExcelFilesInDatabaseFolder, false);
  state_.DatabaseFolderText.clear();
}

void ImportDataXLDialog::SwitchSameFolderOn() {
  const ui::Answer answer = prompt_.Say(
      std::string("Update folders for Excel Files (remembered by Scenario) to be the same as the folder for the "
                  "current Database?") +
          kLineBreak + "NOTE: You will not be able to undo this change.",
      ui::Buttons::YesNo, ui::Icon::Question,
      "Update folders for Excel Files to be same as folder for current Database?", 1);
  // On a refusal SameFolder stays false and the text is emptied to match, the mirror of
  // SwitchSameFolderOff.
  if (answer != ui::Answer::Yes) {
    state_.DatabaseFolderText.clear();
    return;
  }
  state_.SameFolder = true;
  basGlob::SetTblUniversalValue(prompt_, model_, kExcelFilesInDatabaseFolder, true);
  // The stored paths must be rewritten before RefreshForTargetScenario below, or a refresh that
  // lists the remembered workbooks would still meet their old folders. A failure in the rewrite is
  // reported there and not passed on, so the steps after it run all the same.
  if (state_.RememberSettingsAware) UpdateFoldersForTblImportFromExcelFilesToMatchFolderForCurrentDatabase();
  basGlob::SetTblUniversalValue(prompt_, model_, "ImportDataFromExcelPath", DatabaseFolder());
  if (state_.RememberSettingsAware) RefreshForTargetScenario();
  state_.DatabaseFolderText = DatabaseFolder();
}

void ImportDataXLDialog::ShowDetails(ImportDetails details) const {
  const DataImport::OptionCaptions& options = captions_.Options;
  std::string caption;
  std::string text;
  switch (details) {
    case ImportDetails::MergeOverwrite:
      caption = options.MergeOverwrite;
      text = Lines({"An Item declaration on a sheet being imported is:",
                    "    Added to the target scenario if this Item declaration is not in the target scenario.",
                    "    Or used to overwrite if this Item declaration is in the target scenario.", "",
                    "A TS or TID data instance on a sheet being imported is:",
                    "    Added to the target scenario if this instance is not in the target scenario.",
                    "    Or used to overwrite if this instance is in the target scenario.", "",
                    "Where overwriting an Item declaration changes its Set Memberships, ZORVEL checks that all TS and "
                    "TID data parameters remain appropriate for the changed Set Memberships. If any are "
                    "inappropriate, the user is advised and asked whether or not Import should proceed. If Import "
                    "proceeds, all inappropriate parameters are deleted."});
      break;
    case ImportDetails::DeleteAllScenarioData:
      caption = options.DeleteAllScenarioDataBeforeImport;
      text = Lines({"Before importing information from the Excel file, we delete all target scenario information "
                    "(declarations and TS, TID data) for region(s) being imported, except as follows:",
                    "",
                    "1. If the target scenario is the BASE scenario, we do not delete Timeslice Items (nor a few "
                    "other Items such as LO/FX/UP) that are needed for ZORVEL to function.",
                    "2. We do not delete Global TS and TID data parameters."});
      break;
    case ImportDetails::ImportOnlyModified:
      caption = captions_.ImportOnlyModifiedXLS;
      // The caption has to be set first, because this text quotes it.
      text = Lines({"When the '" + caption +
                        "' checkbox is checked, only files in the Excel Files to be Imported list that have been "
                        "Modified (or that have been Added) since the last Import into this Scenario will be imported.",
                    "", "When this checkbox is unchecked, all files in the Excel Files to be Imported list will be imported."});
      break;
    case ImportDetails::StrongChecking:
      caption = options.StrongChecking;
      text = Lines({"When the 'Strong Checking ...' checkbox is checked, ZORVEL checks that the Set Memberships of each "
                    "component Item of the Parameter are appropriate for that Parameter. When this checkbox is "
                    "unchecked, the Set Memberships checking of component Items is not carried out.",
                    "",
                    "'Strong Checking ...' has been recoded and now runs much faster than in earlier versions of "
                    "ZORVEL.",
                    "", "It is strongly recommended that you leave the 'Strong Checking ...' checkbox checked."});
      break;
  }
  prompt_.Say(text, ui::Buttons::OK, ui::Icon::Information, "Details re '" + caption + "'");
}

}  // namespace exchange
