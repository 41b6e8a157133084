#pragma once
// The refresh of the children of the local regions from their parents in the library region, run
// by the check dialog's Update button in its refresh set-up.

namespace library {

class LibraryCheck;

// Sets the check's m_bUpdateSuccessful when every child was refreshed.
void UpdateLocalRegionsDataFromLibrary(LibraryCheck& check);

}  // namespace library
