/*
 * Copies values from the open model, the settings and the caller into a PrintoutInputs that holds
 * them itself, leaving the tab's own fields as they were.
 */
#include "selector/printout_inputs.h"

#include <cstdio>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/value.h"
#include "platform/folders/program_folders.h"

namespace selector {

namespace {

std::string ShownDateNow() {
  const dao::DateTime now = dao::DateTime::Now();
  char text[32];
  // Zero padding gives each part a fixed width, so nine in the morning appears as 09, and the text
  // stays within the buffer.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
  return text;
}

}  // namespace

void TakeProgramWideInputs(PrintoutInputs& inputs, const database::OpenModel& openModel, const core::Settings& settings,
                           int dataMode, const std::vector<std::string>& selectedScenarios) {
  inputs.dataMode = dataMode;
  inputs.timesFamily = core::IsTimesFamily(settings.Family);
  inputs.itemNameWidth = openModel.ItemNameWidth;
  inputs.hideForSingleRegion = openModel.Flags.HideForSingleRegion;
  inputs.selectedRegions = openModel.gcolSelectedRegions.Items();
  inputs.selectedScenarios = selectedScenarios;
  inputs.periodColumnNames = openModel.Periods.PeriodColumnNames;
  inputs.periodYears = openModel.Periods.PeriodYears;
  inputs.databasePath = openModel.ModelDatabasePath;
  inputs.workFolder = folders::ProgramPath(settings.WorkFolder);
  inputs.textEditor = settings.TextEditorPath;
  // The time is that of this call, when the inputs are gathered, not of the later writing of the
  // printout.
  inputs.date = ShownDateNow();
}

}  // namespace selector
