#include "selector/forms/sets_filter_dialog.h"

namespace selector {

SetsFilterDialogResult PopulateAndShowEnhanceSubsetItemsForm(std::int32_t, const std::string&) { return {}; }

}  // namespace selector
