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

// The data and trade sections: where each field of a data line stands, per section and layout.
enum class DataSection { TSData, TIDData, TSTrade, TIDTrade };

struct DataLineFormat {
  // Fields of a line without its library operator and its comment; a data line has BaseCount or
  // BaseCount + 1 fields (one more each with a library operator). In the new layout the larger
  // count carries a comment; in the old layout its last field is not read.
  int BaseCount = 0;
  int LibraryOperator = 0;  // 0: none
  int Parameter = 0;
  int Region = 0;  // trade sections; 0 in the data sections
  int Region2 = 0;
  int Item1 = 0;  // Item1 .. Item6 follow one another
  int IEOptCode = 0;  // time-series lines with option codes; 0 otherwise
  int FirstValue = 0;
  int ValueCount = 0;
  int Comment = 0;  // new layout; 0 in the old layout

  bool IsTrade() const { return Region != 0; }
  int ItemField(int position) const { return Item1 + position - 1; }
  // Whether a line of `fieldCount` fields has the count of a data line.
  bool FitsFieldCount(int fieldCount) const;
  // Whether a data line of `fieldCount` fields carries its comment field.
  bool HasComment(int fieldCount) const;
};

// `periods` is the number of years the file's "Time Periods:" line lists.
DataLineFormat DataLineFormatFor(DataSection section, int format, bool libraryOperator, bool ieOptCodes, int periods);

// New-layout comments and descriptions (of the scenario, regions and items): every line break
// (CR LF, a lone LF or a lone CR) written "{/n}", then every TAB "{/t}".
std::string EscapeComment(std::string_view text);
// Every CR LF and every lone CR as a lone LF.
std::string LineBreaksAsLF(std::string_view text);

// The old layout has no escapes: a blank stands for each TAB and line break of a description.
std::string OldLayoutDescription(std::string_view text);
// "{/n}" read as CR LF, then "{/t}" as TAB.
std::string UnescapeComment(std::string_view text);

}  // namespace exchange
