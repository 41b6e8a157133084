/*
 * Turns a dialog's argument text into the values its opening needs, after setting the edited
 * scenario and the selected regions in the context.
 */
#include "formview/item_dialog_arguments.h"

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"

namespace formview {

namespace {

std::int32_t ModeNamed(const std::string& command) {
  if (command == "Browse") return core::kBrowseItem;
  if (command == "Copy") return core::kCopyItem;
  return core::kEditItem;
}

}  // namespace

ItemDialogArguments ReadItemDialogArgument(FormContext& context, const std::string& component,
                                           const std::string& argument) {
  database::OpenModel& openModel = context.model;
  context.selection.SetEditScenarioName("BASE");
  openModel.gcolSelectedRegions = openModel.gcolRegions;
  ItemDialogArguments arguments{component, "", "", "BASE", core::kNewItem, 0};
  const size_t blank = argument.find(' ');
  // Text without a blank, such as "New" or nothing, keeps the new-item mode with item and region
  // empty.
  if (blank == std::string::npos) return arguments;
  const std::string key = modUtilities::TrimBlanks(argument.substr(blank + 1));
  const size_t bang = key.find('!');
  arguments.mode = ModeNamed(argument.substr(0, blank));
  // "Copy PPGAS!REGION2" gives PPGAS and REGION2; without a '!', bang is npos, so substr takes the
  // whole key as the item.
  arguments.item = key.substr(0, bang);
  arguments.region = bang == std::string::npos ? "" : key.substr(bang + 1);
  return arguments;
}

}  // namespace formview
