#pragma once
// PROVISIONAL: the driver's own quiet region creation and update, installed into the import's
// region-writes seam (exchange/region_writes.h) until the region subsystem installs its quiet
// CreateRegion and UpdateRegionDetails. A new region gets its row and the copy of the template
// region that the template build makes (templates/derived-rows.sql).

namespace xchg {

void InstallProvisionalRegionWrites();

}  // namespace xchg
