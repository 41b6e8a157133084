#pragma once
// The scenarios of a case in run order as the case and run dialogs list them: BASE first and
// fixed, a later scenario overriding an earlier one. The dialogs bind the list to their list views;
// the operations here add scenarios through the picker, remove the current one and move it.

#include <optional>
#include <string>
#include <vector>

#include "cases/case_dialogs.h"
#include "cases/case_scen_picker.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modCaseAndRunModelUtils {

// The pictures of BASE and of an ordinary scenario; rows added through the picker take the latter.
inline constexpr int kBaseScenarioIcon = 15;
inline constexpr int kScenarioIcon = 16;

struct CaseScenarioRow {
  std::string name;
  std::string description;
  std::string modified;  // the scenario's ModifyDate, "yyyy/mm/dd hh:nn"
  int icon = 0;
  bool operator==(const CaseScenarioRow&) const = default;
};

class CaseScenarioList {
 public:
  const std::vector<CaseScenarioRow>& Rows() const { return rows_; }
  std::vector<std::string> Names() const;
  // The current (0-based) row; nothing when there is none.
  std::optional<size_t> Current() const { return current_; }
  void SetCurrent(std::optional<size_t> row);

  // Appends the row and makes it current.
  void Append(CaseScenarioRow row);
  // Takes the row out and puts it at `to`, where it becomes current.
  void Move(size_t from, size_t to);
  // Removes the row; the row that took its place, or the new last row, becomes current.
  void Remove(size_t row);

 private:
  std::vector<CaseScenarioRow> rows_;
  std::optional<size_t> current_;
};

// The scenarios the picker offers for the list: those not listed yet, never _DELETED or _TMPSCEN, by
// name, with their descriptions and modified dates.
std::vector<cases::CaseScenPickerRow> ScenariosToOffer(dao::Database& db, const CaseScenarioList& list);
// Offers those scenarios in the picker and appends the chosen ones in the picker's order; the last
// appended becomes current. Cancel adds nothing.
void AddScenariosToCaseScenarioList(cases::CaseDialogs& dialogs, dao::Database& db, CaseScenarioList& list);
// The current row, one place down or up, or out of the list; the first row (BASE) is refused with
// an information message, and so are moves past BASE or past the end. Nothing without a current row.
void RemoveScenariosFromCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list);
void MoveScenarioUpInCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list);
void MoveScenarioDownInCaseScenarioList(ui::Prompt& prompt, CaseScenarioList& list);

}  // namespace modCaseAndRunModelUtils
