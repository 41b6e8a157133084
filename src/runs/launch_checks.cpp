// The tests of the run dialog's input that come before anything is written, and the questions
// they put.
#include "runs/launch_checks.h"

#include "cases/run_names.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "runs/run_launch.h"
#include "runs/scenario_file_names.h"
#include "runs/stem_cases.h"
#include "scenarios/case_queries.h"

namespace runs {

namespace {

// Compared with the whole item, so an item that merely contains this text is not counted.
constexpr const char* kPlaceholder = "-none-";

// Counts the rows of one table, within the given regions and scenarios, that have the placeholder
// in at least one of Item1 to Item6. A row with it in two items counts once, because the tests are
// joined by OR in a single query.
long long PlaceholderCount(dao::Database& db, const char* table, const std::vector<std::string>& scenarioNames,
                           const std::vector<std::string>& regions) {
  dao::Params params;
  // The parameters are bound by position, so they must be added in the order of their marks in the
  // SQL: the regions, then six placeholders, then the scenario names. Moving a condition means
  // moving its binding too.
  const std::string regionList = dao::BindInList(regions, params);
  std::string sql = std::string("SELECT COUNT(*) FROM ") + table + " WHERE Region IN (" + regionList + ") AND (";
  for (int item = 1; item <= 6; ++item) {
    sql += std::string(item > 1 ? " OR " : "") + "Item" + std::to_string(item) + " = ?";
    params.emplace_back(kPlaceholder);
  }
  sql += ") AND ScenarioName IN (" + dao::BindInList(scenarioNames, params) + ")";
  return static_cast<long long>(db.Scalar(sql, params).ToDouble());
}

// The names each between single quotes, joined by `separator`.
std::string QuotedList(const std::vector<std::string>& names, const std::string& separator) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : separator) + dao::Enclose(name, '\'');
  return list;
}

}  // namespace

// Returns true without a question when neither table has such rows. Otherwise the user decides,
// and any answer but Yes stops the launch.
bool ConfirmPlaceholderRecords(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& scenarioNames,
                               const std::vector<std::string>& regions) {
  const long long tid = PlaceholderCount(db, "tblTIDDATA", scenarioNames, regions);
  const long long ts = PlaceholderCount(db, "tblTDATA", scenarioNames, regions);
  if (ts == 0 && tid == 0) return true;
  const std::string text = "There are records in Scenario(s) " + QuotedList(scenarioNames, ",") + " and Region(s) " +
                           QuotedList(regions, ",") + " that contain the place holder '" + kPlaceholder +
                           "' as follows:" + kLineBreak + kLineBreak + "    " + std::to_string(ts) + " TS record(s)" +
                           kLineBreak + "    " + std::to_string(tid) + " TID record(s)" + kLineBreak + kLineBreak +
                           "You may proceed, and these records will not be written to the GAMS data dictionary. " +
                           kLineBreak + "Do you wish to proceed?";
  return prompt.Say(text, ui::Buttons::YesNo, ui::Icon::Exclamation,
                    std::string("Records containing '") + kPlaceholder + "'", 2) == ui::Answer::Yes;
}

// Tests the input step by step and stops at the first problem, so the user sees one at a time.
// Most refusals also lead the dialog to the input at fault. The tests of names and lists come
// before those that read the database, and the question about overwriting comes last, when all
// else is accepted. Only a complete LaunchInput is returned.
std::optional<LaunchInput> CheckLaunchInput(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                            const RunDialogState& state, RunDialogPort& dialog) {
  if (cases::IsNumericRunName(state.Name)) {
    core::ShowWarning(prompt,
                      "A Run Name that comprises only numeric characters is not allowed! Please change the Run Name.");
    dialog.FocusName();
    return std::nullopt;
  }
  if (!FitsFileNames(state.Name)) {
    core::ShowWarning(prompt,
                      "This run cannot be made, because " + UnfitRunNameReason(state.Name) + ". Change the run name.");
    dialog.FocusName();
    return std::nullopt;
  }
  // Only the TIMES family needs milestone years; a run of the other family passes without them.
  if (timesFamily && state.RunMilestoneYears.empty()) {
    core::ShowWarning(prompt, "You must have Milestone Years, and associated B and E specified!");
    dialog.SpecifyMilestoneYears();
    return std::nullopt;
  }
  if (state.RunRegions.empty()) {
    core::ShowWarning(prompt, "You must have at least one internal region specified!");
    dialog.SpecifyRegions();
    return std::nullopt;
  }

  LaunchInput input;
  input.scenarioNames = state.Scenarios.Names();
  if (const std::optional<std::string> unfit = ScenarioUnfitForFileNames(input.scenarioNames)) {
    core::ShowWarning(prompt, "This run cannot be made, because " + UnfitScenarioNameReason(*unfit) +
                                  ". Rename the scenario, or take it out of the run.");
    dialog.FocusScenarios();
    return std::nullopt;
  }
  // No value means that the reading failed, which is not the same as an empty list, the sign of
  // scenarios without stochastic data. Taking one for the other would let a stochastic scenario
  // pass as an ordinary one, so a failure raises.
  const std::optional<std::vector<std::string>> statesOfWorld = ListUtils::GetStatesOfWorld(db, input.scenarioNames);
  if (!statesOfWorld) throw std::runtime_error("The states of world of the run's scenarios could not be read.");
  // The model variant and the scenarios must agree: a stochastic variant needs at least one state
  // of world, and any other variant must have none. The two tests below cover the two ways to
  // disagree.
  input.stochastic = modRunModelUtils::IsStochasticModelDesc(state.ModelDesc);
  if (input.stochastic && statesOfWorld->empty()) {
    core::ShowWarning(prompt,
                      std::string("You selected a stochastic model variant, but none of the selected scenarios "
                                  "contains stochastic data!") +
                          kLineBreak +
                          "Either select a non-stochastic model variant, or add a scenario that contains stochastic "
                          "data.");
    dialog.FocusScenarios();
    return std::nullopt;
  }
  if (!input.stochastic && !statesOfWorld->empty()) {
    core::ShowWarning(prompt,
                      std::string("You selected a non-stochastic model variant, but one of the selected scenarios "
                                  "contains stochastic data!") +
                          kLineBreak +
                          "Either select a stochastic model variant, or remove all scenarios that contains stochastic "
                          "data.");
    dialog.FocusScenarios();
    return std::nullopt;
  }

  const std::string& name = state.Name;  // from here on as typed
  // The length is tested first because size() is unsigned: for a shorter name the subtraction
  // would wrap round and compare would throw.
  if (input.stochastic && !(name.size() >= 4 && name.compare(name.size() - 4, 4, "-001") == 0)) {
    ui::Inform(prompt, "ZORVEL requires Name for a stochastic run end to with '-001'.");
    dialog.FocusName();
    return std::nullopt;
  }
  // Neither of these two needs a message here, since both functions speak to the user themselves.
  if (!ConfirmPlaceholderRecords(prompt, db, input.scenarioNames, state.RunRegions)) return std::nullopt;
  if (!RestartFileIsValid(prompt, state, dialog)) return std::nullopt;

  // A stochastic run makes one case for each state of world, all named after the stem. If the name
  // BASE-001 has the stem BASE and the states are 001 and 002, the run is BASE and its cases are
  // BASE-001 and BASE-002. Any other run makes a single case with the name as typed.
  if (input.stochastic) {
    input.runName = StemOfCase(name);
    for (const std::string& world : *statesOfWorld) input.caseNames.push_back(input.runName + "-" + world);
    // Asks for the stem's existing cases as a whole instead of looking up each new name, which is
    // why the question below speaks of the stem followed by "-*".
    input.overwritten = CasesOfStem(db, input.runName);
  } else {
    input.runName = name;
    input.caseNames = {name};
    if (db.Scalar("SELECT COUNT(*) FROM tblCases WHERE CaseName = ?", {name}).ToDouble() > 0)
      input.overwritten = {name};
  }
  // Nothing is deleted here; the names go back to the caller in `overwritten`. A refusal sends the
  // user to the run name, where another name avoids the clash.
  if (!input.overwritten.empty()) {
    const std::string question = input.stochastic ? "Overwrite existing cases " + input.runName + "-*?"
                                                  : "Overwrite existing case " + name + "?";
    if (prompt.Say(question, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes) {
      dialog.FocusName();
      return std::nullopt;
    }
  }
  return input;
}

// Says in one message what is wrong with the restart file and what to do about it. The tests run
// from the plainest to the most particular, and `problem` stays empty when the file can be used.
bool RestartFileIsValid(ui::Prompt& prompt, const RunDialogState& state, RunDialogPort& dialog) {
  const int mode = state.BasisRestartMode;
  // Only these two modes start from a restart file; in any other the file text is ignored, even
  // when it is empty or out of date.
  if (mode != kDefaultBasisFile && mode != kUserBasisFile) return true;
  const std::string& file = state.RestartFile.text;
  std::string problem;
  // Trimming serves only to recognise a blank entry; the file is looked for under the text exactly
  // as it stands.
  if (modUtilities::TrimBlanks(file).empty())
    problem = "You have not specified a GAMS Restart File.";
  else if (!folders::FileExists(file))
    problem = "The GAMS Restart File '" + file + "' does not exist.";
  if (problem.empty()) return true;
  const std::string advice = mode == kDefaultBasisFile
                                 ? "Select a different Basis Restart option button."
                                 : "The [Modify...] button will be automatically clicked to enable you to select a "
                                   "valid GAMS Restart File.";
  ui::Inform(prompt, problem + kLineBreak + kLineBreak + advice);
  // Keeps the promise made in the message, and so comes after it. With the default file there is
  // nothing to pick, and the user has to choose another option. The launch ends in both cases,
  // even if a valid file is then chosen.
  if (mode == kUserBasisFile) dialog.ChooseRestartFile();
  return false;
}

}  // namespace runs
