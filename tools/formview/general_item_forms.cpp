// The general item dialog that formview shows, filled as the data tabs' commands fill it: BASE the
// edited scenario, every region selected. The argument is "<component> <mode> [<item> <region>]"
// with the mode new, edit, browse, copy, move or units (Edit Default Units, shown with its first
// leaf chosen and Change Units pressed); without an item the component's first item of BASE, by
// region and name, is taken. A trailing word "library" first makes the item a library technology
// of a library made for it (its BASE map rows taking every instance as it is) and shows the
// dialog on its input/output tab with the first commodity's list open.

#include <map>
#include <sstream>
#include <string>

#include "core/item_dialog_mode.h"
#include "formview/form_registry.h"
#include "formview/linked_library.h"
#include "grid/forms/sheet_grid_view.h"
#include "itemdialogs/general/forms/frm_add_item.h"
#include "ui_frmAddItem.h"

#include <QTabWidget>
#include <QTimer>

namespace {

std::int32_t ModeNamed(const std::string& name) {
  static const std::map<std::string, std::int32_t> modes = {
      {"new", core::kNewItem},   {"edit", core::kEditItem}, {"browse", core::kBrowseItem},
      {"move", core::kMoveItem}, {"copy", core::kCopyItem}, {"units", core::kEditDefaultUnits}};
  const auto mode = modes.find(name);
  return mode == modes.end() ? core::kEditItem : mode->second;
}

// The item of BASE becomes a library technology of its region, mapped to itself in the library.
void MakeLibraryTechnology(dao::Database& db, const std::string& item, const std::string& region) {
  const dao::Params key = {dao::Value(item), dao::Value(region)};
  db.Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Item = ? AND Region = ? AND Component = 'T'", key);
  db.Execute("INSERT INTO tblMapLibraryTechnologyToDatabase (LibraryTechnology, ScenarioName, Region, Technology) "
             "VALUES (?1, 'BASE', ?2, ?1)",
             key);
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    db.Execute(std::string("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, "
                           "Item2Library, Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, "
                           "Operation) SELECT Parameter, Item1, Item2, Item3, Item4, ScenarioName, Region, Item1, Item2, "
                           "Item3, Item4, 'L' FROM ") +
                   table + " WHERE Item1 = ? AND Region = ? AND ScenarioName = 'BASE' AND Region2 = '-'",
               key);
}

void ShowGeneralItemDialog(formview::FormContext& context, const std::string& argument) {
  database::OpenModel& openModel = context.model;
  context.selection.SetEditScenarioName("BASE");
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  std::istringstream words(argument.empty() ? "E edit" : argument);
  std::string component = "E", modeName = "edit", item, region, scenario;
  std::string library;
  words >> component >> modeName >> item >> region >> library;
  std::int32_t mode = ModeNamed(modeName), flag = 0;
  const bool withItem = mode != core::kNewItem && mode != core::kEditDefaultUnits;
  if (withItem && item.empty()) {
    dao::Reader first = context.Db().OpenReader(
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
  formview::LinkedLibrary linked;
  if (library == "library") {
    if (!linked.Link(context)) return;
    MakeLibraryTechnology(context.Db(), item, region);
  }
  frmAddItem dialog(context.services.Prompt(), context.model, context.selection, context.settings);
  dialog.BeforeShow(component, item, region, scenario, mode, flag);
  if (mode == core::kEditDefaultUnits) {
    // The first leaf chosen and its units unlocked, as a modeller about to change them sees them.
    processes::SetMemberships& sets = dialog.Model().sets;
    for (size_t node = 0; node < sets.Tree().size() && !sets.IsEndNodeSelected(); ++node)
      if (sets.Tree()[node].leaf) sets.tvSets_NodeClick(node);
    dialog.Controls().cmdChangeUnits->click();
  }
  if (library == "library")
    QTimer::singleShot(100, &dialog, [&dialog] {
      Ui::frmAddItem& ui = dialog.Controls();
      ui.SSTab1->setCurrentIndex(0);
      grid::SheetGrid& grid = ui.vasIOC->Grid();
      if (grid.MaxRows() < 2) return;
      grid.SetActiveCell(5, 2);
      grid.StartEdit();
    });
  dialog.ShowModal();
}

[[maybe_unused]] const bool generalItemFormsRegistered = formview::RegisterForms({
    {"frmAddItem", "\"<component> <new|edit|browse|copy|move|units> [<item> <region> [library]]\" (default \"E edit\")",
     ShowGeneralItemDialog},
});

}  // namespace
