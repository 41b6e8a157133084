/*
 * Decides what the name-widening dialog offers for the current length, which length its OK yields
 * and how its question reads. It works on plain values and changes no database.
 */
#include "newdb/name_length_choices.h"

#include "core/import_fields.h"

namespace newdb {

// Starts from both options enabled and none selected, which is what a length other than 8, 12 or
// 16 gets.
NameLengthChoices NameLengthChoicesFor(int currentLength) {
  NameLengthChoices choices;
  switch (currentLength) {
    case 8:
      choices.opt12Selected = true;
      break;
    case 12:
      // The current length is no increase, so only 16 remains and is preselected.
      choices.opt12Enabled = false;
      choices.opt16Selected = true;
      break;
    case 16:
      choices.opt12Enabled = choices.opt16Enabled = choices.okEnabled = false;
      choices.progress =
          "Current MaxLen for Scenario and Case Names is already 16, no further increase is possible.";
      break;
    default:
      break;
  }
  return choices;
}

// A tag that does not read as a whole number also falls back to the current length.
int NewNameLength(const std::optional<std::string>& selectedTag, int currentLength) {
  return selectedTag ? ListUtils::ReadWholeNumber(*selectedTag).value_or(currentLength) : currentLength;
}

std::string NameLengthConfirmation(int from, int to) {
  return "Please confirm that you wish to increase the Maximum Length for Scenario and Case Names in the current "
         "Database from " +
         std::to_string(from) + " to " + std::to_string(to) +
         ".\r\n\r\nNOTE: This increase is PERMANENT and cannot be undone. Also, the current Database will not be "
         "able to be used with older versions of ZORVEL.";
}

}  // namespace newdb
