#pragma once
// The texts of a component letter loaded from tblCOMPONENTS at open.

#include <string>
#include <string_view>

namespace basGlob {

// Replaces the texts by those of every row of tblCOMPONENTS (a Null text is kept as ""). Failures
// reach the caller.
void LoadComponentLookups();

// The text stored under the letter; "" when the letter is not there.
std::string GetComponentDescription(std::string_view component);
std::string GetComponentPlural(std::string_view component);
std::string GetComponentTruePlural(std::string_view component);

}  // namespace basGlob
