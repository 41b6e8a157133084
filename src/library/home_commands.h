#pragma once
// The library check, the library-region facilities and the operator parameters. Not built yet:
// each does nothing, and the refresh of the library link does not succeed.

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

namespace modLibraryUtils {

void UpdateTablesForLibraryRegionFacilities();

}  // namespace modLibraryUtils
