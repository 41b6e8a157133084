/*
 * Reads a case's attributes and scenario order, and writes or deletes its child rows. The writing
 * functions open no transaction of their own: they warn, return False and leave the undoing to the
 * caller, as the case dialog does. Scenario positions come from the row's place in the list, both
 * when rows are stored and when an order is built for comparison, so the two agree.
 */
#include "cases/case_rows.h"

#include <exception>
#include <string_view>
#include <tuple>

#include "core/error_text.h"
#include "core/value_helpers.h"
#include "database/universal_settings.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modCaseAndRunModelUtils {

namespace {

// `procedure` is the public function's name, so a shared helper still reports under the name its
// caller used.
void WarnOfFailure(ui::Prompt& prompt, std::string_view procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, core::UnexpectedErrorText("modCaseAndRunModelUtils::" + std::string(procedure), info.number,
                                                      info.description + ".", core::ContactNote::OwnLine));
}

// Shared by the three deletions below. The case names are bound as parameters, while the table
// name is joined into the text because SQL cannot bind one; it must therefore come from code, as
// the fixed names below do. Having no rows to delete still counts as success.
bool DeleteCaseRows(ui::Prompt& prompt, dao::Database& db, std::string_view procedure, std::string_view table,
                    const std::vector<std::string>& caseNames) {
  try {
    dao::Params params;
    db.Execute("DELETE FROM " + std::string(table) + " WHERE CaseName IN (" + dao::BindInList(caseNames, params) + ")",
               params);
    return true;
  } catch (const std::exception& error) {
    WarnOfFailure(prompt, procedure, error);
    return false;
  }
}

// Joins name and position into one comparable text: BASE in first place gives "BASE!1".
std::string ScenarioOrderEntry(const std::string& scenario, long long order) {
  return scenario + "!" + std::to_string(order);
}

}  // namespace

bool DeleteCaseMileStoneYears(ui::Prompt& prompt, dao::Database& db, const std::string& caseName) {
  return DeleteCaseRows(prompt, db, "DeleteCaseMileStoneYears", "tblCasesMilestoneYears", {caseName});
}

bool DeleteCaseScenarios(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& caseNames) {
  return DeleteCaseRows(prompt, db, "DeleteCaseScenarios", "tblCasesScenarios", caseNames);
}

bool DeleteCaseRegions(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& caseNames) {
  return DeleteCaseRows(prompt, db, "DeleteCaseRegions", "tblCasesRegions", caseNames);
}

// Gives every named case the same scenarios in the same order. A failure partway leaves the rows
// already inserted in place unless the caller rolls back.
bool AddNewCaseScenarios(ui::Prompt& prompt, dao::Database& db, const CaseScenarioList& list,
                         const std::vector<std::string>& caseNames) {
  try {
    dao::Statement insert =
        db.Prepare("INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES (?, ?, ?)");
    for (const std::string& caseName : caseNames)
      for (size_t row = 0; row < list.Rows().size(); ++row) {
        // Rows count from 0 but ScenarioOrder from 1, so the first row is stored as 1.
        const int order = static_cast<int>(row + 1);
        insert.BindAll({dao::Value(caseName), dao::Value(list.Rows()[row].name), dao::Value(order)});
        insert.Run();
      }
    return true;
  } catch (const std::exception& error) {
    WarnOfFailure(prompt, "AddNewCaseScenarios", error);
    return false;
  }
}

// One table of pointers into `attributes` drives both ways of filling it, so a new text attribute
// needs only one more line there. Nothing is returned solely after a failure that has been told.
std::optional<CaseAttributes> GetCaseAttributes(ui::Prompt& prompt, dao::Database& db, const std::string& caseName) {
  try {
    CaseAttributes attributes;
    // Each text attribute with its tblCases field and its tblUniversal default ("" for none).
    const std::tuple<std::string*, const char*, const char*> texts[] = {
        {&attributes.Description, "Description", ""},
        {&attributes.Comment, "Comment", ""},
        {&attributes.ModelName, "ModelName", "DefaultModelName"},
        {&attributes.ModelDesc, "ModelDesc", "DefaultModelDesc"},
        {&attributes.StateOfWorld, "StateOfWorld", ""},
        {&attributes.FIXBOH, "FIXBOH", "DefaultFIXBOH"},
        {&attributes.FIXBOHRestartFile, "FIXBOHRestartFile", "DefaultFIXBOHRestartFile"},
        {&attributes.TimeStep, "TimeStep", "DefaultTimestep"},
        {&attributes.Overlap, "Overlap", "DefaultOverlap"},
        {&attributes.ObjSetting, "ObjSetting", "DefaultObjSetting"},
        {&attributes.DiscountSetting, "DiscountSetting", "DefaultDiscountSetting"}};
    dao::Recordset stored = db.OpenSnapshot("SELECT * FROM tblCases WHERE CaseName = ?", {dao::Value(caseName)});
    // No such case is not an error: the fields with a tblUniversal key get the database's default,
    // the others stay empty, and Status keeps its initial value. New relies on this by passing an
    // empty name.
    if (stored.Eof()) {
      for (const auto& [text, field, key] : texts)
        if (*key) *text = modUtilities::NullToEmpty(basGlob::GetTblUniversalValueFromDatabase(db, key));
      return attributes;
    }
    for (const auto& [text, field, key] : texts) *text = modUtilities::NullToEmpty(stored.Get(field));
    const dao::Value status = stored.Get("Status");
    if (status.IsNull()) throw dao::DbError(dao::err::kInvalidUseOfNull, "Invalid use of Null");
    attributes.Status = static_cast<scenarios::CaseStatus>(status.ToLong());
    return attributes;
  } catch (const std::exception& error) {
    WarnOfFailure(prompt, "GetCaseAttributes", error);
    return std::nullopt;
  }
}

// An empty name gives the order of a new case, BASE alone in first place. Positions are the stored
// ones, not recounted, so a gap in ScenarioOrder shows as a difference from the list. After a read
// error the entries gathered so far are returned.
std::vector<std::string> BuildScenarioOrderCollection(ui::Prompt& prompt, dao::Database& db,
                                                      const std::string& caseName) {
  std::vector<std::string> entries;
  if (caseName.empty()) return {ScenarioOrderEntry("BASE", 1)};
  try {
    dao::Reader rows = db.OpenReader(
        "SELECT ScenarioName, ScenarioOrder FROM tblCasesScenarios WHERE CaseName = ? ORDER BY ScenarioOrder",
        {dao::Value(caseName)});
    while (rows.Next()) entries.push_back(ScenarioOrderEntry(rows.Get(0).TextOr(), rows.Get(1).ToLong()));
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error in modCaseAndRunModelUtils::BuildScenarioOrderCollection: " +
                                  std::to_string(info.number) + " " + info.description);
  }
  return entries;
}

// Numbers the rows from 1 as AddNewCaseScenarios does, so an untouched list gives the same entries
// as the rows it stored.
std::vector<std::string> BuildScenarioOrderCollectionFromListview(const CaseScenarioList& list) {
  std::vector<std::string> entries;
  for (size_t row = 0; row < list.Rows().size(); ++row)
    entries.push_back(ScenarioOrderEntry(list.Rows()[row].name, static_cast<long long>(row + 1)));
  return entries;
}

}  // namespace modCaseAndRunModelUtils
