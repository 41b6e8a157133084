#pragma once
// The children's parameter rows rewritten from their parents: for one component, every BASE row
// of _LIBRARY (second region "-") of a parameter of any of the component's clusters
// (library/child_components.h), given to each child (library/child_items.h) in every scenario in
// which the child is declared. An existing child row is rewritten and tagged "L" (a "U" row only when
// the check overwrites them), a missing one added "L", and one whose region-bound items do not
// exist in the child's region deleted whatever its tag. Any failure reaches the caller; the rows
// are written in the caller's transaction.

#include <string>
#include <vector>

namespace library {

class LibraryCheck;

// Returns the component's library items that have children (by name, ascending); nothing is
// changed when there are none.
std::vector<std::string> UpdateChildItemParametersLinkedToLibrary(LibraryCheck& check, const std::string& component,
                                                                  bool timeIndependent);

}  // namespace library
