#include "items/deletion_entry_points.h"

namespace items {

void DeleteTimeSliceItemsTIMES(DeletionTab&) {}
void DeleteTimeSliceItems(DeletionTab&) {}

}  // namespace items

namespace modOperatorParameter {

void DeleteOperatorParameter(const std::string&) {}

}  // namespace modOperatorParameter
