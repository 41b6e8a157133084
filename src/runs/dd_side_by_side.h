#pragma once
// The files of a run that do not depend on each other (each scenario's region files), written at
// the same time, each thread reading the model through a read-only connection of its own. What
// the files tell is kept and told afterwards in the order of the files, as when they are written
// one at a time. A failure, or the user's stop, stops the others: a file not finished is never put
// in place (each is written whole), and the failed file's own message names it.

#include <functional>
#include <string>
#include <vector>

#include "runs/dd_single_file.h"

namespace runs {

struct DdFileJob {
  std::string path;
  // Writes the file through the scope it is handed (its prompt, its connection, its progress);
  // false after its warning, or when asked to stop.
  std::function<bool(const DdWriteScope&)> write;
};

// How many files are written at the same time: `jobs` when positive, else as many as the cores this
// process may run on; never more than the files.
int SideBySideCount(int jobs, size_t files);

// Writes the files, `count` at the same time; false when one failed or the user asked to stop.
// With one at a time, or where another connection would not read what `scope.db` reads (a
// transaction open, a library attached), they are written in order through `scope` itself.
bool WriteFilesSideBySide(const DdWriteScope& scope, const std::vector<DdFileJob>& jobs, int count);

}  // namespace runs
