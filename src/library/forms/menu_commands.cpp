/*
 * Carries out the library entries of the File menu and registers each under its entry name. The
 * handlers take the open model, the settings and the services from the command context. The check
 * entries pack these into a CheckSubject for the check dialog or pass on to other commands of the
 * table. Operator parameters travel through one fixed file in the work folder, so an import reads
 * the place an export writes to.
 */
#include "library/forms/menu_commands.h"

#include <cctype>
#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "library/home_commands.h"
#include "library/operator_parameter_file.h"
#include "library/region_facilities.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "selector/data_page_port.h"
#include "services/services.h"
#include "widgets/indexed_names.h"

namespace library {

namespace {

std::string OperatorParameterWorkFile(const std::string& workFolder, const std::string& name) {
  return modUtilities::CombinePath(folders::ProgramPath(workFolder), name);
}

// Operator parameters only make sense with the library region; the command still goes on.
void NoteWithoutLibraryRegion(ui::Prompt& prompt, const database::OpenModel& model) {
  if (!model.LibraryRegionExists) prompt.Show(modOperatorParameter::NoLibraryRegionNoteMessage());
}

}  // namespace

void mnuFileCheckRefreshTimeSliceOrLibDB_Click(const services::CommandContext& window,
                                               const services::CommandTable& table, int dataMode, int index) {
  const services::Services& services = window.services;
  // The model goes in as a callback, so the check asks for it anew at each use and does not hold a
  // pointer across a reopening of the database.
  const CheckSubject subject{window.openModel,   window.settings.WorkFolder,  window.settings.TextEditorPath,
                             services.launcher,  services.session,            &services.LibraryDialogs(),
                             &services.Prompt()};
  switch (index) {
    case 0:
      CheckLibraryNormally(subject);
      break;
    case 1:
      // Modes 1 to 3 count as a data mode, 0 does not. A refresh that was cancelled or failed
      // leaves the data page as it is and shows no success message.
      if (!RefreshLibraryLink(subject, dataMode > 0)) return;
      services.DataPage().ReloadCurrentSelection();
      ui::Inform(services.Prompt(),
                 "Data for Child Items in Local Regions has been updated from the Library Region.\r\n\r\n"
                 "Except that Child Trade Processes in Local Regions have not been updated from the Library Region.");
      break;
    case 2:
      table.Run("mnuCheckIntegrityOfTimeSlices");
      break;
    case 3:
      table.Run("mnuGenerateGlobalTimeSlices");
      break;
    case 4:
      table.Run("mnuEditGlobalTSOrder");
      break;
  }
}

void mnuFileExportOperatorParameters_Click(const services::CommandContext& window) {
  ui::Prompt& prompt = window.services.Prompt();
  NoteWithoutLibraryRegion(prompt, window.model());
  // Made after the note, so the busy state covers the export and not the time the user takes to
  // answer.
  ui::BusyCursor busy(prompt);
  modOperatorParameter::ExportOperatorParameters(
      prompt, database::DatabaseOf(window.model()),
      OperatorParameterWorkFile(window.settings.WorkFolder, "OperatorParams.opp"));
}

void mnuFileImportOperatorParameters_Click(const services::CommandContext& window) {
  ui::Prompt& prompt = window.services.Prompt();
  NoteWithoutLibraryRegion(prompt, window.model());
  const std::string file = OperatorParameterWorkFile(window.settings.WorkFolder, "OperatorParams.opp");
  if (!modUtilities::FileExists(file)) {
    // For "OperatorParams.opp" the text after the last dot is "opp", shown as "OPP" in the
    // message. The cast to unsigned char is needed because toupper is undefined for negative char
    // values.
    std::string extension = file.substr(file.rfind('.') + 1);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    prompt.Say("Unable to import Operator Parameters. The ." + extension + " file '" + file + "' is missing!",
               ui::Buttons::OK, ui::Icon::Exclamation);
  } else {
    ui::BusyCursor busy(prompt);
    const std::string log = OperatorParameterWorkFile(window.settings.WorkFolder, "ImportOperatorParameters.log");
    modOperatorParameter::ImportOperatorParameters(prompt, window.services.Launcher(), window.model(), file, log,
                                                   window.settings.TextEditorPath);
  }
  // Reached on both branches, so the selectors are marked even when the file was missing.
  window.services.DataPage().MarkComponentSelectorsDirty("P");
}

void mnuFileAddLibraryRegionFacilities_Click(const services::CommandContext& window) {
  database::OpenModel& model = window.model();
  if (model.LibraryRegionDatabase) {
    ui::Inform(window.services.Prompt(),
               "The current database is a Library Region Database, and so already has Library Region Facilities.");
  } else {
    modLibraryUtils::UpdateTablesForLibraryRegionFacilities(window.services.Prompt(), model,
                                                            core::IsTimesFamily(window.settings.Family));
    // Comes after the table update, so the menus are worked out from the changed model.
    window.services.HomePage().UpdateMenus();
  }
}

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const std::function<int()>& dataMode) {
  // Entries 0 to 4 share one handler, each closure keeping its own index. The table is captured by
  // reference and must stay in place while its commands can run; dataMode is called at the click,
  // not at registration.
  for (int i = 0; i < 5; ++i)
    table.Add({widgets::IndexedName("mnuFileCheckRefreshTimeSliceOrLibDB", i)}, [window, &table, dataMode, i] {
      mnuFileCheckRefreshTimeSliceOrLibDB_Click(window, table, dataMode(), i);
    });
  table.Add({"mnuFileExportOperatorParameters"}, [window] { mnuFileExportOperatorParameters_Click(window); });
  table.Add({"mnuFileImportOperatorParameters"}, [window] { mnuFileImportOperatorParameters_Click(window); });
  table.Add({"mnuFileAddLibraryRegionFacilities"}, [window] { mnuFileAddLibraryRegionFacilities_Click(window); });
}

}  // namespace library
