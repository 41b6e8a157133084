/*
 * Supplies the data of the scenario details dialog: a caption, one row per scenario of a case with
 * its date already formatted as text, and the width left for the description column.
 */
#include "scenarios/scenario_details.h"

#include <algorithm>

#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "scenarios/list_rows.h"

namespace scenarios {

namespace {

// Room kept free at the right of the columns, in twips.
constexpr int kScrollBarTwips = 250;
constexpr int kBorderTwips = 60;

}  // namespace

std::string ScenarioDetailsCaption(const std::string& caseName) { return "Scenario Details for Case " + caseName; }

std::vector<ScenarioDetailsRow> ScenarioDetailsRows(dao::Database& db, const std::string& caseName) {
  dao::Reader rows = db.OpenReader(
      "SELECT tblScenarios.ScenarioName, Description, ModifyDate FROM tblScenarios INNER JOIN tblCasesScenarios "
      "ON tblScenarios.ScenarioName = tblCasesScenarios.ScenarioName WHERE CaseName = ? ORDER BY ScenarioOrder",
      {caseName});
  std::vector<ScenarioDetailsRow> details;
  while (rows.Next()) {
    const std::string name = rows.Get(0).TextOr();
    details.push_back({name, rows.Get(1).TextOr(), dao::FormatValue(rows.Get(2), "yyyy/mm/dd hh:nn"),
                       name == "BASE" ? icon::kBase : icon::kScenario});
  }
  return details;
}

// A list of 8000 twips with the designed widths leaves 8000 - 1625 - 1500 - 250 - 60 = 4565 for
// the description. At 3435 or less nothing is left, and the result is 0 instead of a negative
// width.
int DetailsDescriptionTwips(int listTwips, int nameTwips, int modifiedTwips) {
  return std::max(0, listTwips - nameTwips - modifiedTwips - kScrollBarTwips - kBorderTwips);
}

}  // namespace scenarios
