/*
 * Keeps the lists' rows in memory and accepts the scenario dialog without a user. BeforeShow fills
 * the boxes that Show submits at once through the dialog logic's OK, so it has to run first.
 */
#include "xchg/headless_home.h"

namespace xchg {

bool HeldRows::AddRow(const scenarios::ListRow& row) {
  if (list_.HasKey(row.key)) return false;
  list_.rows.push_back(row);
  return true;
}

void HeldRows::RemoveRow(int row) {
  list_.rows.erase(list_.rows.begin() + row);
  // The current row is held as an index and must follow the rows: with 3 current, removing row 1
  // makes it 2. An empty current compares below any row and stays empty.
  if (list_.current == row) list_.current.reset();
  else if (list_.current > row) --*list_.current;
}

void HeldRows::SetColumnText(int row, int column, const std::string& text) {
  std::vector<std::string>& columns = list_.rows.at(row).columns;
  if (static_cast<size_t>(column) >= columns.size()) columns.resize(static_cast<size_t>(column) + 1);
  columns[static_cast<size_t>(column)] = text;
}

HeadlessHome::HeadlessHome(services::Services& services)
    : services_(services), provided_(services.homePage, *this), dialogs_(services.scenarioDialogs, *this) {}

scenarios::CaseDialog& HeadlessHome::Case() { services::NotProvided("CaseDialog"); }

scenarios::DeleteCaseDialog& HeadlessHome::DeleteCase() { services::NotProvided("DeleteCaseDialog"); }

void HeadlessHome::BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode mode, const std::string& name,
                              const std::string& description) {
  logic_.BeforeShow(model, mode, name, description);
  boxes_ = {name, description.empty() ? name : description, ""};
}

void HeadlessHome::Show() { logic_.cmdOK_Click(services_.Prompt(), boxes_); }

}  // namespace xchg
