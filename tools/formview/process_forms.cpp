// The TIMES process dialog that formview shows, filled as the process tab's New, Edit, Browse and
// Copy fill it: BASE the edited scenario, every region selected, and the set flag of the tab's first
// entry in its set combo.

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "core/text_helpers.h"
#include "formview/form_registry.h"
#include "itemdialogs/process/forms/frm_add_item_times.h"
#include "items/item_dialog.h"
#include "selector/groups_filter.h"
#include "ui_frmAddItemTIMES.h"

namespace {

// The flag of the entry the tab's set combo lists first (it sorts its entries by text).
std::int32_t FirstSetFlag(dao::Database& db) {
  const auto entries = selector::ReadSetsFilterEntries(db, "T");
  if (!entries || entries->empty()) return 0;
  return std::min_element(entries->begin(), entries->end(), [](const auto& a, const auto& b) {
           return modUtilities::LowerCase(a.description) < modUtilities::LowerCase(b.description);
         })->flag;
}

// "New" (the default), or "<Edit|Browse|Copy> <item>!<region> [<edited scenario>] [<tab>]": the
// item as listed in BASE, the scenario being edited (BASE unless named) and the tab shown first.
void ShowProcessDialog(formview::FormContext& context, const std::string& argument) {
  database::OpenModel& openModel = context.model;
  context.selection.SetEditScenarioName("BASE");
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  std::string component = "T", item, region, scenario;
  std::int32_t mode = items::kNewItem;
  std::int32_t flag = FirstSetFlag(context.Db());
  int tab = 0;
  std::istringstream words(argument);
  std::string command, key, word;
  words >> command >> key;
  while (words >> word) {
    if (std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
      tab = std::stoi(word);
    else
      context.selection.SetEditScenarioName(word);
  }
  if (!key.empty()) {
    const size_t bang = key.find('!');
    mode = command == "Browse" ? items::kBrowseItem : command == "Copy" ? items::kCopyItem : items::kEditItem;
    item = key.substr(0, bang);
    region = bang == std::string::npos ? "" : key.substr(bang + 1);
    scenario = "BASE";
  }
  frmAddItemTIMES dialog(context.services.Prompt(), context.model, context.selection, context.settings);
  dialog.BeforeShow(component, item, region, scenario, mode, flag);
  dialog.Controls().SSTab1->setCurrentIndex(tab);
  dialog.ShowModal();
}

[[maybe_unused]] const bool processFormsRegistered = formview::RegisterForms({
    {"frmAddItemTIMES",
     "\"New\" (default), or \"<Edit|Browse|Copy> <item>!<region> [<edited scenario>] [<tab>]\"",
     ShowProcessDialog},
});

}  // namespace
