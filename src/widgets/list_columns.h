#pragma once
// Column widths of the report-style lists of the main window, worked out from the list's width.

class QTreeWidget;

namespace ListUtils {

// The scenario and case lists of the home page (lvScenarios, lvSelectedScenarios, lvCases,
// lvSelectedCases): the name columns as wide as the database's scenario names, fixed widths for
// the dates, the status as wide as its design or its widest entry, the rest to the description (at
// least 1600 twips).
void SizeScenarioOrCaseListColumns(QTreeWidget* list);
// The width in twips at which SizeScenarioOrCaseListColumns shows every column of the list: the
// description at its least width.
double ScenarioOrCaseListWidthShowingEveryColumn(const QTreeWidget* list);
// Sizes the columns again when the list's status column is narrower than an entry it shows.
void FitStatusColumn(QTreeWidget* list);

// An item list of a data tab, by its number of columns (3, 4 or 8); other lists are left alone.
void ResizeListViewColumns(QTreeWidget* list);

}  // namespace ListUtils
