/*
 * Runs the dialogs on parameter definitions and stores what they change. Each edit reads the
 * current row of the selector's items recordset into a property struct, lets the dialog change a
 * copy, and compares the two to decide what to write and how much of the tab to refresh. Writing
 * happens inside a transaction begun after the dialog has closed, so none stays open while the
 * user types. The edit functions need a selector whose items recordset is present, as they
 * dereference it at once.
 */
#include "items/forms/parameter_commands.h"

#include <QApplication>
#include <QTreeWidget>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "items/item_command_rules.h"
#include "library/operator_parameter_file.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/frm_edit_param.h"
#include "selector/library_lookups.h"

namespace items {

namespace {

constexpr int kParamDataDescriptionWidth = 3;  // tblPARAMDATA's entry of the description widths

// Changes the second column of the current list row in place, which spares a reload of the grids;
// without a current row it does nothing.
void ShowDescriptionInList(CSelector& selector, const std::string& description) {
  if (QTreeWidgetItem* current = selector.mlvItems->currentItem())
    current->setText(1, QString::fromStdString(description));
}

}  // namespace

// `properties` serves as both input and output. A cancelled dialog leaves it untouched; otherwise
// five fields come back, while ShortName and TID are only passed in and cannot change here.
bool ShowEditParamDialog(ui::Prompt& prompt, const database::OpenModel& model, int dataMode,
                         ParamProperties& properties) {
  frmEditParam window(prompt, QApplication::activeWindow());
  window.DataMode = dataMode;
  window.DescriptionWidth = model.DescriptionWidths[kParamDataDescriptionWidth];
  window.ShortName = properties.ShortName;
  window.Description = properties.Description;
  window.DecimalPlaces = properties.DecimalPlaces;
  window.DefaultValue = properties.DefaultValue;
  window.IEOptcodeDefault = properties.IEOptcodeDefault;
  window.Compulsory = properties.Compulsory;
  window.TID = properties.TID;
  window.exec();
  if (window.Cancel) return false;
  properties.Description = window.Description;
  properties.DecimalPlaces = window.DecimalPlaces;
  properties.DefaultValue = window.DefaultValue;
  properties.IEOptcodeDefault = window.IEOptcodeDefault;
  properties.Compulsory = window.Compulsory;
  return true;
}

// Passes the dialog as a callback, so the library routine runs the whole sequence without knowing
// ItemDialogs.
bool NewOperatorParameter(ItemDialogs& dialogs, dao::Database& db, std::string& name) {
  return modOperatorParameter::NewOperatorParameter(
      db, [&dialogs](modOperatorParameter::OperatorParamProperties& properties) {
        return dialogs.ShowOperatorParamDialog(properties);
      },
      name);
}

void EditParameterProperties(ItemDialogs& dialogs, const database::OpenModel& model, int dataMode,
                             CSelector& selector) {
  dao::Recordset& definitions = *selector.ItemsRecordset();
  // The same flag goes to the read and the write, so that both treat the row's fields alike.
  const bool dataTab = selector.Component() == "P";
  const ParamProperties old = ReadParamProperties(definitions, dataTab);
  ParamProperties properties = old;
  // A dialog closed with OK but nothing changed leaves the definition row as it is.
  if (!dialogs.ShowParamPropertiesDialog(model, dataMode, properties) || properties == old) return;
  dao::TransactionGuard command(database::DatabaseOf(model));
  WriteParamProperties(definitions, modMultiRegion::GetItemFromItemRegionKey(selector.msItemRegion), properties,
                       dataTab);
  command.Commit();
  // A new description needs only its list cell changed; other decimal places or another
  // IEOptcodeDefault reload the tab.
  if (properties.Description != old.Description) ShowDescriptionInList(selector, properties.Description);
  if (properties.DecimalPlaces != old.DecimalPlaces || properties.IEOptcodeDefault != old.IEOptcodeDefault)
    selector.UpdateLVSelection(false);
}

void EditOperatorParameter(ui::Prompt& prompt, ItemDialogs& dialogs, const database::OpenModel& model,
                           CSelector& selector) {
  const database::OpenModel& state = model;
  // Without the library-region tables there is nothing to edit, so the command ends here; a
  // missing library region, tested next, only brings a note.
  if (!state.LibraryRegionDatabase) {
    prompt.Show(OperatorParameterTablesMissingMessage());
    return;
  }
  if (!state.LibraryRegionExists) prompt.Show(modOperatorParameter::NoLibraryRegionNoteMessage());
  dao::Database& db = database::DatabaseOf(model);
  dao::Recordset& definitions = *selector.ItemsRecordset();
  const ParamProperties old = ReadParamProperties(definitions, true);
  // The dialog's properties come from two sources: the definition row already read into `old`, and
  // lookups by short name for the operator's own attributes.
  modOperatorParameter::OperatorParamProperties properties;
  properties.FormCaption = "Edit Operator Parameter";
  properties.LabelTitle = "Edit Name or Description or Operator or other attributes for Operator Parameter\r\n" +
                          modUtilities::TrimBlanks(old.ShortName) + ": " + modUtilities::TrimBlanks(old.Description);
  properties.ShortName = old.ShortName;
  properties.Description = old.Description;
  properties.OperatorType = selector::GetOperatorParam(prompt, db, "OperatorType", old.ShortName).TextOr();
  const dao::Value tid = selector::GetOperatorParam(prompt, db, "TID", old.ShortName);
  // A null or empty TID counts as false; the test comes first so that ToBool only sees a real
  // value.
  properties.TID = !tid.IsNullOrEmpty() && tid.ToBool();
  properties.MarkalParameter = selector::GetOperatorParam(prompt, db, "Parameter", old.ShortName).TextOr();
  properties.TechFilter = selector::GetOperatorParam(prompt, db, "TechFilter", old.ShortName).TextOr();
  properties.DecimalPlaces = old.DecimalPlaces;
  properties.DefaultValue = old.DefaultValue;
  properties.IEOptcodeDefault = old.IEOptcodeDefault;
  properties.Compulsory = old.Compulsory;
  if (!dialogs.ShowOperatorParamDialog(properties)) return;

  const bool renamed = properties.ShortName != old.ShortName;
  // Starts as a copy of `old`, so the fields that the dialog does not offer, such as the short
  // name, keep their values when the row is written.
  ParamProperties edited = old;
  edited.Description = properties.Description;
  edited.DecimalPlaces = properties.DecimalPlaces;
  edited.DefaultValue = properties.DefaultValue;
  edited.IEOptcodeDefault = properties.IEOptcodeDefault;
  edited.Compulsory = properties.Compulsory;
  dao::TransactionGuard command(db);
  // The definition row is written here only when the name is unchanged. A row that cannot be found
  // brings a warning, and the command still goes on to the operator's own record.
  if (!renamed && !WriteParamProperties(definitions, old.ShortName, edited, true))
    core::ShowWarning(prompt, "Unable to find Operator Parameter '" + old.ShortName + "' in tblParamData!");
  // Takes the old name beside the new properties, because after a rename the properties no longer
  // tell which parameter was edited.
  modOperatorParameter::WriteEditedOperatorParameter(prompt, db, old.ShortName, properties);
  command.Commit();

  // The new name must be in msItemRegion before ChangeGroup runs, as the old key no longer names
  // the parameter. The in-place updates below are then skipped.
  if (renamed) {
    selector.msItemRegion = properties.ShortName;
    selector.ChangeGroup();
    return;
  }
  if (edited.Description != old.Description) ShowDescriptionInList(selector, edited.Description);
  if (edited.DecimalPlaces != old.DecimalPlaces || edited.DefaultValue != old.DefaultValue)
    selector.UpdateLVSelection(false);
}

}  // namespace items
