#pragma once
// The status a run's end gives its cases, in tblCases and in the main window's case list.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/case_status.h"
#include "scenarios/home_page.h"

namespace runs {

// Sets the status of the run's cases in one transaction: the case, or for a stochastic stem the
// stem's cases. Returns them in case-name order as tblCases names them; none when the case (or
// every case of the stem) has gone.
std::vector<std::string> StoreRunStatus(dao::Database& db, const std::string& caseName, const std::string& stem,
                                        scenarios::CaseStatus status);
// The case list shows the look on the cases it holds; the first case becomes its only highlighted
// row, with the list's click handling.
void ShowRunStatus(ui::Prompt& prompt, scenarios::HomePage& home, const std::vector<std::string>& cases,
                   const scenarios::CaseStatusLook& look);

}  // namespace runs
