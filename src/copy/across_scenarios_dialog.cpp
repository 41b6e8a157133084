/*
 * Holds the user's choices for a copy or move between two scenarios and decides whether OK may
 * close the window. Activate reads both scenario lists and sends their initial choice through the
 * click handlers, so a preselected scenario takes the same path as one the user picks. The chosen
 * names land in public fields, which OK compares and the count query reads. OK accepts only after
 * that query finds a selected item in the origin.
 */
#include "copy/across_scenarios_dialog.h"

#include <exception>

#include "copy/across_scenarios.h"
#include "copy/copy_failures.h"
#include "core/error_text.h"
#include "core/line_break.h"
#include "platform/prompt/prompt.h"

namespace copyitems {

namespace {

// at() checks the index, so one outside the list, -1 included, throws instead of reading past the
// names; within Activate that is caught and shown.
std::string ChosenName(const scenarios::ScenarioComboEntries& entries, int index) {
  return entries.names.at(static_cast<size_t>(index));
}

void FillFailed(ui::Prompt& prompt, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  prompt.Say(std::to_string(info.number) + " " + info.description);
}

}  // namespace

void AcrossScenariosDialog::Activate(ui::Prompt& prompt, dao::Database& db, int nameWidth) {
  okPressed_ = false;
  focusOrigin_ = false;
  ticked_ = false;  // each showing loads the window anew, with the box unticked
  origin_ = {};
  destination_ = {};
  try {
    origin_ = scenarios::ScenarioComboEntriesOf(db, nameWidth, InitialOriginScenarioSelected, {}, true, false);
    if (origin_.selected) ClickOrigin(*origin_.selected);
    destination_ =
        scenarios::ScenarioComboEntriesOf(db, nameWidth, InitialDestinationScenarioSelected, {}, true, false);
    if (destination_.selected) ClickDestination(*destination_.selected);
  } catch (const std::exception& error) {
    FillFailed(prompt, error);
  }
  boxEnabled_ = CopyDeclarationOnlyEnabled;
  // Passes the cleared tick on to CopyDeclarationOnly, so that a True from an earlier showing does
  // not survive.
  ClickDeclarationOnly(ticked_);
}

void AcrossScenariosDialog::ClickOrigin(int index) {
  origin_.selected = index;
  OriginScenarioSelected = ChosenName(origin_, index);
}

void AcrossScenariosDialog::ClickDestination(int index) {
  destination_.selected = index;
  DestinationScenarioSelected = ChosenName(destination_, index);
  if (DestinationScenarioSelected == "BASE") {
    // Cleared before the call below, which then sets CopyDeclarationOnly to False as well.
    // Choosing another scenario afterwards enables the box again but does not bring the tick back.
    ticked_ = false;
    boxEnabled_ = false;
  } else {
    boxEnabled_ = CopyDeclarationOnlyEnabled;
  }
  ClickDeclarationOnly(ticked_);
}

void AcrossScenariosDialog::ClickDeclarationOnly(bool ticked) {
  ticked_ = ticked && boxEnabled_;
  CopyDeclarationOnly = ticked_;
}

bool AcrossScenariosDialog::OK(ui::Prompt& prompt, dao::Database& db) {
  focusOrigin_ = false;
  if (OriginScenarioSelected == DestinationScenarioSelected) {
    core::ShowWarning(prompt, "The Destination Scenario must differ from the Origin Scenario!");
    return false;
  }
  if (!CheckSelectedItemsInOrigin(prompt, db)) return false;
  okPressed_ = true;
  return true;
}

long long AcrossScenariosDialog::CountSelectedItemsInOrigin(dao::Database& db) const {
  dao::BoundSql filter = SetFilterOf(SQLRegionItemsForSpreadRecordSource, CSelm_s1);
  // The scenario name comes first because its question mark stands before those of the filter in
  // both queries.
  dao::Params params = {dao::Value(OriginScenarioSelected)};
  params.insert(params.end(), filter.params.begin(), filter.params.end());
  if (Component != "D")
    return db.Scalar("SELECT COUNT(*) FROM tblSETS WHERE (ScenarioName = ?) AND " + filter.text, params).LongOr(0);
  // The join brings in two tables that both have Region and Item, so the filter's columns must
  // name tblSETS. The search resumes behind each replacement: "tblSETS.Item IN" itself contains
  // "Item IN", and looking again from the same place would never end.
  const auto qualify = [&filter](const std::string& from, const std::string& to) {
    for (size_t at = filter.text.find(from); at != std::string::npos; at = filter.text.find(from, at + to.size()))
      filter.text.replace(at, from.size(), to);
  };
  qualify("Item IN", "tblSETS.Item IN");
  qualify("Region=", "tblSETS.Region=");
  return db.Scalar("SELECT COUNT(*) FROM tblITEMS INNER JOIN tblSETS "
                   "ON (tblITEMS.Region = tblSETS.Region) AND (tblITEMS.Item = tblSETS.Item) "
                   "WHERE (ScenarioName = ?) AND " + filter.text +
                       " AND (tblITEMS.Component = 'D') AND (tblSETS.GroupFlags = 3)",
                   params)
      .LongOr(0);
}

bool AcrossScenariosDialog::CheckSelectedItemsInOrigin(ui::Prompt& prompt, dao::Database& db) {
  ui::BusyCursor busy(prompt);
  long long count = 0;
  try {
    count = CountSelectedItemsInOrigin(db);
  } catch (const std::exception& error) {
    ShowCopyFailure(prompt, "frmCopyMoveAcrossScenarios::CheckSelectedItemsInOrigin", error);
    return false;
  }
  // One match is enough; selected items that the origin lacks do not block the copy.
  if (count >= 1) return true;
  std::string text = "You can only do '" + caption_ +
                     "' if at least one of the selected Items occurs in the Origin Scenario '" +
                     OriginScenarioSelected + "'!" + kLineBreak;
  if (Component == "D")
    text += std::string("(On the CommGroup tab, at least one of the selected Items must also be a True Commodity "
                        "Group.)") +
            kLineBreak;
  text += std::string(kLineBreak) + "Either change the Origin Scenario or exit the form and change the selected Items.";
  core::ShowWarning(prompt, text, "No selected Items in the Origin Scenario");
  focusOrigin_ = true;
  return false;
}

}  // namespace copyitems
