/*
 * Runs the check held by the subject's dialogs and, for a refresh, reads its outcome once the
 * modal dialog has closed; a subject without dialogs raises logic_error before anything is shown.
 */
#include "library/home_commands.h"

#include <stdexcept>

#include "library/library_dialogs.h"

namespace library {

namespace {

// The check the subject's dialogs own.
LibraryCheck& CheckOf(const CheckSubject& subject) {
  if (!subject.dialogs) throw std::logic_error("No LibraryDialogs is provided");
  return subject.dialogs->Check();
}

}  // namespace

void CheckLibraryNormally(const CheckSubject& subject) { CheckOf(subject).CheckNormally(subject); }

bool RefreshLibraryLink(const CheckSubject& subject, bool inDataMode) {
  LibraryCheck& check = CheckOf(subject);
  check.UpdateOnly(subject, inDataMode);
  return check.UpdateSuccessful();
}

}  // namespace library
