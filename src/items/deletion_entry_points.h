#pragma once
// What the Delete command hands on to the subsystems that own the items: the time slices' own
// deletion and the deletion of an operator parameter. Each does nothing until its subsystem
// provides it.

#include <string>

namespace items {

class DeletionTab;

// The selected time slices of a TIMES database (BASE edited) and of a MARKAL database.
void DeleteTimeSliceItemsTIMES(DeletionTab& tab);
void DeleteTimeSliceItems(DeletionTab& tab);

}  // namespace items

namespace modOperatorParameter {

// Deletes the operator parameter's rows in tblParamOperatorParams and tblParamData.
void DeleteOperatorParameter(const std::string& parameter);

}  // namespace modOperatorParameter
