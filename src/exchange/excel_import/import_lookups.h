#pragma once
// The lookups that live for a whole import of several workbooks: the unit groups that the unit
// check finds units in, and the time slices declared in region "-", from which the other family
// builds its two time-slice lists. The dialog opens them before the first workbook and closes them
// after the last; each run uses them, and requeries them after its rollback so that they no longer
// show rows the rollback removed.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace modNewImportExcel {

class ImportLookups {
 public:
  // Opens both lookups on the database, replacing any still open, and builds the time-slice lists:
  // False when region "-" declares no time slice. A failure reaches the caller.
  bool OpenImportLookupRecordsets(dao::Database& db);
  // Closes both; harmless when closed.
  void CloseImportLookupRecordsets();
  void RequeryLookupRecordsets();
  bool IsOpen() const { return unitGroups_.has_value(); }

  // tblUNITGROUPS by UnitComponent, UnitID; nullptr when closed.
  dao::Recordset* ImportUnitGroupsLookup() { return unitGroups_ ? &*unitGroups_ : nullptr; }
  // One row per distinct region, item, description and GroupFlags of the time slices of region "-".
  dao::Recordset* ImportTimeSliceLookup() { return timeSlices_ ? &*timeSlices_ : nullptr; }

  // Builds the two lists anew from the time-slice lookup: False, both lists empty, when it has no
  // rows. A time slice with bit 2 goes to the first list, else with bit 4 to the second.
  bool LoadTimeSliceCollections();
  // Built when the lookups open, in both families; nothing while closed.
  const std::optional<std::vector<std::string>>& TimeSlicesWithFlag2() const { return flag2_; }
  const std::optional<std::vector<std::string>>& TimeSlicesWithFlag4() const { return flag4_; }

 private:
  std::optional<dao::Recordset> unitGroups_, timeSlices_;
  std::optional<std::vector<std::string>> flag2_, flag4_;
};

}  // namespace modNewImportExcel
