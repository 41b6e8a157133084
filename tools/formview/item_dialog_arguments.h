#pragma once
// The arguments of the item dialogs that formview shows: "New" (the default), or
// "<Edit|Browse|Copy> <item>[!<region>]", read as the data tab's command would pass them, with
// BASE the edited scenario and every region selected.

#include <cstdint>
#include <string>

#include "formview/form_context.h"

namespace formview {

struct ItemDialogArguments {
  std::string component;
  std::string item;
  std::string region;
  std::string scenario;
  std::int32_t mode = 0;
  std::int32_t groupFlag = 0;
};

// Sets BASE editable in the context's selection and selects every region of its model, then reads
// the argument.
ItemDialogArguments ReadItemDialogArgument(FormContext& context, const std::string& component,
                                           const std::string& argument);

}  // namespace formview
