#pragma once
// A process moved or copied to another name, region or scenario by the general item dialog takes
// its activity group along: the "<name>-G" group that the process dialog made for a primary
// commodity group of several commodities. Without it the copy's PRC_ACTUNT would name a group that
// the destination lacks, or that a move deletes with the origin.

#include <string>

#include "platform/dao/database.h"

namespace processes {

struct ProcessGroupCopy {
  std::string originScenario, originItem, originRegion;
  std::string scenario, item, region;  // the destination
};

// When the origin declares its "-G" group in the origin scenario: the destination's group
// "<item>-G" with its item row (description as the process dialog writes it), unit rows, set row
// in the destination scenario and COM_GMAP rows, each kept where it exists already; then the
// destination process's rows in that scenario name the new group where they named the origin's.
// Failures raise.
void CopyProcessGroup(dao::Database& db, const ProcessGroupCopy& copy);

}  // namespace processes
