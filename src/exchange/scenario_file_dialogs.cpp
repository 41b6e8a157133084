/*
 * Examines a scenario file before an import, and carries out the import and export commands once
 * the user has chosen. ExamineScenarioFile fills a ScenarioFileExamination from the file's first
 * lines, CheckImportRegions settles its regions against the open database and lists those to
 * create, and RunScenarioImportCommand creates them and then imports inside one transaction. The
 * examination is the state the first two share: its region lists and SingleRegion decide which
 * question the user gets. For an export, RunScenarioExportCommand clears the target path with the
 * user before RunExport writes it.
 */
#include "exchange/scenario_file_dialogs.h"

#include <exception>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/overwrite_refusal.h"
#include "exchange/item_validators.h"
#include "exchange/region_records.h"
#include "exchange/scenario_file_format.h"
#include "platform/dao/database.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_streams.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "regions/region_creation.h"
#include "scenarios/base_model_password.h"
#include "scenarios/home_commands.h"

namespace exchange {

namespace {

constexpr const char* kOlderFormat = "This is an older format IMP file that does not specify region.";
// The keyword counts too: a first line of 50 fields is still read, while 51 end the examination
// with an error.
constexpr int kMostFirstLineFields = 50;
// Reported for any failure to open the file; the reader's own text goes beside it as the
// description.
constexpr int kFileNotFound = 53;

// Each name between single quotes, joined by ",": the names as the user reads them.
std::string QuotedNames(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "'" : ",'") + name + "'";
  return list;
}

// Trims and upper-cases the name, then drops a blank or repeated one, so the list keeps the order
// of first appearance: "reg1", " REG2 ", "REG1" give REG1, REG2.
void AddRegion(std::vector<std::string>& regions, const std::string& name) {
  const std::string region = modUtilities::UpperCase(modUtilities::TrimBlanks(name));
  if (!region.empty() && !ListUtils::IsInCollection(region, regions)) regions.push_back(region);
}

}  // namespace

std::string WorkFolderPath(const core::Settings& settings) { return folders::ProgramPath(settings.WorkFolder); }

std::vector<std::string> WorkFilesEndingIn(const std::string& folder, const std::string& extension) {
  return folders::MatchingFileNames(folders::JoinPath(folder, "*" + extension));
}

std::string ShownFilePath(const std::string& folder, const std::string& fileName) {
  return fileName.empty() ? folder + "/" : folders::JoinPath(folder, dao::FoldedKey(fileName));
}

std::string ImportFromLine(const std::string& folder, const std::string& fileName) {
  return "Import from " + ShownFilePath(folder, fileName) + ":";
}

// The typed name is cut at its first dot before the extension is added: with ".imp", both
// "Scen1.v2" and "scen1" give the file name "scen1.imp".
std::string ExportFilePath(const std::string& folder, const std::string& typedName, const std::string& extension) {
  return folders::JoinPath(folder, dao::FoldedKey(folders::GetFileBaseNameToFirstDot(typedName)) + extension);
}

std::string ExportAsLine(const std::string& folder, const std::string& typedName, const std::string& extension) {
  return "Export as " + ShownFilePath(folder, typedName + extension) + ":";
}

std::string ScenarioNameOfFile(const std::string& fileName) {
  return modUtilities::UpperCase(folders::GetFileBaseNameToFirstDot(fileName));
}

bool ImportEnabled(const std::string& scenarioText, bool fileSelected) { return fileSelected && !scenarioText.empty(); }

bool ExportEnabled(const std::string& fileText, bool scenarioSelected) { return scenarioSelected && !fileText.empty(); }

// Outcome starts as NotValid and becomes Valid only at the end, so a plain early return reports a
// file that is no scenario file.
ScenarioFileExamination ExamineScenarioFile(ui::Prompt& prompt, const std::string& path,
                                            const std::vector<std::string>& databaseRegions) {
  using Result = ScenarioFileExamination::Result;
  ScenarioFileExamination examination;
  folders::LineReader file;
  std::string error;
  if (!file.Open(path, error)) {
    examination.Outcome = Result::Error;
    examination.ErrorNumber = kFileNotFound;
    examination.ErrorDescription = error;
    return examination;
  }
  // Asked before any line is read, to tell an empty file from one with too few lines; each has its
  // own message.
  if (file.AtEnd()) {
    examination.Outcome = Result::Empty;
    return examination;
  }
  // In both layouts these are the section header and then the creation date, creator, version and
  // scenario lines, so lines[4] is the "Scenario:" line. Blank lines are not skipped here.
  std::vector<std::string> lines(5);
  for (std::string& line : lines)
    if (!file.ReadLine(line)) return examination;  // fewer than five lines

  std::vector<std::string> fields;
  // Fields count from 1: fields[1] is the keyword and fields[count] the last field.
  const int count = ListUtils::SplitFields(prompt, lines[0], fields, '\t');
  if (count > kMostFirstLineFields) {
    examination.Outcome = Result::Error;
    examination.ErrorNumber = dao::err::kSubscriptOutOfRange;
    examination.ErrorDescription = "Subscript out of range";
    return examination;
  }
  // A blank first line has no fields[1] to compare.
  if (count == 0) return examination;
  if (fields[1] == StarredSectionKeyword("SCENARIO"))
    examination.Format = kOldLayout;
  else if (fields[1] == "SCENARIO")
    examination.Format = kNewLayout;
  else
    return examination;

  // The old layout gives each region a field of its own from the second on, the new layout one
  // field with a comma list: fields REG1 and REG2, or the single field "REG1,REG2", both give
  // REG1, REG2.
  if (examination.Format == kOldLayout)
    for (int k = 2; k <= count; ++k) AddRegion(examination.FileRegions, fields[static_cast<size_t>(k)]);
  else if (count >= 2)
    for (const std::string& name : ListUtils::SplitCommaList(fields[2])) AddRegion(examination.FileRegions, name);

  // Judged after AddRegion has dropped blanks, so a header followed by nothing but blank fields
  // also counts as naming no region.
  examination.SingleRegion = examination.FileRegions.empty();
  if (examination.SingleRegion) {
    examination.FileRegions = databaseRegions;
    // With several regions in the database the selection stays empty, and CheckImportRegions then
    // asks for one.
    if (databaseRegions.size() == 1) examination.SelectedRegions = databaseRegions;
  } else {
    examination.SelectedRegions = examination.FileRegions;
  }
  // A shorter line leaves the description empty and the file still valid.
  if (ListUtils::SplitFields(prompt, lines[4], fields, '\t') >= 3) examination.Description = fields[3];
  examination.Outcome = Result::Valid;
  return examination;
}

void ShowExaminationFailure(ui::Prompt& prompt, const ScenarioFileExamination& examination,
                            const std::string& shownPath) {
  using Result = ScenarioFileExamination::Result;
  switch (examination.Outcome) {
    case Result::Valid:
      return;
    case Result::Empty:
      prompt.Say("'" + shownPath + "' is empty. Please select a valid import scenario file!", ui::Buttons::OK,
                 ui::Icon::Exclamation, "Empty Import Scenario File");
      return;
    case Result::NotValid:
      prompt.Say("'" + shownPath + "' is not a valid import scenario file. Please select a valid import scenario file!",
                 ui::Buttons::OK, ui::Icon::Exclamation, "Not a valid Import Scenario File");
      return;
    case Result::Error:
      prompt.Say("An error occurred examining the file '" + shownPath + "'" + kLineBreak + "Error# " +
                     std::to_string(examination.ErrorNumber) + " - " + examination.ErrorDescription,
                 ui::Buttons::OK, ui::Icon::Exclamation, "Error Scanning/Examining imp File");
      return;
  }
}

// A file without regions needs exactly one region of the database as its target; a file with
// regions needs each selected one to exist or to be creatable. May set SelectedRegions in
// `examination`, so the caller must go on with the same object.
bool CheckImportRegions(ui::Prompt& prompt, const database::OpenModel& model, ScenarioFileExamination& examination,
                        const std::function<void()>& chooseRegion, std::vector<std::string>& toCreate) {
  // Cleared first, so that a False answer never leaves regions from an earlier check to be
  // created.
  toCreate.clear();
  if (examination.SingleRegion) {
    // FileRegions holds the database's own regions here, put there by the examination, so a size
    // of 1 means a database with one region.
    if (examination.FileRegions.size() == 1) {
      examination.SelectedRegions = examination.FileRegions;
      return prompt.Say(std::string(kOlderFormat) + kLineBreak +
                            "Scenario data will be imported into the single region of the current database.",
                        ui::Buttons::OKCancel, ui::Icon::Information, "Single Region Import") == ui::Answer::OK;
    }
    if (examination.SelectedRegions.size() == 1) return true;
    prompt.Say(std::string(kOlderFormat) + kLineBreak +
                   "Please specify a single region in the current database that you" + kLineBreak +
                   "wish scenario data to be imported into.",
               ui::Buttons::OK, ui::Icon::Exclamation, "Select Single Region");
    // The choice is not awaited as an answer: the check gives False and has to be run again with
    // the new selection.
    chooseRegion();
    return false;
  }
  std::vector<std::string> missing;
  std::vector<std::string> invalid;
  for (const std::string& region : examination.SelectedRegions) {
    // Only missing regions go through the name rules; a region the database already has is
    // accepted under whatever name it bears.
    if (modMultiRegion::RegionExists(model, region)) continue;
    missing.push_back(region);
    std::string rules;
    if (!modNewImportExcel::IsValidItemName(region, rules, true, kRegionNameWidth)) invalid.push_back(region);
  }
  if (missing.empty()) return true;
  // One invalid name stops the import before the question below, even when the other missing
  // regions could be created.
  if (!invalid.empty()) {
    prompt.Say(std::string("The IMP file names region(s) that are not valid region names:") + kLineBreak + kLineBreak +
                   QuotedNames(invalid),
               ui::Buttons::OK, ui::Icon::Exclamation, kImportScenarioTitle);
    return false;
  }
  if (prompt.Say(std::string("The IMP file contains the following region(s) that do not exist in the current "
                             "database:") +
                     kLineBreak + kLineBreak + QuotedNames(missing) + kLineBreak + kLineBreak +
                     "Create as new region(s) in the current database?",
                 ui::Buttons::OKCancel, ui::Icon::Question) != ui::Answer::OK)
    return false;
  toCreate = missing;
  return true;
}

// The password check runs for BASE alone, since the first test already settles any other target.
bool MayImportInto(ui::Prompt& prompt, scenarios::ScenarioDialogs& dialogs, dao::Database& db,
                   const scenarios::Selection& selection, const std::string& scenario) {
  if (scenario != "BASE" || ListUtils::MayChangeBase(dialogs, db, selection)) return true;
  core::ShowWarning(prompt, "Importing into BASE scenario is not permitted if you do not know the password.");
  return false;
}

// Works in two stages: regions first, outside the transaction, then scenario and import inside it.
// Each way out of the second stage either commits or goes through `undo`, so a new way out must do
// the same.
bool RunScenarioImportCommand(const services::Services& services, database::OpenModel& model,
                              scenarios::Selection& selection, ScenarioImportCommand command, std::string& target) {
  // Each region the user agreed to create is created whole and stays, whatever comes after.
  const bool timesFamily = core::IsTimesFamily(command.Arguments.Family);
  bool regionsCreated = true;
  // CreateRegion stands before the &&, so it is still called for the remaining regions after one
  // has failed; the other way round, the first failure would skip them.
  for (const std::string& region : command.RegionsToCreate)
    regionsCreated = modMultiRegion::CreateRegion(services.Prompt(), model, timesFamily, region, region + " region", "",
                                                  true) &&
                     regionsCreated;
  if (!regionsCreated) return false;

  // Copied after the regions were created and before the import can change the selection, so
  // `undo` brings back the selection as it stood between the two stages.
  const dao::KeyedCollection<std::string> selectedBefore = model.gcolSelectedRegions;
  bool scenarioCreated = false;
  target = command.Arguments.Scenario;
  // Opened only now, because a rollback would otherwise take the newly created regions with it.
  dao::TransactionGuard transaction(database::DatabaseOf(model));
  const auto undo = [&] {
    // The rollback comes first: the reload and the window's lists below must read the database
    // without the rows just undone.
    transaction.Rollback();
    model.gcolSelectedRegions = selectedBefore;
    modMultiRegion::LoadRegionCollections(model, timesFamily);
    if (scenarioCreated)
      scenarios::ShowScenarioGone(services.Prompt(), services.HomePage(), database::DatabaseOf(model), selection,
                                  target);
  };
  try {
    if (command.NewScenario) {
      if (!scenarios::NewScenario(services, model, selection, command.Arguments.Scenario, command.Description)) {
        undo();
        return false;
      }
      scenarioCreated = true;
      // The scenario dialog may have changed the proposed name. The import has to follow it, or it
      // would write to a scenario other than the one just created; `undo` sees the new name too,
      // as it captures `target` by reference.
      if (!selection.CurrentScenarioName().empty())
        target = selection.CurrentScenarioName();  // as the dialog wrote it
      command.Arguments.Scenario = target;
    }
    // Committed is the import's own result; the transaction around it still needs the Commit below
    // to keep the new scenario and the data.
    if (!ListUtils::ImportScenario(services.Prompt(), model, command.Arguments).Committed) {
      undo();
      return false;
    }
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    // Undone before the warning, so that the transaction does not stay open while the message
    // waits for the user.
    undo();
    core::ShowWarning(services.Prompt(), core::UnexpectedErrorText("ListUtils::ImportScenario", error));
    return false;
  }
}

ExportCommandResult RunScenarioExportCommand(ui::Prompt& prompt, const database::OpenModel& model,
                                             const ExportScenarioSettings& settings) {
  // Comes before the overwrite question, so the user is never asked about replacing a file that
  // would be refused anyway.
  if (database::RefusedOverwrite(prompt, settings.FilePath, database::FilesInUse(&model)))
    return ExportCommandResult::Declined;
  // The question is put only when the file exists, and its second button, No, is the default. Any
  // answer but Yes declines.
  if (folders::FileExists(settings.FilePath) &&
      prompt.Say("The file '" + settings.FilePath + "' already exists. Do you wish to overwrite it?",
                 ui::Buttons::YesNo, ui::Icon::Question, "Overwrite Existing File?", 2) != ui::Answer::Yes)
    return ExportCommandResult::Declined;
  return RunExport(prompt, model, settings);
}

// NotWritten covers both a False from the export, which needs no further message here, and an
// exception, which is shown here and goes no further.
ExportCommandResult RunExport(ui::Prompt& prompt, const database::OpenModel& model,
                              const ExportScenarioSettings& settings) {
  try {
    return clsExportScenario().ExportScenario(prompt, model, settings) ? ExportCommandResult::Written
                                                                       : ExportCommandResult::NotWritten;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("clsExportScenario::ExportScenario", error));
    return ExportCommandResult::NotWritten;
  }
}

}  // namespace exchange
