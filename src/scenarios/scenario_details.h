#pragma once
// What the scenario details dialog (frmScenarioDetails) shows of one case: its scenarios in run
// order with their descriptions and modify dates, and the widths of its columns.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace scenarios {

struct ScenarioDetailsRow {
  std::string name;
  std::string description;
  std::string modified;  // "yyyy/mm/dd hh:nn"
  int icon = 0;          // 15 for "BASE" exactly, else 16
  bool operator==(const ScenarioDetailsRow&) const = default;
};

std::string ScenarioDetailsCaption(const std::string& caseName);
// The case's scenarios by ScenarioOrder; none for a case without scenarios or no case of that name.
std::vector<ScenarioDetailsRow> ScenarioDetailsRows(dao::Database& db, const std::string& caseName);

// Column widths in twips: "Name" and "Modified" as designed; "Description" takes the rest of the
// list's width, less room for the scroll bar and the border.
inline constexpr int kDetailsNameTwips = 1625;
inline constexpr int kDetailsModifiedTwips = 1500;
int DetailsDescriptionTwips(int listTwips, int nameTwips, int modifiedTwips);

}  // namespace scenarios
