// The general item dialog that formview shows, filled as the data tabs' commands fill it: BASE the
// edited scenario, every region selected. The argument is "<component> <mode> [<item> <region>]"
// with the mode new, edit, browse, copy, move or units (Edit Default Units, shown with its first
// leaf chosen and Change Units pressed); without an item the component's first item of BASE, by
// region and name, is taken.

#include <map>
#include <sstream>
#include <string>

#include "core/item_dialog_mode.h"
#include "core/program_state.h"
#include "formview/form_registry.h"
#include "itemdialog/forms/frm_add_item.h"
#include "ui_frmAddItem.h"

namespace {

std::int32_t ModeNamed(const std::string& name) {
  static const std::map<std::string, std::int32_t> modes = {
      {"new", core::kNewItem},   {"edit", core::kEditItem}, {"browse", core::kBrowseItem},
      {"move", core::kMoveItem}, {"copy", core::kCopyItem}, {"units", core::kEditDefaultUnits}};
  const auto mode = modes.find(name);
  return mode == modes.end() ? core::kEditItem : mode->second;
}

void ShowGeneralItemDialog(const std::string& argument) {
  core::ProgramState& state = core::State();
  state.EditScenarioName = "BASE";
  state.gcolSelectedRegions = state.gcolRegions;
  std::istringstream words(argument.empty() ? "E edit" : argument);
  std::string component = "E", modeName = "edit", item, region, scenario;
  words >> component >> modeName >> item >> region;
  std::int32_t mode = ModeNamed(modeName), flag = 0;
  const bool withItem = mode != core::kNewItem && mode != core::kEditDefaultUnits;
  if (withItem && item.empty()) {
    dao::Reader first = core::ModelDatabase().OpenReader(
        "SELECT tblITEMS.Item, tblITEMS.Region FROM tblITEMS INNER JOIN tblSETS ON tblSETS.Item = tblITEMS.Item "
        "AND tblSETS.Region = tblITEMS.Region WHERE tblITEMS.Component = ? AND tblSETS.ScenarioName = 'BASE' "
        "ORDER BY tblITEMS.Region, tblITEMS.Item",
        {dao::Value(component)});
    if (first.Next()) {
      item = first.Get(0).TextOr();
      region = first.Get(1).TextOr();
    }
  }
  if (withItem) scenario = "BASE";
  frmAddItem dialog;
  dialog.BeforeShow(component, item, region, scenario, mode, flag);
  if (mode == core::kEditDefaultUnits) {
    // The first leaf chosen and its units unlocked, as a modeller about to change them sees them.
    processes::SetMemberships& sets = dialog.Model().sets;
    for (size_t node = 0; node < sets.Tree().size() && !sets.IsEndNodeSelected(); ++node)
      if (sets.Tree()[node].leaf) sets.tvSets_NodeClick(node);
    dialog.Controls().cmdChangeUnits->click();
  }
  dialog.ShowModal();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmAddItem", "\"<component> <new|edit|browse|copy|move|units> [<item> <region>]\" (default \"E edit\")",
     ShowGeneralItemDialog},
});

}  // namespace
