#include "library/home_commands.h"

#include "library/library_check.h"

namespace library {

void CheckLibraryNormally() { CheckDialog().CheckNormally(); }

bool RefreshLibraryLink() {
  LibraryCheck& check = CheckDialog();
  check.UpdateOnly();
  return check.UpdateSuccessful();
}

}  // namespace library

namespace modOperatorParameter {

void ExportOperatorParameters(const std::string& path) {}
void ImportOperatorParameters(const std::string& path, const std::string& logPath) {}
void PrintOperatorParameterDetails() {}

}  // namespace modOperatorParameter
