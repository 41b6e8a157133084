/*
 * Ties the names of menu entries and buttons to the routines that run them. RegisterCommands fills
 * the table once with closures; a click later runs one of them, which reads the open model, the
 * selection and the data mode at that moment and passes them on as a CommandSubject. The units and
 * printout commands take the window context directly instead. Arrays of names are paired with
 * commands or mode numbers by position, so their order carries meaning.
 */
#include "items/forms/menu_commands.h"

#include <cstdint>

#include "core/settings.h"
#include "database/open_model.h"
#include "items/command_subject.h"
#include "items/forms/home_commands.h"
#include "items/forms/item_commands.h"
#include "items/forms/item_popup_commands.h"
#include "items/forms/selector_deletion_tab.h"
#include "items/item_command_rules.h"
#include "items/item_subsets_printout.h"
#include "items/items_data_printout.h"
#include "library/operator_parameter_file.h"
#include "scenarios/selection/selection.h"
#include "selector/data_page_port.h"
#include "services/services.h"
#include "widgets/indexed_names.h"

namespace items {

// The units editor opens only while the editable scenario's name is exactly BASE; otherwise a
// message takes its place and nothing is opened.
void mnuEditUnits_Click(const services::CommandContext& window) {
  if (window.selection.EditScenarioName() != "BASE")
    window.services.Prompt().Show(UnitDefaultsNeedBaseMessage());
  else
    ShowUnits(window.services.Prompt(), database::DatabaseOf(window.model()));
}

void mnuFilePrintItemSubsets_Click(const services::CommandContext& window, int index) {
  const services::Services& services = window.services;
  switch (index) {
    case 0:
      // Without printout inputs from the current tab the entry does nothing and shows no message;
      // the same holds for case 1.
      if (const auto inputs = services.DataPage().CurrentTabPrintoutInputs())
        PrintItemSubsets(services.Prompt(), services.Launcher(), database::DatabaseOf(window.model()), *inputs, false);
      break;
    case 1:
      if (const auto inputs = services.DataPage().CurrentTabPrintoutInputs())
        PrintItemsData(services.Prompt(), services.Launcher(), database::DatabaseOf(window.model()), *inputs, false);
      break;
    case 2:
      ui::Inform(services.Prompt(), "The 'Print Item Subsets for Library Items' facility is pending.");
      break;
    case 3:
      ui::Inform(services.Prompt(), "The 'Print Item(s) Data for Library Items' facility is pending.");
      break;
    case 4:
      // The note about a missing library region does not stop the command: the details are printed
      // after it all the same.
      if (!window.model().LibraryRegionExists) services.Prompt().Show(modOperatorParameter::NoLibraryRegionNoteMessage());
      modOperatorParameter::PrintOperatorParameterDetails(services.Prompt(), services.Launcher(),
                                                          database::DatabaseOf(window.model()), window.settings);
      break;
  }
}

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const std::function<int()>& dataMode) {
  // What the item commands work on, as the main window holds it when the command runs.
  const auto subjectNow = [window, dataMode]() -> CommandSubject {
    return {window.model(), window.selection, window.settings, window.services, dataMode()};
  };
  using SubjectCommand = void (*)(const CommandSubject&);
  // Turns a plain function over a subject into a table command, with the subject built anew on
  // each run.
  const auto onSubject = [subjectNow](SubjectCommand command) -> services::CommandTable::Command {
    return [subjectNow, command] { command(subjectNow()); };
  };

  // The item panel's buttons and the Edit menu's entries 0 to 4.
  const char* buttons[] = {"cmdCreate", "cmdCopy", "cmdDelete", "cmdEdit", "cmdBrowse"};
  const SubjectCommand commands[] = {cmdCreate_Click, cmdCopy_Click, cmdDelete_Click, cmdEdit_Click,
                                     cmdBrowse_Click};
  // Both arrays and the menu index run in step: i = 2 registers cmdDelete and the mnuEditItem
  // entry of index 2 for cmdDelete_Click. An entry moved in one array must move in the other too.
  for (int i = 0; i < 5; ++i) table.Add({buttons[i], widgets::IndexedName("mnuEditItem", i)}, onSubject(commands[i]));
  table.Add({"mnuMoveItem", "cmdMove"}, onSubject(cmdMove_Click));
  table.Add({"mnuEditUnitDefaultsForCurrentCSel"}, onSubject(EditUnitDefault));

  // The item list popup: copy (0) and move (1) across scenarios, then the region copies and updates
  // (2 to 6).
  const char* scenarioCopies[] = {"mnuPopupCopyItemsToScenario", "mnuPopupMoveItemsToScenario"};
  for (std::int32_t mode = 0; mode < 2; ++mode)
    table.Add({scenarioCopies[mode]},
              [subjectNow, mode] { mnuPopupCopyOrMoveItemsToScenario_Click(subjectNow(), mode); });
  const char* regionCopies[] = {"mnuPopupCopyLibraryItemsToRegions", "mnuPopupCopyLocalItemsToLibraryRegion",
                                "mnuPopupCopyLocalItemsToRegions", "mnuPopupUpdateLibraryItemsInRegions",
                                "mnuPopupUpdateLocalChildItemsInRegions"};
  // The place in the array decides the copy mode, as i + 2: the first name runs mode 2 and the
  // last, i = 4, mode 6.
  for (std::int32_t i = 0; i < 5; ++i)
    table.Add({regionCopies[i]}, [subjectNow, mode = i + 2] { mnuPopupCopyItemsToRegions_Click(subjectNow(), mode); });
  table.Add({"mnuPopupResolveRuleBasedConstraint"}, onSubject(mnuPopupResolveRuleBasedConstraint_Click));
  table.Add({"mnuPopupBrowseDerivedEmissions"}, onSubject(mnuPopupBrowseDerivedEmissions_Click));

  // The indexes 0 to 4 are the cases of mnuFilePrintItemSubsets_Click; an index beyond them would
  // fall through its switch without effect.
  for (int i = 0; i < 5; ++i)
    table.Add({widgets::IndexedName("mnuFilePrintItemSubsets", i)}, [window, i] { mnuFilePrintItemSubsets_Click(window, i); });

  // The units.
  table.Add({"mnuEditUnits"}, [window] { mnuEditUnits_Click(window); });
  table.Add({"mnuFileExportUnits"},
            [window] { ShowExportUnits(window.services.Prompt(), window.model(), window.settings); });
  table.Add({"mnuFileImportUnits"},
            [window] { ShowImportUnits(window.services, window.model(), window.settings, window.selection); });
}

}  // namespace items
