#pragma once
// The report of the regions where a scenario holds set memberships (items) and data rows, offered
// by the popups of the scenario lists.

#include <string>
#include <string_view>

namespace dao {
class Database;
}
namespace ui {
class Prompt;
}

namespace modMultiRegion {

// The report's text, lines joined by CR LF. For BASE the items copied from the template region
// into every region do not count as item data.
std::string RegionsWithDataInScenarioText(dao::Database& db, std::string_view scenario);

// Shows that text as an information message titled "Regions with data in scenario <S>".
void ShowRegionsWithDataInScenario(ui::Prompt& prompt, dao::Database& db, std::string_view scenario);

}  // namespace modMultiRegion
