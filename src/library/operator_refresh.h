#pragma once
// The operator parameters applied to the child technologies: for one kind of operator ("+", "×"
// or "O") and one kind of data, every BASE operator row of a child's region mapped to a parameter
// of a listed library technology that the mapping's items filter selects in _LIBRARY (tblRulesTemp)
// recomputes the existing child rows tagged "L" (or already tagged with that operator, for "+" and
// "×") from the parent's value and the operator's, and tags them with the operator. Rows where
// operators collide are left, written to the refresh log and counted in a closing message. Any
// failure reaches the caller; the rows are written in the caller's transaction.

#include <string>
#include <vector>

#include "platform/dao/recordset.h"

namespace database {
struct OpenModel;
}

namespace library {

class LibraryCheck;

inline constexpr const char* kOperatorAdd = "+";
inline constexpr const char* kOperatorMultiply = "×";
inline constexpr const char* kOperatorOverride = "O";

// "Updating Child TS <component's description in the model> Parameters for <op> Operators" (TID for
// time-independent rows).
std::string OperatorPassCaption(const database::OpenModel& model, const std::string& component, bool timeIndependent,
                                const std::string& op);

// `libraryItems`: the library technologies that have children; more than 2000 are refused with a
// warning. `rulesTemp`: tblRulesTemp open on "PrimaryKey".
void UpdateChildItemParametersLinkedToLibraryForOperator(LibraryCheck& check, const std::string& component,
                                                         bool timeIndependent, const std::string& op,
                                                         const std::vector<std::string>& libraryItems,
                                                         dao::Recordset& rulesTemp);

}  // namespace library
