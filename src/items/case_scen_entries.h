#pragma once
// The entries of the scenario and case picker (frmCaseScen), read from the caller's candidates,
// and the widths of its columns.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/recordset.h"

namespace items {

// Pictures of ilContactImages: the scenario BASE, and every other scenario or case.
inline constexpr int kBaseEntryIcon = 15;
inline constexpr int kOtherEntryIcon = 16;

inline constexpr const char* kNoCaseForDetailsMessage =
    "You must have a Case selected before you can display its Scenario details!";
inline constexpr const char* kNoCaseForDetailsTitle = "Must Select Case";

struct CaseScenEntry {
  std::string name;
  std::string description;  // "" when Null
  std::string date;         // "yyyy/mm/dd hh:nn", so that its text order is the date order
  int icon = kOtherEntryIcon;
};

// The entry of a name; only the name "BASE", written so, carries the BASE picture.
CaseScenEntry MakeCaseScenEntry(std::string name, std::string description, std::string date);

// One entry per row from the recordset's current row to its end: the name field, the field
// Description and the date field.
std::vector<CaseScenEntry> ReadCaseScenEntries(dao::Recordset& records, std::string_view nameField,
                                               std::string_view dateField);

// The entry to make current: the last one named exactly as the trimmed `nameToSelect`, else the
// first.
size_t CaseScenCurrentEntry(const std::vector<CaseScenEntry>& entries, std::string_view nameToSelect);

// In twips: Name 1.3 names of the scenario-name width wide, the date 1500, the Description the
// rest of the list less room for the scroll bar and the border.
struct CaseScenColumnWidths {
  double name = 0;
  double description = 0;
  double date = 0;
};
CaseScenColumnWidths CaseScenColumns(double listWidthTwips, int scenarioNameWidth);

}  // namespace items
