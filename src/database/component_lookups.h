#pragma once
// The texts of a component letter loaded from tblCOMPONENTS at open.

#include <string>
#include <string_view>

namespace database {
struct OpenModel;
}

namespace basGlob {

// Replaces the model's texts by those of every row of its tblCOMPONENTS (a Null text is kept as "").
// Failures reach the caller.
void LoadComponentLookups(database::OpenModel& model);

// The text the model stores under the letter; "" when the letter is not there.
std::string GetComponentDescription(const database::OpenModel& model, std::string_view component);
std::string GetComponentPlural(const database::OpenModel& model, std::string_view component);
std::string GetComponentTruePlural(const database::OpenModel& model, std::string_view component);

}  // namespace basGlob
