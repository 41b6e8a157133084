/*
 * Writes the rows that make up a case, through a table recordset for tblCases and through prepared
 * inserts for its child tables. The two tblCases writers fill their rows by the same helper, catch
 * a failure, show it and return false; the child writers let exceptions pass to their caller.
 * Adding a case also stores its milestone years when the model uses them, while regions and set
 * memberships are separate calls. The memberships are worked out from tblCasesScenarios, so the
 * first case's scenario rows have to be stored before that call.
 */
#include "scenarios/case_records.h"

#include <exception>
#include <string_view>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "core/value_helpers.h"
#include "database/open_model.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "regions/item_region_key.h"
#include "regions/region_collections.h"

namespace ListUtils {

namespace {

// A stochastic case's state of world: the last two characters of its name ("01" for STOCH-001).
dao::Value StateOfWorldOf(const std::string& caseName, bool stochastic) {
  // A case that is not stochastic stores Null, not an empty text.
  if (!stochastic) return dao::Value::Null();
  // A name shorter than two characters is taken whole: the unsigned size minus 2 would wrap round
  // and substr would throw. "STOCH-001" has nine characters, so the text from position 7, "01", is
  // stored.
  return dao::Value(caseName.substr(caseName.size() < 2 ? 0 : caseName.size() - 2));
}

// The fields both writers set from the record, on the recordset's current added or edited row.
void SetRecordFields(dao::Recordset& cases, const std::string& caseName, const CaseRecord& record, bool stochastic) {
  cases.Set("Description", dao::Value(record.Description));
  cases.Set("Comment", dao::Value(modUtilities::TrimBlanks(record.Comment)));
  cases.Set("ModelName", dao::Value(record.ModelName));
  cases.Set("ModelDesc", dao::Value(record.ModelDesc));
  cases.Set("StateOfWorld", StateOfWorldOf(caseName, stochastic));
  // The pairs point into the record instead of copying its texts, so they hold only while the
  // record lives, which covers the loop below.
  const std::pair<const char*, const std::string*> options[] = {
      {"FIXBOH", &record.FIXBOH},         {"FIXBOHRestartFile", &record.FIXBOHRestartFile},
      {"TimeStep", &record.TimeStep},     {"Overlap", &record.Overlap},
      {"ObjSetting", &record.ObjSetting}, {"DiscountSetting", &record.DiscountSetting}};
  for (const auto& [field, text] : options) cases.Set(field, modUtilities::EmptyToNull(*text));
  cases.Set("Status", dao::Value(static_cast<int>(record.Status)));
}

// The number follows the procedure text directly, so callers pass their own separator: "AddNewCase
// - " with number 13 reads "AddNewCase - 13 " and then the description.
std::string CaseRecordErrorText(std::string_view procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return "Unexpected error in ListUtils::" + std::string(procedure) + std::to_string(info.number) + " " +
         info.description;
}

}  // namespace

bool AddNewCase(ui::Prompt& prompt, const database::OpenModel& model, const std::vector<std::string>& caseNames,
                const CaseRecord& record, const std::vector<std::string>& milestoneYears, bool stochastic,
                dao::DateTime& createDate) {
  dao::Database& db = database::DatabaseOf(model);
  try {
    dao::Recordset cases = db.OpenTable("tblCases");
    for (const std::string& caseName : caseNames) {
      cases.AddNew();
      cases.Set("CaseName", dao::Value(caseName));
      SetRecordFields(cases, caseName, record, stochastic);
      // The row has to be stored before the next two steps: the query below finds it by name, and
      // the milestone rows refer to that name.
      cases.Update();
      // The date is read back because no field set above supplies it. Each pass overwrites the
      // last; an empty list of names leaves the caller's value untouched, and after a failure it
      // may hold the date of an earlier row.
      createDate = db.Scalar("SELECT CreateDate FROM tblCases WHERE CaseName = ?", {dao::Value(caseName)}).ToDate();
      if (model.CaseMilestoneYearsInUse) AddNewCaseMilestoneYears(db, {caseName}, milestoneYears);
    }
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, CaseRecordErrorText("AddNewCase - ", error));
    return false;
  }
}

bool EditCase(ui::Prompt& prompt, dao::Database& db, bool rename, const std::string& key,
              const std::vector<std::string>& newCaseNames, const CaseRecord& record, bool stochastic,
              const dao::DateTime& createDate) {
  try {
    dao::Recordset cases = db.OpenTable("tblCases");
    for (const std::string& caseName : newCaseNames) {
      // Every pass looks for the old key, not for the new name. Renaming "A" to "B" and "C" turns
      // row A into B on the first pass; the second no longer finds A and adds C as a new row.
      // Without a rename each pass rewrites the same row, so the last name decides its
      // StateOfWorld.
      cases.Seek("=", {dao::Value(key)});
      if (cases.NoMatch())
        cases.AddNew();
      else
        cases.Edit();
      if (rename) cases.Set("CaseName", dao::Value(caseName));
      // Unlike a newly added case, the row takes its date from the caller, also when it had to be
      // added here.
      cases.Set("CreateDate", dao::Value(createDate));
      SetRecordFields(cases, caseName, record, stochastic);
      cases.Update();
    }
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, CaseRecordErrorText("EditCase ", error) + ".\nPlease contact Veltrane!");
    return false;
  }
}

void AddNewCaseMilestoneYears(dao::Database& db, const std::vector<std::string>& caseNames,
                              const std::vector<std::string>& milestoneYears) {
  dao::Statement insert = db.Prepare(
      "INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES (?, ?, ?, ?)");
  for (const std::string& caseName : caseNames)
    for (const std::string& entry : milestoneYears) {
      // Cuts four characters from the given position. The length test keeps substr from throwing
      // on a short entry: "2005" gives "2005" and two empty texts, which are stored as such.
      const auto part = [&entry](size_t at) { return at < entry.size() ? entry.substr(at, 4) : std::string(); };
      insert.BindAll({dao::Value(caseName), dao::Value(part(0)), dao::Value(part(4)), dao::Value(part(8))});
      insert.Run();
    }
}

void AddNewCaseRegions(dao::Database& db, const std::vector<std::string>& caseNames,
                       const std::vector<std::string>& regions) {
  dao::Statement insert = db.Prepare("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)");
  for (const std::string& caseName : caseNames)
    for (const std::string& region : regions) {
      insert.BindAll({dao::Value(caseName), dao::Value(region)});
      insert.Run();
    }
}

void AddNewCaseItems(const database::OpenModel& model, const std::vector<std::string>& caseNames,
                     const std::vector<std::string>& regions, const std::vector<std::string>& scenarioNames) {
  // Without this test, taking the first name below would be undefined for an empty list.
  if (caseNames.empty()) return;
  dao::Database& db = database::DatabaseOf(model);
  // Works on a copy, because _GLOBAL may be added for the query and the caller's list must stay as
  // it is. A single region is queried without _GLOBAL.
  std::vector<std::string> caseRegions = regions;
  if (regions.size() > 1 && model.Flags.GlobalRegion) caseRegions.push_back(modMultiRegion::kGlobalRegion);
  // The values are bound by position, so they must be collected in the order of the question
  // marks: the case name, then the scenarios, then the regions. Building the region list before
  // the scenario list would bind the wrong values without any error in the SQL text.
  dao::Params params{dao::Value(caseNames.front())};
  const std::string scenarioList = dao::BindInList(scenarioNames, params);
  const std::string regionList = dao::BindInList(caseRegions, params);
  // The sort carries the selection made in the loop: item and region bring competing rows
  // together, and the descending order puts the scenario that wins at the top of each group.
  const std::string sql =
      "SELECT Item, Region, GroupFlags FROM tblSETS INNER JOIN tblCasesScenarios "
      "ON tblSETS.ScenarioName = tblCasesScenarios.ScenarioName WHERE tblCasesScenarios.CaseName = ? "
      "AND tblSETS.ScenarioName IN (" + scenarioList + ") AND tblSETS.Region IN (" + regionList + ") "
      "ORDER BY Item, Region, ScenarioOrder DESC";
  dao::Statement insert =
      db.Prepare("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES (?, ?, ?, ?)");
  // Rows of one item-region follow each other, the latest scenario of the run order first.
  std::string lastKey;
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) {
    const dao::Value item = rows.Get(0);
    const dao::Value region = rows.Get(1);
    const std::string key = modMultiRegion::MakeItemRegionKey(item.ToText(), region.ToText());
    // Keeps the first row of each group. If an item-region is declared by BASE at order 1 and by
    // another scenario at order 3, the row of order 3 comes first and its GroupFlags are written;
    // the BASE row has the same key and is skipped. Comparing with the previous key is enough
    // because of the sort, and keys that differ in letter case count as one.
    if (dao::EqualsNoCase(key, lastKey)) continue;
    // Every case gets the same flags, so all names passed together should share the first one's
    // run order.
    for (const std::string& caseName : caseNames) {
      insert.BindAll({dao::Value(caseName), region, item, rows.Get(2)});
      insert.Run();
    }
    lastKey = key;
  }
}

}  // namespace ListUtils
