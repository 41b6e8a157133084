#pragma once
// The run commands of the main window's menus and home page, registered by the names of their
// entries and buttons: Run Model, Batch Run, Batch Management, the default milestone years and
// model variants, the import of a case's results, the viewers of a run's files, the run templates
// and the run-file options.

#include <optional>
#include <string>

#include "runs/forms/run_file_menu.h"
#include "runs/run_launch.h"
#include "services/command_table.h"

namespace runs {

// `fillDerivedEmissions` is what a run's launch refills the derived emissions summary with;
// `menuEntry` finds the entries the run-file options tick.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const DerivedEmissionsFill& fillDerivedEmissions, const widgets::MenuEntryOf& menuEntry);

// "Run Model..." (button and Run menu): a fresh run dialog over the active window for the scenario
// that runs::RunModelScenario gives, on the model and the settings, whose launch refills the derived
// emissions summary with `fill`. Nothing without a scenario.
void cmdHomeRunModel_Click(const services::CommandContext& window, const DerivedEmissionsFill& fill);

}  // namespace runs
