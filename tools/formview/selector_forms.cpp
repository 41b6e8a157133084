// The data page's dialogs that formview shows: the Set Memberships Items Filter dialog as a tab's
// "Sets Filter..." opens it, and "Parameter Details" for the demonstration model's commented row.

#include <string>

#include "core/settings.h"
#include "formview/form_registry.h"
#include "platform/dao/recordset.h"
#include "selector/forms/frm_parameter_info.h"
#include "selector/forms/sets_filter_dialog.h"

namespace {

// "<component> [<flag>]": the component's first saved combination when no flag is given, else 1.
void ShowSetsFilter(formview::FormContext& context, const std::string& argument) {
  const std::string component = argument.empty() ? "T" : argument.substr(0, 1);
  std::int32_t flag = 1;
  if (argument.size() > 2) {
    flag = std::stoi(argument.substr(2));
  } else {
    const dao::Value saved = context.Db().Scalar(
        "SELECT GroupFlag FROM tblUserGroups WHERE Component = ? ORDER BY UserGroupID", {dao::Value(component)});
    if (!saved.IsNullOrEmpty()) flag = saved.ToInt32();
  }
  selector::PopulateAndShowEnhanceSubsetItemsForm(context.services.Prompt(), context.model,
                                                  core::IsTimesFamily(context.settings.Family), flag, component);
}

// The attributes here are the row's key in plain lines; in the program the grid writes them.
void ShowParameterInfo(formview::FormContext& context, const std::string&) {
  dao::Reader row = context.Db().OpenReader(
      "SELECT Parameter, Region, ScenarioName, Item1, Item4, Item6, Comment FROM tblTDataComments");
  if (!row.Next()) return;
  const std::string message = "Parameter: " + row.Get(0).TextOr() + "\nRegion: " + row.Get(1).TextOr() +
                              "\nScenario: " + row.Get(2).TextOr() + "\nItems: " + row.Get(3).TextOr() + ", " +
                              row.Get(4).TextOr() + ", " + row.Get(5).TextOr();
  selector::ShowParameterDetails(context.services.Prompt(), message, row.Get(6).TextOr(), true);
}

[[maybe_unused]] const bool selectorFormsRegistered = formview::RegisterForms({
    {"frmEnhanceSubsetItems", "component letter and opening flag (default T and its first saved combination)",
     ShowSetsFilter},
    {"frmParameterInfo", "none: the first commented time-series row", ShowParameterInfo},
});

}  // namespace
