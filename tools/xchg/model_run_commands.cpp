/*
 * Turns command-line operands into a new scenario, a run's files or imported results. Each handler
 * throws std::invalid_argument for a malformed call and returns a refusal when the model or the
 * folders stand in the way; otherwise it fills a CommandResult from what the dialog, launch or
 * import reports. For a run, the operands become the run dialog's state, which goes to
 * LaunchModelRun with ports that record questions instead of showing them. The order of checks
 * matters: name checks also correct the spelling that later steps rely on.
 */
#include "xchg/model_run_commands.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "cases/case_scenario_list.h"
#include "cases/run_names.h"
#include "core/collections.h"
#include "core/gams_source_files.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/program_folders.h"
#include "regions/case_files.h"
#include "regions/region_lists.h"
#include "runs/import_error_log.h"
#include "runs/milestone_years.h"
#include "runs/results_import.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_folders.h"
#include "runs/run_launch.h"
#include "scenarios/scenario_dialog.h"
#include "xchg/command_checks.h"
#include "xchg/driver.h"
#include "xchg/headless_home.h"

namespace xchg {

namespace {

namespace fs = std::filesystem;

// The operands: positional ones in order, and the values of the options given.
struct Operands {
  std::vector<std::string> positional;
  // Keyed by the option with its leading dashes, as "--jobs"; an option that is absent was not
  // given.
  std::map<std::string, std::string> options;
};

// An operand that starts with "--" takes the next one as its value: `R1 --jobs 4` gives the
// positional R1 and the option --jobs with "4". How many positional operands are right is left to
// the caller.
Operands Split(const std::string& command, const std::vector<std::string>& operands,
               const std::vector<std::string>& known) {
  Operands split;
  for (size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    if (!operand.starts_with("--")) {
      split.positional.push_back(operand);
      continue;
    }
    // An option in last place has no value after it; refusing it here keeps the ++i below within
    // the operands.
    if (std::find(known.begin(), known.end(), operand) == known.end() || i + 1 >= operands.size())
      throw std::invalid_argument(command + ": unknown operand or missing value " + operand);
    // The value is stepped over, so it is not read again as a positional operand, even if it
    // starts with "--". An option given twice keeps its last value.
    split.options[operand] = operands[++i];
  }
  return split;
}

// --- new-scenario ------------------------------------------------------------------------------

CommandResult NewScenarioCommand(Context& context, const std::vector<std::string>& operands) {
  const Operands split = Split("new-scenario", operands, {"--description"});
  if (split.positional.size() != 1) throw std::invalid_argument("new-scenario takes NAME [--description TEXT]");
  const std::string& name = split.positional[0];
  const auto description = split.options.find("--description");
  scenarios::ScenarioDialogLogic dialog;
  dialog.BeforeShow(context.model, scenarios::ScenarioDialogMode::New, name, "");
  // Without --description the name serves as the description too; one given as empty text is
  // passed on empty.
  const scenarios::ScenarioBoxes boxes{name, description == split.options.end() ? name : description->second, ""};
  if (!dialog.EnableOK(boxes)) return Refused("a scenario needs a name and a description");
  // The name and the description are checked before the click because these functions return the
  // reason as text, whereas the click leaves only m_bCancelled to go by here.
  if (const auto refused = scenarios::ScenarioNameRefusal(name, context.model.ScenarioNameWidth))
    return Refused(*refused);
  if (const auto refused = scenarios::ScenarioDescriptionRefusal(context.model, boxes.description))
    return Refused(*refused);
  dialog.cmdOK_Click(context.services.Prompt(), boxes);
  if (dialog.m_bCancelled) return Refused("the scenario dialog did not accept " + name);
  CommandResult result;
  result.committed = true;
  result.outcome = "committed";
  // The name is read back from the dialog, so the line tells what the dialog recorded, not what
  // the operand said.
  result.lines.push_back("scenario: " + dialog.m_sNewScenario);
  return result;
}

// --- run-files -----------------------------------------------------------------------------------

// The run dialog as the launch sees it: what it would be asked to show is the reason of a refusal.
class RefusingDialog : public runs::RunDialogPort {
 public:
  void FocusName() override { asked = "the run name"; }
  void FocusScenarios() override { asked = "the scenarios"; }
  void SpecifyMilestoneYears() override { asked = "the milestone years"; }
  void SpecifyRegions() override { asked = "the regions"; }
  void ChooseRestartFile() override { asked = "the restart file"; }
  void FilesRefused(const std::string& text) override { refusal = modUtilities::ReplaceAll(text, "\n", " "); }
  // What the launch asked for last, empty if it asked for nothing; a later question overwrites an
  // earlier one.
  std::string asked;
  std::string refusal;  // on one line
};

// Why the scenarios cannot make the run's list as the run dialog builds it: BASE first, then the
// scenarios its picker offers, each once; they are then spelt as offered.
std::optional<std::string> ScenariosRefusal(dao::Database& db, const std::string& list,
                                            std::vector<std::string>& names) {
  modCaseAndRunModelUtils::CaseScenarioList base;
  base.Append({"BASE", "", "", modCaseAndRunModelUtils::kBaseScenarioIcon});
  std::vector<std::string> offered{"BASE"};
  for (const cases::CaseScenPickerRow& row : modCaseAndRunModelUtils::ScenariosToOffer(db, base))
    offered.push_back(row.name);
  // The lambda words the reason for a name that is not offered: one found in tblScenarios exists
  // but cannot join a run, any other is unknown.
  return ChoiceRefusal("--scenarios", list, names, offered, [&](const std::string& name) {
    return TableHolds(db, "tblScenarios", "ScenarioName", name) ? "the scenario " + name + " is never part of a run"
                                                           : "there is no scenario " + name;
  });
}

// Why the regions cannot be chosen in the run dialog's Regions..., which offers the run regions;
// they are then spelt as offered.
std::optional<std::string> RegionsRefusal(database::OpenModel& model, const core::FamilyConstants& family,
                                          const std::string& list, std::vector<std::string>& names) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string> offered = runs::OfferedRunRegions(model, core::IsTimesFamily(family));
  // As with the scenarios, a region that exists but is not offered gets another reason than one
  // that tblRegions does not hold.
  return ChoiceRefusal("--regions", list, names, offered, [&](const std::string& name) {
    return TableHolds(db, "tblRegions", "Region", name)
               ? "the region " + name + " is no internal region, which a run takes"
               : "there is no region " + name;
  });
}

// Keeps the order of the names. They must already be spelt as offered, since the icon is chosen by
// an exact comparison with "BASE".
modCaseAndRunModelUtils::CaseScenarioList ScenarioList(dao::Database& db, const std::vector<std::string>& names) {
  modCaseAndRunModelUtils::CaseScenarioList list;
  for (const std::string& name : names) {
    const dao::Value description = db.Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = ?", {name});
    list.Append({name, description.TextOr(),
                 "", name == "BASE" ? modCaseAndRunModelUtils::kBaseScenarioIcon : modCaseAndRunModelUtils::kScenarioIcon});
  }
  return list;
}

// The files of the folder with the time they were last written.
std::map<std::string, fs::file_time_type> FilesOf(const std::string& folder) {
  std::map<std::string, fs::file_time_type> files;
  std::error_code error;
  // With the error code passed, a folder that cannot be opened gives an empty map instead of an
  // exception. Subfolders are not entered.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = entry.last_write_time();
  return files;
}

// The GAMS folders of the program root, made as the program makes them at its start, the GAMS
// source folder given the files that come with the program; why it could not be, before any run
// file is written.
std::optional<std::string> GamsFoldersRefusal(const core::Settings& settings) {
  std::error_code error;
  // Making the save subfolder also makes the work folder above it, so the work folder needs no
  // entry of its own.
  for (const fs::path& folder : {fs::path(runs::GamsWorkPath(settings)) / core::kGamsSaveSubfolder,
                                 fs::path(runs::GamsSourcePath(settings))})
    if (fs::create_directories(folder, error); error)
      return "Cannot make the folder " + folder.string() + ": " + error.message();
  // Several files may fail to copy; the refusal names the first of them.
  const folders::SeedReport seeded = core::CopyGamsSourceFiles(runs::GamsSourcePath(settings));
  if (seeded.failed.empty()) return std::nullopt;
  return "Cannot give the GAMS source folder the program's file " + seeded.failed.front() +
         (seeded.reason.empty() ? std::string() : ": " + seeded.reason);
}

CommandResult RunFilesCommand(Context& context, const std::vector<std::string>& operands) {
  const Operands split = Split("run-files", operands, {"--scenarios", "--regions", "--milestones", "--jobs"});
  const auto scenarios = split.options.find("--scenarios");
  if (split.positional.size() != 1 || scenarios == split.options.end())
    throw std::invalid_argument(
        "run-files takes RUN --scenarios BASE[,S...] [--regions A,B] [--milestones default] [--jobs N]");
  // A copy, so that --jobs holds for this launch alone and the context's settings stay as they
  // were.
  core::Settings settings = context.settings;
  if (const auto jobs = split.options.find("--jobs"); jobs != split.options.end()) {
    const std::string& text = jobs->second;
    // Comparing `end` with the end of the text refuses trailing characters: "4x" parses as 4 but
    // stops before the x. "0" fails the test for 1 or more, and a number too large for the field
    // comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), settings.RunFiles.Jobs);
    if (error != std::errc() || end != text.data() + text.size() || settings.RunFiles.Jobs < 1)
      throw std::invalid_argument("run-files: --jobs takes a whole number of 1 or more");
  }
  // Giving "default" changes nothing, as the default milestone years are set below in either case.
  if (const auto milestones = split.options.find("--milestones");
      milestones != split.options.end() && milestones->second != "default")
    throw std::invalid_argument("run-files: --milestones takes default");
  std::vector<std::string> scenarioNames = ListUtils::SplitCommaList(scenarios->second);
  // Case is ignored here, so "base,S1" passes; ScenariosRefusal then respells the first name as
  // BASE.
  if (scenarioNames.empty() || !dao::EqualsNoCase(scenarioNames.front(), "BASE"))
    throw std::invalid_argument("run-files: --scenarios begins with BASE");
  // What the run dialog would never let through is refused before anything is written.
  if (const auto refused = cases::RunNameRefusal(split.positional[0], context.model.ScenarioNameWidth))
    return Refused(*refused);
  if (const auto refused = ScenariosRefusal(context.db, scenarios->second, scenarioNames)) return Refused(*refused);
  const auto regions = split.options.find("--regions");
  // Without --regions the model's internal regions are taken as they come; only names given by
  // hand go through RegionsRefusal.
  std::vector<std::string> regionNames = regions != split.options.end()
                                                   ? ListUtils::SplitCommaList(regions->second)
                                                   : modMultiRegion::GetInternalRegions(context.model, true);
  if (regions != split.options.end())
    if (const auto refused = RegionsRefusal(context.model, context.settings.Family, regions->second, regionNames))
      return Refused(*refused);

  // A named object, so that it lives until the function returns and spans both the loading of the
  // dialog and the launch.
  const HeadlessHome home(context.services);
  runs::RunDialogState state;
  // The last scenario listed is set before the dialog is loaded: BASE,S1,S2 gives S2.
  state.Scenario = scenarioNames.back();
  runs::LoadRunDialog(context.services.Prompt(), context.model, context.settings, state);
  // The fields from here on are set after LoadRunDialog, so that the operands replace whatever it
  // put there.
  state.Name = split.positional[0];
  state.Description = state.Name;
  state.Scenarios = ScenarioList(context.db, scenarioNames);
  state.RunRegions = regionNames;
  state.RunMilestoneYears = modRunModelUtils::GetDefaultMilestoneYearsBandE(context.services.Prompt(), context.model);
  // Keeps the launch to generating the files, which is all this command offers.
  state.DoNotRun = true;
  state.EditGams = false;

  if (const auto refused = GamsFoldersRefusal(context.settings)) return Refused(*refused);
  const std::string folder = runs::GamsWorkPath(context.settings);
  // Taken just before the launch, as the listing at the end compares against it to tell which
  // files the launch wrote.
  const auto before = FilesOf(folder);
  RefusingDialog dialog;
  // The editor question is answered at once with a fixed decision, as no one is there to be asked.
  runs::LaunchPorts ports{dialog, [](const std::string&, bool) { return runs::GenEditorDecision{true, true}; },
                          context.progress};
  context.progress.Event("begin");
  scenarios::Selection selection;  // the headless home page's, which nothing reads afterwards
  const bool launched =
      runs::LaunchModelRun(context.services, context.model, settings, selection, state, ports);
  context.progress.Event("end");

  CommandResult result;
  result.committed = launched;
  result.outcome = launched ? "committed" : "refused";
  if (!dialog.asked.empty()) result.reason = "the run dialog would show " + dialog.asked;
  // Set last, so a refusal of the files takes the place of a question the dialog would have shown.
  if (!dialog.refusal.empty()) result.reason = dialog.refusal;
  result.lines.push_back("folder: " + folder);
  // Lists files that are new or whose write time changed, also when the launch was refused. A file
  // left untouched is not listed, nor is one that was removed.
  for (const auto& [name, written] : FilesOf(folder)) {
    const auto earlier = before.find(name);
    if (earlier == before.end() || earlier->second != written) result.lines.push_back("file: " + name);
  }
  return result;
}

// --- import-results ------------------------------------------------------------------------------

CommandResult ImportResultsCommand(Context& context, const std::vector<std::string>& operands) {
  if (operands.empty() || operands.size() > 2) throw std::invalid_argument("import-results takes RUN [FILE]");
  const runs::ImportTarget target{operands[0], {}};
  if (context.db.Scalar("SELECT COUNT(*) FROM tblCases WHERE CaseName = ?", {target.caseName}).ToLong() == 0)
    return Refused("there is no case " + target.caseName);
  const std::string file = operands.size() == 2
                               ? operands[1]
                               : modMultiRegion::GetCaseFileName(runs::GamsWorkPath(context.settings), target.caseName, "",
                                                                                runs::kResultsExtension, false);
  const std::string errorFile =
      modMultiRegion::GetCaseFileName(runs::GamsWorkPath(context.settings), target.caseName, "", "ERR", false);
  // The error log must not overwrite the model's files or the results file about to be read. This
  // is checked before the import, so that a refusal comes while the results are still as they
  // were.
  std::vector<folders::FileInUse> kept = context.modelFiles;
  kept.push_back({file, "the results file"});
  if (const auto refused = folders::KeptFileRefusal(errorFile, kept)) return Refused(*refused);
  context.progress.Event("begin");
  const runs::ImportOutcome outcome =
      runs::ImportCaseResults(context.services.Prompt(), context.model, file, target, &context.progress);
  context.progress.Event("end");
  // The log depends on Verdict(), while the outcome reported below depends on `replaced`; the two
  // are tested separately.
  if (!outcome.Verdict()) runs::WriteImportErrorLog(context.services.Prompt(), errorFile, outcome.errorText, kept);

  CommandResult result;
  result.committed = outcome.replaced;
  result.outcome = outcome.replaced ? "committed" : outcome.cancelled ? "cancelled" : "rolled back";
  result.counts = true;
  result.good = outcome.imported;
  result.bad = outcome.rejected;
  // With 90 lines imported and 10 rejected, this is 100. The rows reported below are then 90 if
  // the results were replaced and 0 if not, since accepted lines count for nothing when the old
  // results stay.
  result.records = outcome.imported + outcome.rejected;
  result.lines.push_back("file: " + file);
  result.lines.push_back("lines: " + std::to_string(result.records));
  result.lines.push_back("rows: " + std::to_string(outcome.replaced ? outcome.imported : 0));
  // A cancelled import gets no reason, as its outcome already says so; otherwise the specific
  // refusal goes before the general message.
  if (!outcome.replaced && !outcome.cancelled) result.reason = outcome.refusal.empty() ? outcome.Message() : outcome.refusal;
  result.log = outcome.errorText;
  return result;
}

}  // namespace

// The handlers are local to this file, so this is the way in to them; call it before a command is
// looked up by name.
void RegisterModelRunCommands() {
  RegisterCommand("new-scenario", NewScenarioCommand);
  RegisterCommand("run-files", RunFilesCommand);
  RegisterCommand("import-results", ImportResultsCommand);
}

}  // namespace xchg
