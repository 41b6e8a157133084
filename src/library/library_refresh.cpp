#include "library/library_refresh.h"

namespace library {

// Not built yet: nothing is refreshed, so the refresh does not succeed.
void UpdateLocalRegionsDataFromLibrary(LibraryCheck&) {}

}  // namespace library
