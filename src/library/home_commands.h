#pragma once
// The File menu's library commands: the library check dialog in its check and refresh set-ups.
// The operator-parameter commands are in operator_parameter_file.h.

#include "library/library_check.h"

namespace library {

// The library check dialog, checks only.
void CheckLibraryNormally(const CheckSubject& subject);
// The library check dialog as a refresh; true when the child data were refreshed. `inDataMode`:
// the data page shows one of its data modes.
bool RefreshLibraryLink(const CheckSubject& subject, bool inDataMode);

}  // namespace library
