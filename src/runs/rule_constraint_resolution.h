#pragma once
// The steps of the resolve dialog of a rule-based constraint, without its window: the temporary
// case of the selected scenarios, the case the dialog opens on and stores, the cases to pick from,
// and the resolution itself, which shows the constraint's time-series rows of a case as a run of
// that case writes them: taken from the latest scenario in run order holding any of them, each rule
// row expanded over the processes of its items filter. The rows whose process does not suit the
// parameter are marked; they are exactly the rows that the rules file leaves out.
// The work tables (tblRulesTemp, tblTDataTemp) keep the last resolution.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cases/case_scen_picker.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace runs {

// The temporary case of the dialog, made of the selected scenarios.
inline constexpr const char* kResolveTempCase = "_SELSCEN";
// The tblUniversal key of the case that the dialog last used.
inline constexpr const char* kResolveCaseKey = "ResolveRuleBasedConstraintCase";

// What the three case boxes show.
struct ResolveCase {
  std::string name;
  std::string description;
  std::vector<std::string> scenarios;  // in run order
};

// Rebuilds the temporary case in one transaction: its tblCases row (the relations take its region
// and scenario rows with it), the region, BASE with order 1, then the selected scenarios but BASE
// and _DELETED in list order. False after its warning.
bool CreateTempCaseComprisingSelectedScenarios(ui::Prompt& prompt, dao::Database& db, const std::string& region,
                                               const std::vector<std::string>& selectedScenarios);

// The case's description when the case involves the region; nothing when it does not, or after
// its warning.
std::optional<std::string> CaseIsAppropriate(ui::Prompt& prompt, dao::Database& db, const std::string& caseName,
                                             const std::string& region);

// The case the dialog opens on: the stored one when it involves the region, else the temporary
// case; "_SELSCEN" is stored in the model's settings when nothing is.
ResolveCase InitialResolveCase(ui::Prompt& prompt, database::OpenModel& model, const std::string& region);

// At unload: stores the case (trimmed) in the model's settings unless it is blank, and drops the
// temporary case.
void CloseResolveCase(ui::Prompt& prompt, database::OpenModel& model, const std::string& caseName);

// The cases that involve the region, in name order, for the case picker.
std::vector<cases::CaseScenPickerRow> CasesInvolvingRegion(dao::Database& db, const std::string& region);
// The picked case's boxes.
ResolveCase ResolveCaseOf(dao::Database& db, const std::string& caseName);

// The constraint's UC_ and UCRULE_ time-series rows of the region in the case's scenarios, of
// every cluster, without "-none-", each with its scenario's place in the case; the latest first.
dao::BoundSql BuildConstraintDataSql(const std::string& constraint, const std::string& region,
                                     const std::string& caseName, const std::vector<std::string>& scenarios);
// The items filters of the constraint's rule rows in the region, of every scenario, by name.
std::vector<std::string> BuildRuleFilterList(dao::Database& db, const std::string& constraint,
                                             const std::string& region);
// Fills tblTDataTemp from the rows of `constraintRows` (BuildConstraintDataSql): the latest
// scenario's rows only; a right-hand side taken over, a rule row expanded over tblRulesTemp, any
// other row through the summing routine. A row whose parameter has no process in position 3
// (Component3 "X") is never marked left out. False when a row routine failed (after its warning).
bool ResolveConstraintRows(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily,
                           const dao::BoundSql& constraintRows, const std::string& region);

// A row of the grid.
struct ResolvedRow {
  std::string scenario;
  std::string parameter;
  std::string region;
  std::array<std::string, 6> items;
  std::vector<dao::Value> years;  // one per model year
  bool leftOut = false;           // the rules file leaves it out
};
// The UC_ rows of tblTDataTemp in the region, in the grid's order.
std::vector<ResolvedRow> ShowResolvedRows(const database::OpenModel& model, const std::string& region);

// The captions of the six item columns: what the rows' parameters hold in each index position
// (core/key_column_captions.h), or, without rows, what the constraint parameters of time series
// may hold there; "" where none of them uses the position.
std::array<std::string, 6> ResolvedItemCaptions(const database::OpenModel& model, const std::vector<ResolvedRow>& rows);

// What Resolve leads to.
struct Resolution {
  // Failed: the rules could not be resolved (the failure has been shown); no rows.
  enum class Outcome { Rows, NoConstraintRows, NoParameters, Failed } outcome = Outcome::Rows;
  std::vector<ResolvedRow> rows;
  int leftOutCount = 0;
};
// Resolves the constraint for the case: the filters of its rule rows resolved into tblRulesTemp
// (when there are any), the rows into tblTDataTemp, read back.
Resolution ResolveRuleBasedConstraint(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily,
                                      const std::string& constraint, const std::string& region,
                                      const std::string& caseName, const std::vector<std::string>& scenarios);

// The message texts of the dialog.
std::string DialogCaption(const std::string& constraint, const std::string& region);
std::string MessageText(const std::string& caseName);  // the label above the grid
std::string NoConstraintRowsText(const std::string& constraint, const std::string& region,
                                 const std::vector<std::string>& scenarios, const std::string& caseName);
std::string NoParametersText(const std::string& constraint, const std::string& region,
                             const std::vector<std::string>& scenarios);
inline constexpr const char* kNoParametersTitle =
    "No UC_* or UCRULE_* parameters for this Constraint for scenarios associated with selected Case";
std::string LeftOutRowsText(int count);
inline constexpr const char* kLeftOutRowsTitle = "Some Process Set Memberships incompatible with UC_* Parameter";

// The text tip of a cell of the grid (column 1 to 9 + years), described from `model`, or nothing.
std::optional<std::string> ResolvedCellTip(database::OpenModel& model, const ResolvedRow& row, int col);

}  // namespace runs
