#include "scenarios/home_commands.h"

namespace scenarios {

void cmdHomeCreateScen_Click() {}
void cmdHomeCopyScen_Click() {}
void cmdHomeDeleteScen_Click() {}
void cmdHomeEditScen_Click() {}
void NewCase() {}
void CopyCase() {}
void DeleteCases() {}
void DeleteAllCases() {}
void EditCase() {}
void cmdAddScen_Click() {}
void cmdAddAllScen_Click() {}
void cmdRemoveScen_Click() {}
void cmdRemoveAllScen_Click() {}
void cmdAddCase_Click() {}
void cmdAddAllCase_Click() {}
void cmdRemoveCase_Click() {}
void cmdRemoveAllCase_Click() {}
void cmdHomeSyncScen_Click() {}
void EnableCaseMoveButtons() {}
void FillScenarioAndCaseLists() {}
void SaveSelectedScenariosAndCases() {}

}  // namespace scenarios

namespace ListUtils {

void EmptyDeletedScenario() {}

}  // namespace ListUtils
