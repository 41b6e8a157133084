#include "library/home_commands.h"

namespace library {

void CheckLibraryNormally(const CheckSubject& subject) { CheckDialog().CheckNormally(subject); }

bool RefreshLibraryLink(const CheckSubject& subject, bool inDataMode) {
  LibraryCheck& check = CheckDialog();
  check.UpdateOnly(subject, inDataMode);
  return check.UpdateSuccessful();
}

}  // namespace library
