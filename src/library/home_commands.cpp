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
