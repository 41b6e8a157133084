/*
 * Changes the local commodity of a scenario's linked parameter instances by parking their rows in
 * a work scenario and moving them back together. The constructor clears leftovers of an earlier
 * operation and opens the transaction, Stage is then called per instance, and Finish moves the
 * parked rows home and commits. The flag open_ carries the state between them: while it is set,
 * the destructor rolls everything back. The error warning stands apart, for a caller that gets an
 * error back from Stage.
 */
#include "database/library_work_scenario.h"

#include <exception>
#include <utility>

#include "core/reported_failure.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

namespace {

// The leftover count, the clearing and Finish all walk this list. A table that Stage writes to but
// that is absent here would keep its rows stranded in the work scenario.
constexpr const char* kDataTables[] = {"tblTDATA", "tblTIDDATA"};

// The instance's rows of one commodity in the scenario.
std::string InstanceCondition() {
  // The seven placeholders are filled by position from InstanceParams, so both must change
  // together. The text starts with a blank and ends on a complete comparison, so it can follow a
  // table name and take a further " AND ...".
  return " WHERE Parameter = ? AND ScenarioName = ? AND Region = ? AND Item1 = ? AND Item2 = ? AND Item3 = ? "
         "AND Item4 = ?";
}

dao::Params InstanceParams(const CommodityChange& change, const std::string& scenario, const std::string& commodity) {
  return {change.parameter, scenario,     change.region, change.technology,
          commodity,        change.item3, change.item4};
}

}  // namespace

void ShowCommodityChangeError(ui::Prompt& prompt, const std::string& procedure, const core::ErrorInfo& error,
                              const CommodityChange& change) {
  const auto line = [&](const std::string& commodity) {
    return "   '" + change.parameter + "', '" + change.region + "', '" + change.technology + "', '" + commodity +
           "', '" + change.item3 + "', '" + change.item4 + "' ";
  };
  const std::string lines =
      line(change.oldCommodity) + "\r\nto parameter instance: \r\n" + line(change.newCommodity);
  core::ShowWarning(prompt,
                    error.number == 3022 ? "Unable to update parameter instance: \r\n" + lines +
                                               "\r\nbecause this would create a duplicate record."
                                         : procedure + " - unexpected error " + std::to_string(error.number) + " " +
                                               error.description + "\r\n" + lines,
                    "Error Updating Parameter Instance");
}

void AddTmpScenIfMissing(dao::Database& db) {
  db.Execute(
      "INSERT INTO tblScenarios (ScenarioName, Description, Selected) "
      "SELECT '_TMPSCEN', 'Temporary Work Scenario for Library Database', False "
      "WHERE NOT EXISTS (SELECT 1 FROM tblScenarios WHERE ScenarioName = '_TMPSCEN')");
}

namespace {

// What an unfinished operation left in the work scenario, for the question whether to discard it:
// "tblTDATA: <n>, tblTIDDATA: <n>; parameters A, B"; "" when it holds none.
std::string LeftoverRows(dao::Database& db) {
  std::string counts;
  long long total = 0;
  for (const char* table : kDataTables) {
    // With three rows in tblTDATA for A, A and B and one in tblTIDDATA for B, the result is
    // "tblTDATA: 3, tblTIDDATA: 1; parameters A, B": UNION drops the repeated names.
    const long long rows =
        db.Scalar(std::string("SELECT count(*) FROM ") + table + " WHERE ScenarioName = ?", {kWorkScenario}).ToLong();
    total += rows;
    counts += (counts.empty() ? "" : ", ") + std::string(table) + ": " + std::to_string(rows);
  }
  if (total == 0) return "";
  std::string parameters;
  for (dao::Reader row = db.OpenReader(
           "SELECT Parameter FROM tblTDATA WHERE ScenarioName = ? UNION "
           "SELECT Parameter FROM tblTIDDATA WHERE ScenarioName = ? ORDER BY 1",
           {kWorkScenario, kWorkScenario});
       row.Next();)
    parameters += (parameters.empty() ? "" : ", ") + row.Get(0).ToText();
  return counts + "; parameters " + parameters;
}

}  // namespace

StagedCommodityRewrite::StagedCommodityRewrite(ui::Prompt& prompt, dao::Database& db, std::string scenario,
                                               const std::string& subject)
    : db_(db), scenario_(std::move(scenario)) {
  // Asked before the transaction begins, so refusing leaves nothing to undo. Without leftovers no
  // question appears.
  const std::string leftovers = LeftoverRows(db);
  if (!leftovers.empty() &&
      prompt.Say(std::string("The work scenario ") + kWorkScenario + " holds rows of an unfinished operation (" +
                     leftovers + ").\r\nDiscard them and change '" + subject + "'?",
                 ui::Buttons::YesNo, ui::Icon::Question, "Unfinished Library Operation", 2) != ui::Answer::Yes)
    throw core::ReportedFailure();
  db.BeginTrans();
  open_ = true;
  try {
    // Discarded within the rewrite, so that they come back when it is undone.
    for (const char* table : kDataTables)
      db.Execute(std::string("DELETE FROM ") + table + " WHERE ScenarioName = ?", {kWorkScenario});
    AddTmpScenIfMissing(db);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the rollback has to happen here.
    db.Rollback();
    open_ = false;
    throw;
  }
}

StagedCommodityRewrite::~StagedCommodityRewrite() {
  if (!open_) return;
  try {
    // An exception leaving a destructor during unwinding would end the program, so a failed
    // rollback is swallowed.
    db_.Rollback();
  } catch (...) {
  }
}

std::optional<core::ErrorInfo> StagedCommodityRewrite::Stage(const CommodityChange& change,
                                                             const std::function<void()>& alongside) {
  const std::string table = change.timeIndependent ? "tblTIDDATA" : "tblTDATA";
  dao::TransactionGuard instance(db_);
  try {
    // Clears the target items for the row that Finish brings back. A row there with another
    // operator stays, since it may be a linked instance whose own turn comes later: for an
    // exchange of A and B, A is parked as B, then B as A, and neither meets the other in the
    // scenario.
    db_.Execute("DELETE FROM " + table + InstanceCondition() + " AND LibraryOperator = 'N'",
               InstanceParams(change, scenario_, change.newCommodity));
    // The two SET values come first, then the seven of the condition, matching the nine
    // placeholders from left to right.
    dao::Params params = {change.newCommodity, kWorkScenario};
    const dao::Params old = InstanceParams(change, scenario_, change.oldCommodity);
    params.insert(params.end(), old.begin(), old.end());
    db_.Execute("UPDATE " + table + " SET Item2 = ?, ScenarioName = ?" + InstanceCondition(), params);
    if (alongside) alongside();
    instance.Commit();
  } catch (const core::ReportedFailure&) {
    // Kept ahead of the general handler so that this exception goes on to the caller instead of
    // becoming a returned error.
    instance.Rollback();
    throw;
  } catch (const std::exception& error) {
    instance.Rollback();
    return core::ErrorOf(error);
  }
  return std::nullopt;
}

void StagedCommodityRewrite::Finish() {
  for (const char* table : kDataTables)
    db_.Execute(std::string("UPDATE ") + table + " SET ScenarioName = ? WHERE ScenarioName = ?",
                {scenario_, kWorkScenario});
  // The flag drops only after the commit succeeds; if an update or the commit throws, the
  // destructor still finds it set and rolls back.
  db_.CommitTrans();
  open_ = false;
}

}  // namespace basGlob
