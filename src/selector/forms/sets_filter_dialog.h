#pragma once
// The Set Memberships Items Filter dialog as a tab's "Sets Filter..." opens it.

#include <cstdint>
#include <string>

#include "platform/prompt/prompt.h"

namespace database {
struct OpenModel;
}

namespace selector {

struct SetsFilterDialogResult {
  bool OKPressed = false;
  bool DeletePressed = false;  // a saved combination was deleted
  std::int32_t CurrentFlagWithoutRootUnlessOnlyRoot = 0;
};

// Shows the dialog on the sets of `component`, opened on `originalFlag`, and returns when it has
// closed; a component without a set tree answers as if cancelled.
SetsFilterDialogResult PopulateAndShowEnhanceSubsetItemsForm(ui::Prompt& prompt, const database::OpenModel& model,
                                                             bool timesFamily, std::int32_t originalFlag,
                                                             const std::string& component);

}  // namespace selector
