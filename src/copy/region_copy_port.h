#pragma once
// The region copy dialog's set-up and answer (core/region_copy_port.h) applied to and read from the
// dialog without its window.

#include "copy/region_copy_dialog.h"
#include "core/region_copy_port.h"

namespace copyitems {

// Sets the dialog up as a caller does, member by member in the dialog's order.
void ApplyRegionCopySetup(RegionCopyDialog& dialog, const RegionCopySetup& setup);
// What the dialog holds for the caller once it has closed.
RegionCopyResult RegionCopyResultOf(const RegionCopyDialog& dialog);

}  // namespace copyitems
