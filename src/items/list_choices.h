#pragma once
// The single-choice pickers' entries: frmIO shows only the non-empty texts it is given, frmChoose
// every text; frmChoose hands back the name that stands in front of an entry's description.

#include <string>
#include <string_view>
#include <vector>

namespace items {

// The entries of the list in the given order; with `keepEmptyTexts` false the empty texts are left
// out, so that the later entries move up.
std::vector<std::string> ChoiceEntries(const std::vector<std::string>& texts, bool keepEmptyTexts);

// The text in front of the entry's first blank ("ELC  Electricity" gives "ELC"); an entry without
// a blank is a name by itself and comes back whole.
std::string ChoiceItemName(std::string_view entry);

}  // namespace items
