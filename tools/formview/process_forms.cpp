// The TIMES process dialog that formview shows, filled as the process tab's New, Edit and Browse
// fill it: BASE the edited scenario, every region selected, and the set flag of the tab's first
// entry in its set combo.

#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "core/text_helpers.h"
#include "formview/form_registry.h"
#include "items/item_dialog.h"
#include "processes/forms/frm_add_item_times.h"
#include "selector/groups_filter.h"

namespace {

// The flag of the entry the tab's set combo lists first (it sorts its entries by text).
std::int32_t FirstSetFlag() {
  const auto entries = selector::ReadSetsFilterEntries(core::ModelDatabase(), "T");
  if (!entries || entries->empty()) return 0;
  return std::min_element(entries->begin(), entries->end(), [](const auto& a, const auto& b) {
           return modUtilities::LowerCase(a.description) < modUtilities::LowerCase(b.description);
         })->flag;
}

// "New" (the default), or "<Edit|Browse> <item>!<region>".
void ShowProcessDialog(const std::string& argument) {
  core::ProgramState& state = core::State();
  state.EditScenarioName = "BASE";
  state.gcolSelectedRegions = state.gcolRegions;
  std::string component = "T", item, region, scenario;
  std::int32_t mode = items::kNewItem;
  std::int32_t flag = FirstSetFlag();
  const size_t blank = argument.find(' ');
  if (blank != std::string::npos) {
    const std::string command = argument.substr(0, blank);
    const std::string key = modUtilities::TrimBlanks(argument.substr(blank + 1));
    const size_t bang = key.find('!');
    mode = command == "Browse" ? items::kBrowseItem : items::kEditItem;
    item = key.substr(0, bang);
    region = bang == std::string::npos ? "" : key.substr(bang + 1);
    scenario = "BASE";
  }
  frmAddItemTIMES dialog;
  dialog.BeforeShow(component, item, region, scenario, mode, flag);
  dialog.ShowModal();
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmAddItemTIMES", "\"New\" (default), or \"Edit <item>!<region>\" or \"Browse <item>!<region>\"",
     ShowProcessDialog},
});

}  // namespace
