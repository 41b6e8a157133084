#pragma once
// The home page's scenario and case commands and lists. Not built yet: each does nothing.

namespace scenarios {

// The scenario buttons "New...", "Copy ...", "Delete", "Edit..." and the Edit menu entries.
void cmdHomeCreateScen_Click();
void cmdHomeCopyScen_Click();
void cmdHomeDeleteScen_Click();
void cmdHomeEditScen_Click();
// The case commands of the case buttons and of the Edit menu.
void NewCase();
void CopyCase();
void DeleteCases();
void DeleteAllCases();
void EditCase();
// The move buttons between the lists and their selected lists.
void cmdAddScen_Click();
void cmdAddAllScen_Click();
void cmdRemoveScen_Click();
void cmdRemoveAllScen_Click();
void cmdAddCase_Click();
void cmdAddAllCase_Click();
void cmdRemoveCase_Click();
void cmdRemoveAllCase_Click();
// "Sync. Scen." and View, "Synchronise Selected Scenarios with Selected Cases".
void cmdHomeSyncScen_Click();
// The buttons that move cases between the case list and the selected cases, from the lists.
void EnableCaseMoveButtons();
// Fills the four lists of the home page for the newly opened database.
void FillScenarioAndCaseLists();
// Stores the Selected flags of scenarios and cases from the selected lists.
void SaveSelectedScenariosAndCases();

}  // namespace scenarios

namespace ListUtils {

// Deletes the rows of the scenario _DELETED that on-line results do not need.
void EmptyDeletedScenario();

}  // namespace ListUtils
