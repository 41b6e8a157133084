#pragma once
// What OK in the process dialog writes once its checks have passed, without a window: the process
// item (its tblITEMS row, units, set membership and comment, or their changes and a rename), then
// its topology (TOP-IN and TOP-OUT rows), its PRC_ACTUNT row and the "-G" group of a PCG of several
// commodities with its COM_GMAP rows; a copy first copies the origin's data, and an edit or copy
// brings the process's parameter rows in line with the new topology and PCG. All of it is one
// savepoint of the current transaction: a failure is shown and rolls everything back.

#include <cstdint>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "itemdialogs/item_declaration.h"
#include "itemdialogs/process/topology_snapshot.h"
#include "itemdialogs/process_units.h"
#include "items/process_group_copy.h"
#include "platform/dao/database.h"

namespace processes {

// What the dialog hands the writer: the process item's declaration (its component is the
// writer's) and what the process adds.
struct ProcessWriteRequest : ItemDeclaration {
  std::string oldScenario;     // the scenario it was listed in (the origin's in Copy)
  std::string oldDescription;  // m_sDescription
  bool copyDeclarationOnly = false;
  bool retainParamInstances = false;
  TopologySnapshot initial;
  TopologySnapshot current;
};

// What a write changed beyond the process itself.
struct ProcessWritten {
  bool commodityGroupsChanged = false;  // the commodity groups' tab lists them out of date
};

// SaveProcessItem and then UpdateDatabaseForTIMESChanges in one savepoint. What was written (Move
// writes the declaration alone); nothing after the failing procedure's message, nothing written.
// `units` is the dialog's units model, whose choice the item rows take.
std::optional<ProcessWritten> WriteProcess(ui::Prompt& prompt, const database::OpenModel& model,
                                           ProcessWriteRequest request, const ProcessUnits& units);

}  // namespace processes
