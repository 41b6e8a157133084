#include "library/home_commands.h"

namespace library {

void CheckLibraryNormally() {}
bool RefreshLibraryLink() { return false; }

}  // namespace library

namespace modOperatorParameter {

void ExportOperatorParameters(const std::string& path) {}
void ImportOperatorParameters(const std::string& path, const std::string& logPath) {}
void PrintOperatorParameterDetails() {}

}  // namespace modOperatorParameter

namespace modLibraryUtils {

void UpdateTablesForLibraryRegionFacilities() {}

}  // namespace modLibraryUtils
