#pragma once
// The "<name>-G" commodity group that a process's primary commodity group (PCG) of several
// commodities makes: its name, component and description, which the process dialog writes. A
// process moved or copied to another name, region or scenario by the general item dialog takes
// that group along; without it the copy's PRC_ACTUNT would name a group that the destination
// lacks, or that a move deletes with the origin.

#include <string>

#include "platform/dao/database.h"

namespace processes {

// The component of the process commodity groups.
inline constexpr const char* kGroup = "D";

// The trimmed name followed by "-G".
std::string MakeGroupPCGName(const std::string& name);
// The "-G" group's description: "PCG for <process> (<description>)" cut at 100 characters.
std::string PCGGroupDescription(const std::string& group, const std::string& processDescription);

// Throws "<what> could not be written" unless it was: the item writers fail without a word.
void Require(bool written, const std::string& what);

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
