#pragma once
// The rules of the dialog that widens the open database's scenario and case names: which lengths
// it offers for the current one, the new length of OK, and the confirmation it asks for. A length
// never decreases.

#include <optional>
#include <string>

namespace newdb {

// The two options ("12 chars", "16 chars"), OK and the progress text for a current length.
struct NameLengthChoices {
  bool opt12Selected = false;
  bool opt12Enabled = true;
  bool opt16Selected = false;
  bool opt16Enabled = true;
  bool okEnabled = true;
  std::string progress;
};
NameLengthChoices NameLengthChoicesFor(int currentLength);

// The length of OK: the tag ("12", "16") of the selected option, or the current length when none
// is selected.
int NewNameLength(const std::optional<std::string>& selectedTag, int currentLength);

// The question before the widening from `from` to `to` characters.
std::string NameLengthConfirmation(int from, int to);
inline constexpr const char* kNameLengthConfirmationTitle = "Confirm Increase in MaxLen for Scenario and Case Names";

}  // namespace newdb
