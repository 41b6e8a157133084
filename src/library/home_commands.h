#pragma once
// The File menu's library commands: the library check dialog in its check and refresh set-ups, and
// the operator parameters (not built yet: each does nothing).

#include <string>

namespace library {

// The library check dialog, checks only.
void CheckLibraryNormally();
// The library check dialog as a refresh; true when the child data were refreshed.
bool RefreshLibraryLink();

}  // namespace library

namespace modOperatorParameter {

void ExportOperatorParameters(const std::string& path);
void ImportOperatorParameters(const std::string& path, const std::string& logPath);
void PrintOperatorParameterDetails();

}  // namespace modOperatorParameter
