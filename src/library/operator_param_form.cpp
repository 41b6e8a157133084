/*
 * Carries one operator parameter between Properties and the dialog's controls. Load fills the
 * lists and then the texts; OK writes the controls back to Properties and only afterwards checks
 * that name and description are free. The name and description seen at load are kept as the
 * baseline for those checks. Cancel stays true until an OK passes, so it, and not Properties,
 * tells whether the edit was accepted. The filter list is rebuilt after its manager closes, and
 * the selection is then restored by name.
 */
#include "library/operator_param_form.h"

#include <algorithm>
#include <cmath>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "filters/filter_dialogs.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/groups_filter.h"
#include "selector/param_properties.h"

namespace library {

namespace {

constexpr int kEditData = 1;
constexpr int kResults = 3;

// The match is exact, and -1 stands for an entry that is not in the list; callers must handle it
// before indexing.
int IndexOf(const std::vector<std::string>& entries, const std::string& entry) {
  const auto found = std::find(entries.begin(), entries.end(), entry);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

// The left join with the Null test keeps only parameters that have no row in the map table as an
// operator parameter, so those already mapped are not offered.
std::vector<std::string> ReadTimesProcessParameters(dao::Database& db) {
  std::vector<std::string> parameters;
  for (dao::Reader row = db.OpenReader(
           "SELECT tblParamData.Parameter FROM tblParamData LEFT JOIN tblMapOperatorParamsToTIMESParams "
           "ON (tblParamData.Parameter = tblMapOperatorParamsToTIMESParams.OperatorParameter) "
           "WHERE Cluster1 = 31 AND tblMapOperatorParamsToTIMESParams.Parameter IS NULL ORDER BY tblParamData.Parameter");
       row.Next();)
    parameters.push_back(row.Get(0).TextOr());
  return parameters;
}

// Blank text gives empty text, and text that is not a number comes back unchanged. Numbers are
// rounded to whole ones with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
std::string WholeNumberCodeText(const std::string& code) {
  if (modUtilities::TrimBlanks(code).empty()) return {};
  const dao::Value value(code);
  if (!value.IsNumeric()) return code;
  return std::to_string(std::llround(value.ToDouble()));
}

// The order matters: each list must be filled before an entry in it is selected. Cancel is set
// first, so a dialog closed without OK counts as cancelled.
void OperatorParamForm::Load() {
  Cancel = true;
  controls = Controls{};
  // An unknown type gives -1, which is raised to 0, because OK later uses this index on the type
  // list without a check.
  controls.operatorIndex = std::max(0, IndexOf(kOperatorTypes, Properties.OperatorType));
  controls.parameters = ReadTimesProcessParameters(db_);
  const int parameter = IndexOf(controls.parameters, Properties.MarkalParameter);
  // A stored parameter that is not in the list falls back to the first entry, or to -1 when the
  // list is empty.
  ParameterChosen(parameter >= 0 ? parameter : controls.parameters.empty() ? -1 : 0);
  PopulateComboWithNamedFilters();
  SelectItemInNamedFilterCombo(Properties.TechFilter);
  PropertiesToControls();
  focus = Focus::Name;
}

void OperatorParamForm::ParameterChosen(int index) {
  controls.parameterIndex = index;
  // Cleared before the range check, so an index of -1 leaves no description of an earlier choice
  // behind.
  controls.parameterDescription.clear();
  if (index < 0 || index >= static_cast<int>(controls.parameters.size())) return;
  controls.parameterDescription =
      db_.Scalar("SELECT Description FROM tblParamData WHERE Parameter = ?", {dao::Value(controls.parameters[index])})
          .TextOr();
}

void OperatorParamForm::PropertiesToControls() {
  // The description can be edited in both named modes, the default value only in the first; any
  // other mode disables both.
  controls.descriptionEnabled = dataMode_ == kEditData || dataMode_ == kResults;
  controls.defaultValueEnabled = dataMode_ == kEditData;
  controls.caption = Properties.FormCaption;
  controls.title = Properties.LabelTitle;
  controls.name = initialName_ = Properties.ShortName;
  controls.description = initialDescription_ = Properties.Description;
  controls.decimals = std::to_string(Properties.DecimalPlaces);
  controls.defaultValue = selector::DefaultValueText(Properties.DefaultValue);
  controls.ieOptcode = WholeNumberCodeText(Properties.IEOptcodeDefault);
  controls.compulsory = Properties.Compulsory;
  SetOKEnabled();
}

void OperatorParamForm::SetOKEnabled() { controls.okEnabled = !controls.name.empty() && !controls.description.empty(); }

// Properties is overwritten here even if OK is refused afterwards. The baseline texts are left
// alone, so the next click still compares with what was loaded.
void OperatorParamForm::ControlsToProperties() {
  Properties.ShortName = controls.name;
  Properties.Description = controls.description;
  Properties.OperatorType = kOperatorTypes[static_cast<size_t>(controls.operatorIndex)];
  const bool parameterChosen =
      controls.parameterIndex >= 0 && controls.parameterIndex < static_cast<int>(controls.parameters.size());
  Properties.MarkalParameter = parameterChosen ? controls.parameters[static_cast<size_t>(controls.parameterIndex)] : "";
  // TID is not edited in the dialog but follows from the chosen parameter. A missing row or a Null
  // TID gives false.
  const dao::Value tid =
      db_.Scalar("SELECT TID FROM tblParamData WHERE Parameter = ?", {dao::Value(Properties.MarkalParameter)});
  Properties.TID = !tid.IsNullOrEmpty() && tid.ToBool();
  Properties.TechFilter = NamedFilterNameInCombo(controls.filterIndex);
  Properties.DecimalPlaces = selector::DecimalPlacesOfText(controls.decimals);
  Properties.DefaultValue = selector::DefaultValueOnOK(Properties.DefaultValue, controls.defaultValue);
  Properties.IEOptcodeDefault = WholeNumberCodeText(controls.ieOptcode);
  Properties.Compulsory = controls.compulsory;
}

// The field name is joined into the SQL and must be a column name fixed in code; the value is
// bound. The row is excluded by its name at load, since the table still holds that name while the
// new one is being checked.
bool OperatorParamForm::Used(const char* field, const std::string& value) {
  // The column's collation ignores letter case, as the old engine's text comparison did. The
  // parameter's own row is no other parameter: a change of letter case alone is its own.
  return !db_.Scalar(std::string("SELECT 1 FROM tblParamData WHERE ") + field + " = ? AND Parameter <> ?",
                     {dao::Value(value), dao::Value(initialName_)})
              .IsEmpty();
}

// Unchanged texts are not looked up, and the description is checked only when the name is free, so
// at most one message appears. A refusal leaves Cancel true and moves the focus to the field to
// correct.
bool OperatorParamForm::cmdOK_Click() {
  ControlsToProperties();
  const bool nameUsed = Properties.ShortName != initialName_ && Used("Parameter", Properties.ShortName);
  const bool descriptionUsed =
      !nameUsed && Properties.Description != initialDescription_ && Used("Description", Properties.Description);
  if (nameUsed) {
    ui::Inform(prompt_, "The Name '" + Properties.ShortName +
                            "' is already being used for an existing Parameter. Please specify a different Name.");
    focus = Focus::Name;
    return false;
  }
  if (descriptionUsed) {
    ui::Inform(prompt_,
               "The Description '" + Properties.Description +
                   "' is already being used for an existing Parameter. Please specify a different Description.");
    focus = Focus::Description;
    return false;
  }
  Cancel = false;
  return true;
}

// Takes the name back out of the entry's display text, so the width must be the one the entry was
// built with. An index outside the list gives an empty name.
std::string OperatorParamForm::NamedFilterNameInCombo(int index) const {
  if (index < 0 || index >= static_cast<int>(controls.filters.size())) return {};
  return selector::FilterNameOfEntry(controls.filters[static_cast<size_t>(index)], itemNameWidth_);
}

// The list is emptied first, so both failures, no filters and an error while reading, leave it
// empty with index -1. It selects nothing itself; a selection must follow.
bool OperatorParamForm::PopulateComboWithNamedFilters() {
  controls.filters.clear();
  controls.filterIndex = -1;
  try {
    const std::vector<selector::NamedItemsFilter> filters = selector::ReadNamedItemsFilters(db_);
    if (filters.empty()) {
      ui::Inform(prompt_, "This database has no Named Items Filters. Unexpected behaviour will occur.");
      return false;
    }
    for (const selector::NamedItemsFilter& filter : filters)
      controls.filters.push_back(selector::NamedFilterEntryText(filter, itemNameWidth_));
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_, "Unexpected error in frmOperatorParam::PopulateComboWithNamedFilters - " +
                                   std::to_string(info.number) + " " + info.description +
                                   ".\r\nPlease contact Veltrane!");
    return false;
  }
}

// The first entry is preset and stays selected when the name is not found; an empty list gives -1.
void OperatorParamForm::SelectItemInNamedFilterCombo(const std::string& name) {
  controls.filterIndex = controls.filters.empty() ? -1 : 0;
  for (int i = 0; i < static_cast<int>(controls.filters.size()); ++i)
    if (NamedFilterNameInCombo(i) == name) {
      controls.filterIndex = i;
      return;
    }
}

// The chosen name is stored in the selection before the manager opens, because it is read back
// from there if no filter was applied. Refilling the list drops the selected index, so the
// selection comes last.
void OperatorParamForm::cmdEditNamedFilter_Click(filters::FilterDialogs& dialogs,
                                                 const std::function<void()>& refreshTechnologyTab) {
  const std::string chosen = NamedFilterNameInCombo(controls.filterIndex);
  selection_.SetCurrentOperatorParameterFilterName(chosen);
  const filters::ItemsFilterManagementResult manager = dialogs.ShowItemsFilterManagement(chosen, "OPF");
  PopulateComboWithNamedFilters();
  if (refreshTechnologyTab) refreshTechnologyTab();
  // The manager renames the selection's filter when it renames the filter.
  SelectItemInNamedFilterCombo(manager.ApplyFilterPressed ? manager.SelectedItem
                                                          : selection_.CurrentOperatorParameterFilterName());
}

}  // namespace library
