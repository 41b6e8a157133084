#pragma once
// What the main window starts of the model runs.

#include <optional>
#include <string>

#include "cases/case_dialogs.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "services/services.h"

namespace runs {

// What "Run Model..." (button and Run menu) asks before its run dialog: the warning of a database
// without results periods; while the services' run watcher watches a run, the question whether to
// stop it; else the scenario the dialog opens with (ChooseRunScenario on the services' home page).
// Nothing when no dialog is to open.
std::optional<std::string> RunModelScenario(const services::Services& services, const database::OpenModel& model);
// The scenario the run dialog opens with: the current row of lvSelectedScenarios unless it is
// _DELETED, else the most recently modified one (the upper one of equal dates), asked about when
// there is more than one. The chosen row becomes the list's selected row. Nothing when the user
// says No or the list holds no scenario.
std::optional<std::string> ChooseRunScenario(ui::Prompt& prompt, scenarios::HomePage& home);
// "Batch Run..." (button and Run menu): the same warning and question, else the batch run dialog.
void cmdHomeBatchRun_Click(const services::Services& services, const database::OpenModel& model);
// "Batch Management": the stored-batches dialog, opened from the main window.
void cmdBatchManagement_Click(cases::CaseDialogs& dialogs);
// The database's default model variant and objective function options, edited in the
// model-variant dialog; OK stores them in one transaction.
void mnuDefaultModelVariants_Click(ui::Prompt& prompt, cases::CaseDialogs& dialogs, database::OpenModel& model);

}  // namespace runs
