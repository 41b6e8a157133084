/*
 * Writes a run's status to tblCases, then puts the same status on the home page's case list. The
 * names StoreRunStatus returns have the form ShowRunStatus takes, so only cases still stored need
 * reach the list.
 */
#include "runs/run_end_status.h"

#include "runs/stem_cases.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/list_rows.h"

namespace runs {

std::vector<std::string> StoreRunStatus(dao::Database& db, const std::string& caseName, const std::string& stem,
                                        scenarios::CaseStatus status) {
  std::vector<std::string> cases;
  if (!stem.empty()) {
    cases = CasesOfStem(db, stem);
  } else {
    // An empty Scalar result means no such row, and the returned list stays empty.
    const dao::Value stored = db.Scalar("SELECT CaseName FROM tblCases WHERE CaseName = ?", {caseName});
    if (!stored.IsEmpty()) cases.push_back(stored.ToText());
  }
  dao::TransactionGuard transaction(db);
  for (const std::string& name : cases)
    db.Execute("UPDATE tblCases SET Status = ? WHERE CaseName = ?", {static_cast<int>(status), name});
  transaction.Commit();
  return cases;
}

void ShowRunStatus(ui::Prompt& prompt, scenarios::HomePage& home, const std::vector<std::string>& cases,
                   const scenarios::CaseStatusLook& look) {
  scenarios::ListView& list = home.lvCases();
  for (const std::string& name : cases) {
    const std::optional<int> row = list.Snapshot().Find(name);
    // A case without a row is skipped; the others still get their look.
    if (!row) continue;
    list.SetIcon(*row, look.icon);
    list.SetColumnText(*row, scenarios::kCaseStatusColumn, look.text);
  }
  // The empty test must come first, since front() needs an element.
  if (!cases.empty() && list.Snapshot().HasKey(cases.front()))
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, cases.front());
}

}  // namespace runs
