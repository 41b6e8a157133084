#pragma once
// The scenario file's layout as its readers and its export share it: the section keywords of
// both layouts, the lines of the SCENARIO section, the comment lines of the REGIONS and ITEMS
// sections, and the escapes of new-layout comments and descriptions.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_run.h"

namespace exchange {

// The section keywords of the layout, in the order of their indexes; SCENARIO and REGIONS are
// compulsory. The new layout also has "TS&TID DATA" and "TS&TID TRADE", which no reader takes.
SectionHeaderTable ScenarioFileSections(int format);

// The keyword of either layout without the old layout's stars: "*** TS DATA ***" gives "TS DATA".
std::string PlainSectionKeyword(std::string_view keyword);
// The old layout's form of a keyword of either layout: "TS DATA" gives "*** TS DATA ***".
std::string StarredSectionKeyword(std::string_view keyword);

// The first fields of the SCENARIO section's lines, in their order; the old layout ends with
// "Comment:" and its comment block, the new layout with "Time Periods:".
const std::vector<std::string>& ScenarioSectionKeywords(int format);
inline constexpr const char* kLibraryOperatorInfo = "LibraryOperatorInfo";

// A line of the REGIONS or ITEMS section that is passed over: it begins with "*" but not "***".
bool IsCommentLine(std::string_view line);

// New-layout comments and descriptions (of the scenario, regions and items): every CR LF written
// "{/n}", then every TAB "{/t}".
std::string EscapeComment(std::string_view text);
// "{/n}" read as CR LF, then "{/t}" as TAB.
std::string UnescapeComment(std::string_view text);

}  // namespace exchange
