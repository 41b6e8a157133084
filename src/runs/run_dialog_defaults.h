#pragma once
// The run the dialog proposes for a scenario: the newest case that uses the scenario (an ordinary
// case before the states of world of a stochastic one), or a new case named after the scenario
// with the database's defaults; and the dialog's whole load, options included.
//
// A failure while proposing is told and loading goes on with what was read so far.

#include <string>
#include <vector>

#include "cases/case_scenario_list.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/run_dialog_record.h"
#include "runs/run_dialog_state.h"

namespace runs {

// What the proposal gives besides the milestone years and regions.
struct RunDefaults {
  std::string CaseName;
  CaseFields Fields;
};

// The regions a run may use: the model's internal regions (in the other family all its regions) in
// their order, without _GLOBAL and _LIBRARY.
std::vector<std::string> OfferedRunRegions(const database::OpenModel& model, bool timesFamily);

// Proposes the case for the scenario and sets the state's RunMilestoneYears and RunRegions (for a
// new case all of OfferedRegions). An error shows "Error in frmGAMS GetRunDefaults: " with its
// number and description and ends the proposal; what was read stays.
RunDefaults GetRunDefaults(ui::Prompt& prompt, const database::OpenModel& model, const std::string& scenario,
                           RunDialogState& state);

// Fills the list with the case's scenarios at their run order, or for a case not stored with BASE
// and the scenario. The row of the scenario becomes current, else the last row (row 1 for a new
// case without the scenario). An error, a gap in the run order among them, shows "Error in
// frmGAMS.PopulateRunScenarios: " with its number and description and keeps the rows so far.
void PopulateRunScenarios(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                          const std::string& caseName, modCaseAndRunModelUtils::CaseScenarioList& list);

// The proposal put into the state: the run name (with its effect on the basis file boxes), the
// texts, the scenario list and the model settings.
void LoadRunDefaults(ui::Prompt& prompt, const database::OpenModel& model, RunDialogState& state);

// The whole load of the dialog for state.Scenario: the settings' save folder, the remembered options
// and their boxes, the offered regions, the proposal, then the basis file options.
void LoadRunDialog(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                   RunDialogState& state);

// The scenarios of the list from the top, each between two quotes, joined by the separator:
// 'BASE','S1' with "," and "'"; BASE+S1 with "+" and no quote.
std::string BuildScenarioList(const modCaseAndRunModelUtils::CaseScenarioList& list, const std::string& separator,
                              const std::string& quote);

}  // namespace runs
