#pragma once
// The refresh of the children of the local regions from their parents in the library region, run
// by the check dialog's Update button in its refresh set-up: row by row (time slices, commodities,
// commodity groups, processes, trade processes left out, user constraints) the children take their
// parents' descriptions, memberships and parameter rows, and after the processes the operator
// parameters are applied. The rows' work is one transaction: an error, a stop between rows or
// operator passes, or a killed program leaves the local regions as they were, and the log says
// so. Every timing goes to RefreshLinkSummary.log in the work folder.

#include <string>
#include <vector>

namespace library {

class LibraryCheck;

// The Update button in the refresh set-up: the log's header, the refresh, on success its message
// (after a repair and compaction of the database when that box is ticked), the log written, and
// the offer to examine it.
void RefreshFromUpdateButton(LibraryCheck& check);

// Sets the check's m_bUpdateSuccessful when every row ran through.
void UpdateLocalRegionsDataFromLibrary(LibraryCheck& check);

// One component's children: descriptions and memberships, then time-series and time-independent
// parameter rows. Returns the component's library items that have children.
std::vector<std::string> UpdateChildItemsParams(LibraryCheck& check, const std::string& component);

}  // namespace library
