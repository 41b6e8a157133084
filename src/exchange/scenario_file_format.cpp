/*
 * Holds the layout rules that reading and writing a scenario file must agree on. The layout number
 * picks the section keywords and the order of the SCENARIO lines; DataLineFormatFor turns section,
 * layout and options into field positions, and DataLineFormat's methods then judge a line by its
 * field count. The text functions deal with line breaks and TABs, which would otherwise break up a
 * record.
 */
#include "exchange/scenario_file_format.h"

#include "core/text_helpers.h"

namespace exchange {

SectionHeaderTable ScenarioFileSections(int format) {
  SectionHeaderTable table;
  if (format == kOldLayout)
    table.Keywords = {"*** SCENARIO ***", "*** REGIONS ***",  "*** ITEMS ***",    "*** TS DATA ***",
                      "*** TID DATA ***", "*** TS TRADE ***", "*** TID TRADE ***"};
  else
    table.Keywords = {"SCENARIO", "REGIONS",      "ITEMS",    "TS&TID DATA", "TS DATA",
                      "TID DATA", "TS&TID TRADE", "TS TRADE", "TID TRADE"};
  table.Compulsory.assign(table.Keywords.size(), false);
  table.Compulsory[0] = table.Compulsory[1] = true;
  return table;
}

std::string PlainSectionKeyword(std::string_view keyword) {
  // The size test keeps "*** ***" out, whose two ends share one blank: its 7 characters less 8
  // would wrap around. "*** TS DATA ***" has 15, so 7 are kept from position 4.
  if (keyword.size() > 8 && keyword.starts_with("*** ") && keyword.ends_with(" ***"))
    keyword = keyword.substr(4, keyword.size() - 8);
  return std::string(keyword);
}

std::string StarredSectionKeyword(std::string_view keyword) {
  return "*** " + PlainSectionKeyword(keyword) + " ***";
}

const std::vector<std::string>& ScenarioSectionKeywords(int format) {
  static const std::vector<std::string> kNew = {"Creation Date:", "Created By:", "ZORVEL Version:", "Scenario:",
                                                "Time Periods:"};
  static const std::vector<std::string> kOld = [] {
    std::vector<std::string> keywords = kNew;
    keywords.push_back("Comment:");
    return keywords;
  }();
  return format == kOldLayout ? kOld : kNew;
}

bool IsCommentLine(std::string_view line) { return line.starts_with("*") && !line.starts_with("***"); }

// Hands out field numbers from left to right. New-layout TS DATA with library operator, option
// codes and 5 periods: operator 2, parameter 3, items 4 to 9, code 10, values 11 to 15, comment
// 16. BaseCount is 16 - 1 - 1 = 14, so FitsFieldCount accepts 15 or 16 fields, and 16 means a
// comment.
DataLineFormat DataLineFormatFor(DataSection section, int format, bool libraryOperator, bool ieOptCodes,
                                 int periods) {
  const bool trade = section == DataSection::TSTrade || section == DataSection::TIDTrade;
  const bool timeSeries = section == DataSection::TSData || section == DataSection::TSTrade;
  const bool newLayout = format != kOldLayout;
  DataLineFormat line;
  int field = newLayout && !trade ? 2 : 1;  // the new layout's data lines begin with an empty field
  if (libraryOperator) line.LibraryOperator = field++;
  if (trade && newLayout) {
    line.Region = field++;
    line.Region2 = field++;
    line.Parameter = field++;
  } else {
    line.Parameter = field++;
    if (trade) {
      line.Region = field++;
      line.Region2 = field++;
    }
  }
  line.Item1 = field;
  field += 6;
  if (timeSeries && ieOptCodes) line.IEOptCode = field++;
  line.FirstValue = field;
  line.ValueCount = timeSeries ? periods : 1;
  field += line.ValueCount;
  if (newLayout) line.Comment = field;
  line.BaseCount = field - 1 - (libraryOperator ? 1 : 0);
  return line;
}

bool DataLineFormat::FitsFieldCount(int fieldCount) const {
  const int n = BaseCount + (LibraryOperator ? 1 : 0);
  return fieldCount == n || fieldCount == n + 1;
}

bool DataLineFormat::HasComment(int fieldCount) const {
  return Comment != 0 && fieldCount == Comment;
}

std::string EscapeComment(std::string_view text) {
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(LineBreaksAsLF(text), "\n", "{/n}"), "\t", "{/t}");
}

std::string LineBreaksAsLF(std::string_view text) {
  // CR LF goes first; replacing lone CRs before it would make two line breaks of each pair.
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
}

std::string OldLayoutDescription(std::string_view text) {
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(LineBreaksAsLF(text), "\n", " "), "\t", " ");
}

std::string UnescapeComment(std::string_view text) {
  return modUtilities::ReplaceAll(modUtilities::ReplaceAll(text, "{/n}", "\r\n"), "{/t}", "\t");
}

}  // namespace exchange
