#pragma once
// The library commands of the main window's File menu, registered by the names of their entries:
// the library check and refresh (whose entries also run the time-slice checks), the export and
// import of the operator parameters and the library region facilities.

#include <functional>

#include "services/command_table.h"

namespace library {

// `table` runs the time-slice commands of the check entries 2 to 4; `dataMode` gives the data page's
// mode when a command runs (0 none, 1 Edit Data, 2 Browse Data, 3 Results).
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const std::function<int()>& dataMode);

// File, the check entries: 0 checks the library, 1 refreshes the child items of the local regions
// from the library region (the data page then reads its selection again, and the user is told); 2
// to 4 run the time-slice commands mnuCheckIntegrityOfTimeSlices, mnuGenerateGlobalTimeSlices and
// mnuEditGlobalTSOrder from `table`.
void mnuFileCheckRefreshTimeSliceOrLibDB_Click(const services::CommandContext& window,
                                               const services::CommandTable& table, int dataMode, int index);
// File, Export, "Operator Parameters": "OperatorParams.opp" in the work folder.
void mnuFileExportOperatorParameters_Click(const services::CommandContext& window);
// File, Import, "Operator Parameters": from "OperatorParams.opp" of the work folder, logged to
// "ImportOperatorParameters.log"; a missing file is told. The data page reads its parameter tabs
// again.
void mnuFileImportOperatorParameters_Click(const services::CommandContext& window);
// File, "Add Library Region Facilities": the tables of a library region database, then the menus
// follow.
void mnuFileAddLibraryRegionFacilities_Click(const services::CommandContext& window);

}  // namespace library
