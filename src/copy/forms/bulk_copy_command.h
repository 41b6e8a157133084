#pragma once
// The bulk copy of the selected items of a tab (CopyOrUpdateMode 0 to 6) as the item popup starts
// it: the refusal or the region copy dialog, the remembered destinations, the work under a
// progress window with Cancel, the log file, and after a commit the tab's list rebuilt and the
// warnings and information that follow.

#include <cstdint>

class CSelector;

namespace copyitems {

void CopyLibraryOrLocalItemsToRegions(CSelector& tab, std::int32_t nCopyOrUpdateMode, bool bUpdateOnly);

}  // namespace copyitems
