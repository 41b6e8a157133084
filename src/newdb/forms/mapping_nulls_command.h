#pragma once
// Run, "Mapping of Nulls to GAMS DD..." of the main window.

#include "core/settings.h"
#include "platform/prompt/prompt.h"

namespace newdb {

// Shows the null-mapping dialog of the family over the active window with the given texts; OK copies
// the dialog's choices into them and answers true, Cancel and the close box leave them and answer
// false. The dialog speaks through `prompt`.
bool ShowMappingNullsInDD(ui::Prompt& prompt, const core::FamilyConstants& family, core::NullMappings& mappings);

}  // namespace newdb
