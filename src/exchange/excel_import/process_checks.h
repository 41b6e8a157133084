#pragma once
// The item checks and process rows of the second-new-format data sheets: whether a name is an
// item of the expected component in a region, the topology rows of a process and a commodity, a
// process's primary commodity group (PCG) with its PRC_ACTUNT row, commodity types from set
// memberships, and which commodity of a process a parameter refers to.
//
// Nothing here logs or counts: a routine hands back a message, which the caller logs and counts.
// Rows go through the run's table recordsets of tblITEMS, tblSETS and tblTIDDATA; a row whose key
// is already stored is left as it is.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/import_run.h"

namespace modDatabase {

// True when the item is declared in the region with the component; else False and the message
// ("... is not a valid Item Name ...", or with the component's plural when it has another).
bool ValidateItemInRegion(exchange::ImportRun& run, const std::string& region, const std::string& item,
                          const std::string& component, std::string& message);

// One row of `parameter` ("TOP-IN" or "TOP-OUT") for the process and commodity per region, in
// order; the message is empty when all went well. The first region with a bad process or
// commodity, or a failed write, ends the routine with its message. A trade process in the
// target scenario ends it at once, with nothing written and no message.
void AddTopologyRows(exchange::ImportRun& run, const std::vector<std::string>& regions, const std::string& parameter,
                     const std::string& process, const std::string& commodity, std::string& message);

// Per region, in order: the process's PCG and its PRC_ACTUNT row, the group "<process>-G" (with
// its membership and COM_GMAP rows) when the PCG has more than one commodity. `pcgFromColumn`:
// the commodities are those the process's rows mark for the PCG, all of one type; else they are
// its inputs (or outputs when `outputBased`), of which the first type present is taken. Of the
// commodities, only those the region holds as commodities count there. `pcg` is the PCG of the
// last region that got one, unchanged when none did. Every region is handled: the message holds
// the problem or warning of each region that had one, in order, joined by a blank; only a failed
// write ends the routine, after its region.
void CreateProcessPCG(exchange::ImportRun& run, bool pcgFromColumn, bool outputBased,
                      const std::vector<std::string>& regions, const std::string& process,
                      const std::vector<std::string>& commodities, std::string& pcg, std::string& message);

// The commodities of the first type present in the order DEM, NRG, MAT, ENV, FIN, and that type
// ("BAD", with no commodity, when none has a type); those without a type are listed in `untyped`.
std::vector<std::string> SelectPcgCommodities(exchange::ImportRun& run, const std::string& region,
                                              const std::string& scenario, const std::vector<std::string>& commodities,
                                              std::string& type, std::string& untyped);

// True when every commodity has the type of the first ("BAD" included); True for none.
bool HaveSameCommodityType(exchange::ImportRun& run, const std::string& region, const std::string& scenario,
                           const std::vector<std::string>& commodities);

// The commodity's type in the scenario; without a row there, the type of the memberships that
// FindItemGroupFlags finds. "BAD" for no commodity or no type.
std::string GetCommodityType(exchange::ImportRun& run, const std::string& scenario, const std::string& region,
                             const std::string& commodity);

// The first of NRG (4), DEM (2), ENV (8), MAT (16), FIN (32) whose bit is set; "BAD" for none.
std::string GetCommodityTypeFromGroupFlags(std::int32_t groupFlags);

// Technology parameter types: which commodity of a process row a parameter refers to.
enum TechParamType { kNoCommodity = 0, kInputOrOutput = 1, kInput = 2, kOutput = 3 };

// The type of the parameter's INOUT ("A", "I", "O"; anything else none). A parameter that is not
// defined is a logic error: a warning, and none.
int DetermineTypeOfTechnologyParam(const exchange::ImportRun& run, const std::string& parameter);

}  // namespace modDatabase
