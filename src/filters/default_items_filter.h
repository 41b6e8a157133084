#pragma once
// The default process items filter "_ALLPROC" ("All Processes"), which every rule-aware database holds.

namespace modItemsFilterManagement {

// When the database lacks the filter's cell (region "-", row 1, column 3), adds in one transaction
// its cell ("PRC", included), its tblItemsFilters row, its item of component "1" in every region
// and the BASE memberships of those items. A failure is rolled back and reported; the caller goes on.
void AddDefaultTechItemsFiltersToDatabaseIfNotPresent();

}  // namespace modItemsFilterManagement
