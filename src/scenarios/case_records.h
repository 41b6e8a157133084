#pragma once
// The rows that store a case: its tblCases row, its milestone years, regions and frozen set
// memberships. Every writer works inside its caller's transaction
// and opens none, so that a caller can roll the whole case back.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "scenarios/case_status.h"

namespace database {
struct OpenModel;
}

namespace ListUtils {

// The attributes of a tblCases row that its writers take, named after the fields. The option texts
// (FIXBOH to DiscountSetting) are stored as Null when empty; Comment is stored trimmed.
struct CaseRecord {
  std::string Description;
  std::string Comment;
  std::string ModelName;
  std::string ModelDesc;
  std::string FIXBOH;
  std::string FIXBOHRestartFile;
  std::string TimeStep;
  std::string Overlap;
  std::string ObjSetting;
  std::string DiscountSetting;
  scenarios::CaseStatus Status = scenarios::CaseStatus::RememberedCaseDefn;
};

// Adds one tblCases row per name into the model's database, in order, each followed by its
// milestone rows while the model has milestone years in use. The stored rows' StateOfWorld is the last two characters of the name when
// `stochastic`, else Null. `createDate` receives the CreateDate the database gave the last row.
// The first failure is shown ("Unexpected error in ListUtils::AddNewCase - ...") and ends the
// procedure with False: the caller rolls back.
bool AddNewCase(ui::Prompt& prompt, const database::OpenModel& model, const std::vector<std::string>& caseNames,
                const CaseRecord& record, const std::vector<std::string>& milestoneYears, bool stochastic,
                dao::DateTime& createDate);

// Rewrites the tblCases row keyed `key` once per new name (a row is added when the key is not
// found), renaming it to the name when `rename` (the child rows follow by the template's
// cascades). Touches no other table. The first failure is shown and gives False.
bool EditCase(ui::Prompt& prompt, dao::Database& db, bool rename, const std::string& key,
              const std::vector<std::string>& newCaseNames, const CaseRecord& record, bool stochastic,
              const dao::DateTime& createDate);

// One tblCasesMilestoneYears row per case and entry: an entry is the milestone year, its beginning
// and its ending year, four characters each ("200520032007"); the option entry (its code and eight
// zeros) becomes the option row. Failures raise.
void AddNewCaseMilestoneYears(dao::Database& db, const std::vector<std::string>& caseNames,
                              const std::vector<std::string>& milestoneYears);
// One tblCasesRegions row per case and region. Failures raise.
void AddNewCaseRegions(dao::Database& db, const std::vector<std::string>& caseNames,
                       const std::vector<std::string>& regions);
// The set memberships of every item-region that one of `scenarioNames` declares in one of the
// regions (and in _GLOBAL when more than one region is given and the model has it), taken from
// the scenario latest in the first case's run order, written for every case. The first case's
// tblCasesScenarios rows must exist. Failures raise.
void AddNewCaseItems(const database::OpenModel& model, const std::vector<std::string>& caseNames,
                     const std::vector<std::string>& regions, const std::vector<std::string>& scenarioNames);

}  // namespace ListUtils
