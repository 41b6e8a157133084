// The pickers that formview shows, each filled as its first caller fills it: the case scenario
// list's Add, the process dialog's input commodities, the energy system diagram's commodity and the
// grid's pick of an interpolation option.

#include <cstdio>

#include "cases/case_dialogs.h"
#include "cases/case_scenario_list.h"
#include "formview/form_registry.h"
#include "items/forms/frm_case_scen.h"
#include "items/forms/frm_choose.h"
#include "items/forms/frm_io.h"
#include "items/forms/frm_select_items.h"
#include "platform/dao/recordset.h"

namespace {

std::vector<std::string> Column(dao::Database& db, const std::string& sql) {
  std::vector<std::string> values;
  dao::Reader rows = db.OpenReader(sql);
  while (rows.Next()) values.push_back(rows.Get(0).TextOr());
  return values;
}

void ShowCaseScen(formview::FormContext& context, const std::string&) {
  modCaseAndRunModelUtils::CaseScenarioList list;
  modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(context.services.CaseDialogs(), context.Db(), list);
}

void ShowSelectItems(formview::FormContext& context, const std::string& argument) {
  const std::string region = argument.empty() ? "REGION1" : argument;
  frmSelectItems picker;
  picker.SetCaption("Input Commodity Selection for region " + region + " - multi-select allowed");
  picker.BeforeShow(context.Db(), region, {}, "");
  picker.Show();
}

void ShowIO(formview::FormContext& context, const std::string&) {
  frmIO picker;
  picker.AddItems(Column(context.Db(), "SELECT DISTINCT Item FROM tblITEMS WHERE Component = 'E' ORDER BY Item"), 0);
  picker.Show();
}

// The option codes as the grid lists them: the code padded to four, two blanks, its action.
void ShowChoose(formview::FormContext& context, const std::string&) {
  std::vector<std::string> lines;
  dao::Reader rows =
      context.Db().OpenReader("SELECT IEOptCode, IEAction FROM tblInterExtrapolateOptions ORDER BY IEOptCode");
  while (rows.Next()) {
    char code[16];
    std::snprintf(code, sizeof code, "%-4s", rows.Get(0).TextOr().c_str());
    lines.push_back(std::string(code) + "  " + rows.Get(1).TextOr());
  }
  frmChoose picker;
  picker.SetCaption("Interpolate/Extrapolate Option Selection");
  picker.AddItems(lines, -1);
  picker.Show();
}

[[maybe_unused]] const bool itemFormsRegistered = formview::RegisterForms({
    {"frmCaseScen", "(none: the scenarios a new case may add)", ShowCaseScen},
    {"frmSelectItems", "the region (default REGION1)", ShowSelectItems},
    {"frmIO", "(none: the commodities)", ShowIO},
    {"frmChoose", "(none: the interpolation option codes)", ShowChoose},
});

}  // namespace
