#pragma once
// The parameter rows of a process in one region and scenario after its topology or its primary
// commodity group (PCG) has changed, in the time-series (tblTDATA) or the time-independent table
// (tblTIDDATA): rows naming commodities the process no longer has are deleted, rows naming the old
// PCG in a commodity-group position take the new one. Values are bound; commodity names compare
// as the database compares them, letter case ignored. Failures raise, with the warning text the
// caller shows.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace processes {

// A failure whose message is the whole text to show.
struct WriteFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the process's rows are: the table, the region, the process and the scenario.
struct ProcessRows {
  std::string table;  // "tblTDATA" or "tblTIDDATA"
  std::string region;
  std::string process;
  std::string scenario;
};

// The PCG named in a group position takes the new name: position 3 of parameters whose position 3
// alone is a group, position 4 of those whose position 4 is one. A row whose new key exists stays
// as it is. Nothing when the two names are equal.
void ReplacePCGInParamInstances(dao::Database& db, const ProcessRows& rows, const std::string& oldPCG,
                                const std::string& newPCG);

// The rows of the parameters that name the group in position 3.
void DeleteParamInstancesWithTruePCG(dao::Database& db, const ProcessRows& rows, const std::string& group,
                                     const std::vector<std::string>& parameters);

// The rows of the process that still name `pcg` in a group position (3 or 4).
long long CountRowsNamingPCG(dao::Database& db, const ProcessRows& rows, const std::string& pcg);

// Deletes the rows naming a commodity that is neither an input nor an output: a commodity in
// position 2, and a single commodity in group position 3 or 4. The rows of position 4 are listed
// in one message before they go. Nothing when the process has no input and no output.
void DeleteParamInstancesNotMatchingProcessTopology1(ui::Prompt& prompt, dao::Database& db, const ProcessRows& rows,
                                                     const std::vector<std::string>& inputs,
                                                     const std::vector<std::string>& outputs);

}  // namespace processes
