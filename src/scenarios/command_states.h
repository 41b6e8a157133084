#pragma once
// The rules that enable the home page's commands, worked out from plain list rows: the case
// commands by the highlighted cases and a status text, the move buttons between each list and its
// selected list, the scenario commands for the scenario last clicked, and the data and run
// commands. Each gives the state of the buttons and menu entries it sets; the window applies it.

#include <string>
#include <string_view>

#include "scenarios/home_page.h"
#include "scenarios/list_rows.h"

namespace scenarios::enabling {

// The text that switches every case command off, whatever case is highlighted (unless several are).
inline constexpr const char* kDisableAll = "Disable All";

// New, Copy, Delete, Delete All, Edit, Import, View LST, View QC and View File (Case File), buttons
// and menu entries alike. With several highlighted cases the status is not read.
CommandStates EnableCaseButtonsByStatus(const CaseSelectionFlags& flags, std::string_view status);

// Imported cases: rows showing the picture of status 0.
int CountImportedCases(const ListSnapshot& cases);
bool CanAddAllCases(const ListSnapshot& cases, const ListSnapshot& selectedCases);
bool CanAddSelectedCase(const ListSnapshot& cases, const ListSnapshot& selectedCases, const CaseSelectionFlags& flags);
// ">", ">>", "<" and "<<" between lvCases and lvSelectedCases.
CommandStates EnableCaseMoveButtons(const ListSnapshot& cases, const ListSnapshot& selectedCases,
                                    const CaseSelectionFlags& flags, bool bEnable);

bool CanAddAllScenarios(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios);
bool CanAddSelectedScenario(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios);
// ">", ">>", "<" and "<<" between lvScenarios and lvSelectedScenarios; BASE is never removable.
CommandStates SelectScenControlEnable(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios,
                                      bool bEnable);

// New, Copy, Delete and Edit scenario for the clicked scenario: BASE (any letter case) is neither
// copied nor deleted, _DELETED not deleted.
CommandStates EnableScenarioCommandsForScenario(std::string_view scenarioName);

CommandStates SetBrowseDataCommands(bool button, bool menu);
CommandStates SetEditDataCommands(bool button, bool menu);
// Off the home page the Edit Data entry also needs an editable scenario among the selected ones.
CommandStates SetEditDataCommandsForEditableScenario(bool button, bool menu, bool homePage, bool editableMarkShown);
// Run Model and Batch Run, the run entries of the menus (`menu`) and the run-file options.
CommandStates SetRunCommands(bool button, bool menu, bool options);

}  // namespace scenarios::enabling
