#pragma once
// The home page's scenario and case commands and lists. They act on the home page given; New,
// Copy and Edit scenario open the scenario dialog, the case deletions the dialog of
// delete_case_dialog.h, both from the services' ScenarioDialogs.

#include <string>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/list_view.h"
#include "scenarios/row_copies.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace scenarios {

// The scenario dialog for a new scenario of the model with the proposed name and description (empty
// from the New button, an importer's otherwise): true when it was created, false when the user
// cancelled. The new scenario becomes the scenario list's current row as if clicked (the
// selection's current scenario); ">" gets the focus.
bool NewScenario(const services::Services& services, database::OpenModel& model, Selection& selection,
                 const std::string& sScenario, const std::string& sDescription);
// The scenario buttons "New...", "Copy ...", "Delete", "Edit..." and the Edit menu entries; Copy,
// Edit and Delete act on the selection's current scenario, the one last clicked in the scenario list
// (Delete does nothing without one). New, Copy and Edit run the dialog and what follows it in one
// transaction; Edit stamps the scenario's modify date. Delete asks, then deletes the scenario's cases, moves the items that
// other cases still need into _DELETED, deletes the scenario and empties _DELETED, all in one
// transaction, and brings the lists up to date after it.
void cmdHomeCreateScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection);
void cmdHomeCopyScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection);
void cmdHomeDeleteScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection,
                             const core::FamilyConstants& family);
void cmdHomeEditScen_Click(const services::Services& services, database::OpenModel& model, Selection& selection);
// A scenario whose creation was undone: out of every list, its neighbour the current row as if
// clicked, the selections rebuilt.
void ShowScenarioGone(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection,
                      const std::string& scenario);
// The return to the home page: the "Modified" columns of both scenario lists read again.
void RefreshModifyDates(ui::Prompt& prompt, HomePage& home, dao::Database& db);

// The case deletions of the case buttons and of the Edit menu (New, Copy and Edit are in
// case_commands.h): "Delete..." for the highlighted cases (all of them: as Delete All), and
// "Delete All Cases...". Each asks through the dialog, deletes from `db` in one transaction, updates
// the lists and the selection and, when chosen, repairs and compacts the database, which reopens it
// (`db` is then closed). The milestone years go in the TIMES family only.
void DeleteCases(const services::Services& services, dao::Database& db, Selection& selection,
                 const core::FamilyConstants& family);
void DeleteAllCases(const services::Services& services, dao::Database& db, Selection& selection,
                    const core::FamilyConstants& family);

// The move buttons between each list and its selected list, on the home page. Each ends
// with the selection rebuilt (the cases' from the scenarios they run in `db`) and the move buttons
// set again.
void cmdAddScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection);
void cmdAddAllScen_Click(HomePage& home, Selection& selection);
void cmdRemoveScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection);  // BASE is never removed
void cmdRemoveAllScen_Click(HomePage& home, Selection& selection);  // BASE stays, with its picture
void cmdAddCase_Click(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection);
void cmdAddAllCase_Click(HomePage& home, dao::Database& db, Selection& selection);  // the imported cases only
void cmdRemoveCase_Click(HomePage& home, dao::Database& db, Selection& selection);
void cmdRemoveAllCase_Click(HomePage& home, dao::Database& db, Selection& selection);
// After any change of the selected-cases list's rows: the selection rebuilt from it and the case
// move buttons set again.
void SelectedCasesChanged(HomePage& home, dao::Database& db, Selection& selection);
// "Sync. Scen." and View, "Synchronise Selected Scenarios with Selected Cases": the selected
// scenarios become BASE and the scenarios the selected cases run (never _DELETED); the editable
// scenario keeps its mark when it is among them.
void cmdHomeSyncScen_Click(ui::Prompt& prompt, HomePage& home, Selection& selection);
// The case ">": copies the first highlighted case, whatever its status, when `cases` has a current row.
void AddSelectedCaseToSelectedCases(ListView& cases, ListView& selectedCases,
                                    const ListUtils::OptionalWarning& duplicate);

// Fills the four lists of the home page for the newly opened database: BASE is the current,
// highlighted scenario as if clicked; no case is current.
void FillScenarioAndCaseLists(ui::Prompt& prompt, HomePage& home, dao::Database& db, Selection& selection);
// Stores the Selected flags of scenarios, then of cases, from the selected lists; a failure of the
// one does not keep the other from being stored.
void SaveSelectedScenariosAndCases(ui::Prompt& prompt, HomePage& home, dao::Database& db);

}  // namespace scenarios
