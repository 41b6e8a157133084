/*
 * Answers an item dialog's questions about stored items with SELECT queries, and shapes some of
 * the answers into text. Names are bound as parameters in the order of the question marks, so the
 * SQL and its parameter list have to change together. GetComment alone catches a database failure
 * and turns it into a warning; the other queries let it reach the caller.
 */
#include "itemdialogs/item_lookups.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/filter_criterion.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace processes {

std::string GetComment(ui::Prompt& prompt, dao::Database& db, const std::string& form, const std::string& scenario,
                       const std::string& item, const std::string& region) {
  try {
    dao::Reader rows = db.OpenReader(
        "SELECT Comment FROM tblItemsComments WHERE ScenarioName = ? AND Item = ? AND Region = ?",
        {dao::Value(scenario), dao::Value(item), dao::Value(region)});
    // An empty result stands for a missing row, a Null, an empty comment or a failure, and the
    // caller can't tell these apart.
    return rows.Next() ? rows.Get(0).TextOr() : std::string();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt,
                      "Error in " + form + ".GetComment: " + std::to_string(info.number) + " " + info.description);
    return {};
  }
}

FlagsAndComment ReadFlagsAndComment(dao::Database& db, const std::string& scenario, const std::string& item,
                                    const std::string& region) {
  // The set row leads and the comment is optional: the LEFT JOIN still returns the flags of an
  // item without a comment, but a comment without a set row is not found.
  dao::Reader row = db.OpenReader(
      "SELECT tblItemsComments.Comment, tblSETS.GroupFlags FROM tblSETS LEFT JOIN tblItemsComments "
      "ON tblItemsComments.Item = tblSETS.Item AND tblItemsComments.ScenarioName = tblSETS.ScenarioName "
      "AND tblItemsComments.Region = tblSETS.Region "
      "WHERE tblSETS.ScenarioName = ? AND tblSETS.Item = ? AND tblSETS.Region = ?",
      {dao::Value(scenario), dao::Value(item), dao::Value(region)});
  if (!row.Next()) return {};
  // The query selects the comment first while the struct starts with the flags, hence column 1
  // before column 0.
  return {row.Get(1).ToInt32(), row.Get(0).TextOr()};
}

std::string CopiedCommentText(const std::string& componentDescription, const std::string& item,
                              const std::string& region, const std::string& scenario, const std::string& comment) {
  // Without this test an empty comment would become a heading with nothing under it. A copied
  // comment that is copied again gets a second heading above the first.
  if (comment.empty()) return "";
  return "(Copy of comment for " + componentDescription + " " + modUtilities::TrimBlanks(item) + " in region " +
         region + " in scenario " + modUtilities::TrimBlanks(scenario) + " follows)\r\n" + comment;
}

std::string OtherScenarios::Text() const {
  std::string text;
  // Two names A and B give "'A', 'B'", and no names give an empty text. Quotes inside a name are
  // not doubled, so the result is for display and not for SQL.
  for (const std::string& name : names) text += (text.empty() ? "'" : ", '") + name + "'";
  return text;
}

OtherScenarios GetOtherScenariosOfItem(dao::Database& db, const std::string& editScenario, const std::string& item,
                                       const std::optional<std::string>& region) {
  dao::Params params = {dao::Value(editScenario), dao::Value(item)};
  // The region is appended under the same condition that adds its question mark below; the two
  // must stay in step.
  if (region) params.push_back(dao::Value(*region));
  // Without a region an item can have set rows in several regions of one scenario, and DISTINCT
  // keeps that scenario from being listed more than once.
  dao::Reader rows = db.OpenReader(std::string("SELECT DISTINCT ScenarioName FROM tblSETS WHERE ScenarioName <> ? "
                                               "AND Item = ? ") +
                                       (region ? "AND Region = ? " : "") + "ORDER BY ScenarioName",
                                   params);
  OtherScenarios found;
  while (rows.Next()) {
    found.names.push_back(rows.Get(0).TextOr());
    if (found.names.back() == "BASE") found.inBase = true;
  }
  return found;
}

std::vector<OriginItem> OriginItemRows(dao::Database& db, const std::string& component, const std::string& scenario,
                                       const std::vector<std::string>& regions, std::int32_t groupFlags) {
  dao::Params params = {dao::Value(component), dao::Value(scenario)};
  // The regions join the parameters behind component and scenario, so the IN list has to stay
  // after those two question marks in the SQL.
  const std::string regionList = dao::BindInList(regions, params);
  // The inner join drops items without a set row in the scenario. The bit test is spliced in as
  // SQL text with no space added before ORDER BY, so it must bring its own.
  dao::Reader rows = db.OpenReader(
      "SELECT tblItems.Item, tblItems.Region, tblItems.Description FROM tblItems INNER JOIN tblSets "
      "ON tblItems.Item = tblSets.Item AND tblItems.Region = tblSets.Region WHERE tblItems.Component = ? "
      "AND tblItems.Item NOT IN ('TOTAL_DM','TOTAL_ENT','TOTAL_MVO','TOTAL_MWT','TOTAL_TECH') "
      "AND tblSets.ScenarioName = ? AND tblItems.Region IN (" +
          regionList + ") " + modUtilities::BuildGroupFlagsBitTest(groupFlags, true) +
          "ORDER BY tblItems.Item, tblItems.Region",
      params);
  std::vector<OriginItem> items;
  while (rows.Next()) items.push_back({rows.Get(0).TextOr(), rows.Get(1).TextOr(), rows.Get(2).TextOr()});
  return items;
}

}  // namespace processes
