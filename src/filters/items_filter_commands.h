#pragma once
// The commands that change the items filter store, each in one transaction (a savepoint inside a
// caller's): a filter's definition row, its cells, its items and BASE set rows in every region and
// the data rows that name it change together or not at all. Every name, description, comment and
// criterion is bound, so it is stored as typed. Each command shows its own failure.

#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"

namespace filters {

// One criteria grid of the editor: rows of nine cells in the column order of the cells table; an
// empty text is an empty cell.
using CriteriaGrid = std::vector<std::array<std::string, 9>>;

}  // namespace filters

namespace modItemsFilterManagement {

// The filter's texts name sets as the model's NewGroup flag says.
bool NewItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, const filters::CriteriaGrid& included,
                    const filters::CriteriaGrid& excluded, const std::string& name, const std::string& description,
                    const std::string& comment);
// As NewItemsFilter: the grids hold the copied filter's cells as the editor shows them.
bool CopyItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, const filters::CriteriaGrid& included,
                     const filters::CriteriaGrid& excluded, const std::string& copiedName, const std::string& name,
                     const std::string& description, const std::string& comment);
// Renames the filter when the new name differs in any character, letter case included; a rename
// carries the operator-parameter mappings and, in the TIMES family, the rule-based constraint rows
// that name it.
bool EditItemsFilter(ui::Prompt& prompt, const database::OpenModel& model, bool timesFamily,
                     const filters::CriteriaGrid& included, const filters::CriteriaGrid& excluded,
                     const std::string& oldName, const std::string& newName, const std::string& description,
                     const std::string& comment);
// Removes the filter, its items and (in the TIMES family) its rule rows; the operator parameters it
// limited then act on "_ALLPROC".
bool DeleteItemsFilter(ui::Prompt& prompt, dao::Database& db, bool timesFamily, const std::string& name);
// Removes every filter but "_ALLPROC".
bool DeleteItemsFilterAll(ui::Prompt& prompt, dao::Database& db, bool timesFamily);

// Stores the non-empty cells of the grid as cells of one side of the filter, untrimmed, its rows
// numbered from 1 without the empty ones; inside the caller's transaction. False after its message.
bool SaveSpreadContents(ui::Prompt& prompt, dao::Database& db, const filters::CriteriaGrid& grid, bool included,
                        const std::string& region, const std::string& name);

// True when rule-based constraint rows (in the family's rule columns) name the filter; `list` then
// holds the constraints, sorted, joined by ", ".
bool FilterInUseForRuleBasedConstraints(ui::Prompt& prompt, dao::Database& db, const core::FamilyConstants& family,
                                        const std::string& name, std::string& list);
// True when operator parameters are limited by the filter; `list` then holds them, one per mapping.
bool FilterInUseForOperatorParameters(ui::Prompt& prompt, dao::Database& db, const std::string& name,
                                      std::string& list);
// True when an item of any component has the name; `list` then holds the components' descriptions
// in the order of their letters.
bool NameAlreadyUsedInDatabase(ui::Prompt& prompt, const database::OpenModel& model, const std::string& name,
                               std::string& list);
// The filter's stored comment (possibly Null); the empty text when there is no such filter.
dao::Value GetItemsFilterComment(dao::Database& db, const std::string& region, const std::string& name);

}  // namespace modItemsFilterManagement
