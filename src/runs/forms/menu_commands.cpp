/*
 * Connects the names of menu entries and home page buttons to the commands for running models,
 * importing results and viewing run files. Registration stores one handler for each group of
 * names, and a handler fetches the services, model and settings it needs when it is invoked. Most
 * handlers only unpack the window's context into the arguments of a command defined elsewhere; the
 * run dialog is opened here.
 */
#include "runs/forms/menu_commands.h"

#include <QApplication>

#include "cases/case_dialogs.h"
#include "core/settings.h"
#include "database/open_model.h"
#include "runs/forms/default_milestone_years_command.h"
#include "runs/forms/frm_gams.h"
#include "runs/forms/import_case_command.h"
#include "runs/forms/run_file_viewers.h"
#include "runs/home_commands.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "scenarios/run_templates.h"
#include "services/services.h"

namespace runs {

// Opens the run dialog for the scenario that RunModelScenario yields; without one, nothing is
// opened. The dialog is a local object, so each call starts with fresh state, and exec keeps this
// function, and the objects the dialog refers to, in place until it closes.
void cmdHomeRunModel_Click(const services::CommandContext& window, const DerivedEmissionsFill& fill) {
  database::OpenModel& model = window.model();
  const std::optional<std::string> scenario = RunModelScenario(window.services, model);
  if (!scenario) return;
  const core::Settings& settings = window.settings;
  frmGAMS dialog(window.services, model, settings, ModelRunLaunch(window.services, model, settings, window.selection, fill),
                 QApplication::activeWindow());
  // Must come before exec, because showing the dialog loads it, once, from the scenario set by
  // then.
  dialog.SetScenario(*scenario);
  dialog.exec();
}

// The handlers capture the context, and where needed the emissions fill, by value, because they
// run after this function has returned and its reference parameters may be gone.
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const DerivedEmissionsFill& fillDerivedEmissions, const widgets::MenuEntryOf& menuEntry) {
  // Names listed together share one handler, so the menu entry and the button cannot drift apart.
  table.Add({"mnuRunModel", "cmdHomeRunModel"},
            [window, fillDerivedEmissions] { cmdHomeRunModel_Click(window, fillDerivedEmissions); });
  table.Add({"mnuBatchRun", "cmdHomeBatchRun"}, [window] { cmdHomeBatchRun_Click(window.services, window.model()); });
  table.Add({"cmdBatchManagement"}, [window] { cmdBatchManagement_Click(window.services.CaseDialogs()); });
  table.Add({"mnuRunDefaultMilestoneYearsBandE"}, [window] {
    mnuRunDefaultMilestoneYearsBandE_Click(window.services.Prompt(), window.model(), window.settings.Options);
  });
  table.Add({"mnuDefaultModelVariants"}, [window] {
    mnuDefaultModelVariants_Click(window.services.Prompt(), window.services.CaseDialogs(), window.model());
  });
  table.Add({"mnuFileImportCase", "cmdHomeImportCase"}, [window] {
    const services::Services& services = window.services;
    // The launcher is passed as a pointer, since the import accepts none; the viewer commands
    // below call Launcher() instead. The run state is the watcher's own, so its flags also steer
    // an import started from the menu.
    cmdHomeImportCase_Click(services.Prompt(), services.HomePage(), window.model(), window.settings, window.selection,
                            services.Session(), services.launcher, services.RunWatcher().State());
  });
  table.Add({"mnuViewLstFile", "cmdViewLst"}, [window] {
    const services::Services& services = window.services;
    cmdViewLst_Click(services.Prompt(), services.Launcher(), services.HomePage(), database::DatabaseOf(window.model()),
                     window.settings);
  });
  table.Add({"mnuViewQC", "cmdViewQC"}, [window] {
    cmdViewQC_Click(window.services.Prompt(), window.services.Launcher(), window.settings);
  });
  table.Add({"mnuViewCaseFile", "cmdCaseView"}, [window] {
    const services::Services& services = window.services;
    cmdCaseView_Click(services.Prompt(), services.Launcher(), services.HomePage(),
                          database::DatabaseOf(window.model()), window.settings);
  });
  table.Add({"mnuEditGenTemplate"},
            [window] { scenarios::EditTemplate(window.services, window.settings, "Template.GEN"); });
  table.Add({"mnuEditRegionGenTemplate"},
            [window] { scenarios::EditTemplate(window.services, window.settings, "RegionTemplate.GEN"); });
  // The only use of menuEntry: the run file menu registers its own entries with it.
  RegisterRunFileMenu(table, window, menuEntry);
}

}  // namespace runs
