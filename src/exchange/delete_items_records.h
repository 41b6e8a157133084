#pragma once
// Delete-items records of a workbook: each names a component and a criterion on item names, and the
// items of that component in the sheet's region whose names meet it are deleted from tblITEMS. The
// template's relations decide what goes with an item: its set rows in every scenario, its comments
// and its unit rows go; data rows name items by text and stay. FEQ and the TOTAL_ items are never
// deleted. Every value is bound.

#include <string>
#include <string_view>

#include "exchange/import_record.h"
#include "exchange/import_run.h"

namespace ListUtils {

// Checks the record's shape (keyword, component, criterion) and its component (one of
// A, C, D, E, L, M, S, T, letter case ignored); the criterion is handed back even after a refused
// component. A refusal is logged, counted and raises `error`.
void ParseDeleteItemsRecord(exchange::ImportRun& run, const exchange::ImportRecord& record, bool& error,
                            std::string& component, std::string& criterion);

// Unless `error` is raised: logs the items the criterion selects in the region and deletes them,
// adding their number to `deletedItems`. An unreadable criterion or a failure is logged, counted
// and raises `error`.
void ProcessScenarioThisDeleteItem(exchange::ImportRun& run, bool& error, std::string_view component,
                                   std::string_view region, std::string_view criterion, long& deletedItems);

}  // namespace ListUtils
