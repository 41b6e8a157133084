#pragma once
// The home page's scenario and case commands and lists. The scenario commands and the case
// deletions are not built yet: each does nothing.

#include <string>

#include "scenarios/list_view.h"

namespace scenarios {

// The scenario buttons "New...", "Copy ...", "Delete", "Edit..." and the Edit menu entries.
void cmdHomeCreateScen_Click();
void cmdHomeCopyScen_Click();
void cmdHomeDeleteScen_Click();
void cmdHomeEditScen_Click();
// The case deletions of the case buttons and of the Edit menu (New, Copy and Edit are in
// case_commands.h).
void DeleteCases();
void DeleteAllCases();

// The move buttons between each list and its selected list, on the installed home page. Each ends
// with the selection rebuilt and the move buttons set again.
void cmdAddScen_Click();
void cmdAddAllScen_Click();
void cmdRemoveScen_Click();  // BASE is never removed
void cmdRemoveAllScen_Click();  // BASE stays, with its picture
void cmdAddCase_Click();
void cmdAddAllCase_Click();  // the imported cases only
void cmdRemoveCase_Click();
void cmdRemoveAllCase_Click();
// "Sync. Scen." and View, "Synchronise Selected Scenarios with Selected Cases": the selected
// scenarios become BASE and the scenarios the selected cases run (never _DELETED); the editable
// scenario keeps its mark when it is among them.
void cmdHomeSyncScen_Click();
// The case ">": copies the first highlighted case, whatever its status, when `cases` has a current row.
void AddSelectedCaseToSelectedCases(ListView& cases, ListView& selectedCases, const std::string& duplicateMessage);

// Fills the four lists of the home page for the newly opened database: BASE is the current,
// highlighted scenario as if clicked; no case is current.
void FillScenarioAndCaseLists();
// Stores the Selected flags of scenarios, then of cases, from the selected lists; a failure of the
// one does not keep the other from being stored.
void SaveSelectedScenariosAndCases();

}  // namespace scenarios
