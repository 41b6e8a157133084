#include "timeslices/deletion_confirmations.h"

namespace modNewTimeSliceTIMES {

bool ConfirmAndDeleteTimeSliceItemsTIMES(dao::Database&, const TimeSliceSelection&) { return false; }
bool ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(dao::Database&, const TimeSliceSelection&) { return false; }

}  // namespace modNewTimeSliceTIMES

namespace modNewTimeSlice {

bool ConfirmAndDeleteTimeSliceItems(dao::Database&, const modNewTimeSliceTIMES::TimeSliceSelection&) { return false; }
bool MissingZYItemsToRestore(dao::Database&, const std::string&, std::string&) { return false; }

}  // namespace modNewTimeSlice
