#pragma once
// Column widths of the report-style lists of the main window, worked out from the list's width.

class QTreeWidget;

namespace ListUtils {

// The scenario and case lists of the home page (lvScenarios, lvSelectedScenarios, lvCases,
// lvSelectedCases): each column but the description as wide as its entries and caption, the rest
// to the description (at least 1600 twips), whose longer entries wrap onto further lines, so that
// every text shows whole.
void SizeScenarioOrCaseListColumns(QTreeWidget* list);
// The width in twips at which SizeScenarioOrCaseListColumns shows every column of the list: the
// other columns at least as wide as designed (the names as `scenarioNameWidth` characters, the
// database's scenario names, the dates, the status), the description at its least width.
double ScenarioOrCaseListWidthShowingEveryColumn(const QTreeWidget* list, int scenarioNameWidth);
// Sizes the columns again when a column but the description is no longer as wide as its entries.
void FitColumnsToEntries(QTreeWidget* list);

// An item list of a data tab, by its number of columns (3, 4 or 8); other lists are left alone.
// `itemNameWidth`: the characters of the database's item names.
void ResizeListViewColumns(QTreeWidget* list, int itemNameWidth);

}  // namespace ListUtils
