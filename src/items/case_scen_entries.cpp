/*
 * Turns the rows of a recordset into picker entries, finds the entry to make current and shares
 * out the list's width among the columns. Reading leaves the caller's recordset at its end.
 */
#include "items/case_scen_entries.h"

#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "platform/dao/value_format.h"

namespace items {

CaseScenEntry MakeCaseScenEntry(std::string name, std::string description, std::string date) {
  // Must be worked out before the return, which moves `name` away.
  const int icon = name == "BASE" ? kBaseEntryIcon : kOtherEntryIcon;
  return {std::move(name), std::move(description), std::move(date), icon};
}

std::vector<CaseScenEntry> ReadCaseScenEntries(dao::Recordset& records, std::string_view nameField,
                                               std::string_view dateField) {
  std::vector<CaseScenEntry> entries;
  for (; !records.Eof(); records.MoveNext())
    entries.push_back(MakeCaseScenEntry(records.Get(nameField).TextOr(), records.Get("Description").TextOr(),
                                        dao::FormatValue(records.Get(dateField), "yyyy/mm/dd hh:nn")));
  return entries;
}

size_t CaseScenCurrentEntry(const std::vector<CaseScenEntry>& entries, std::string_view nameToSelect) {
  // A blank name matches nothing, not even an entry without a name, so index 0 results, as it also
  // does for an empty list.
  const std::string wanted = modUtilities::TrimBlanks(nameToSelect);
  size_t current = 0;
  for (size_t i = 0; i < entries.size(); ++i)
    if (!wanted.empty() && entries[i].name == wanted) current = i;
  return current;
}

CaseScenColumnWidths CaseScenColumns(double listWidthTwips, int scenarioNameWidth) {
  CaseScenColumnWidths widths;
  widths.name = 1.3 * modUtilities::CharsToTwips(scenarioNameWidth);
  widths.date = 1500;
  // With a name column of 2600 twips, a list of 8000 leaves 8000 - 2600 - 1500 - 250 - 60 = 3590.
  widths.description = listWidthTwips - widths.name - widths.date - 250 - 60;
  return widths;
}

}  // namespace items
