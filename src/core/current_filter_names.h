#pragma once
// The named items filters current on the parameter tab (in the data modes and in results mode) and
// in the operator-parameter dialog: program-wide texts that the items filter list reads to refuse
// deletions and renames after an edit. The technology tab's is the selection's
// CurrentNamedFilterName.

#include <string>

namespace core {

struct CurrentFilterNames {
  std::string CurrentParameterDataFilterName;     // empty until a parameter tab lists by named filter
  std::string CurrentParameterResultsFilterName;
  std::string CurrentOperatorParameterFilterName;  // set by "Operator parameters" before it opens the list
};

// The program's one record.
CurrentFilterNames& CurrentFilters();

}  // namespace core
