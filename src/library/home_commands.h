#pragma once
// The File menu's library commands: the library check dialog in its check and refresh set-ups.
// The operator-parameter commands are in operator_parameter_file.h.

namespace library {

// The library check dialog, checks only.
void CheckLibraryNormally();
// The library check dialog as a refresh; true when the child data were refreshed.
bool RefreshLibraryLink();

}  // namespace library
