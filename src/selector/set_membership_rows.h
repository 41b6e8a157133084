#pragma once
// What the Set Memberships Items Filter dialog reads and writes: the component's sets and
// set-choice rows, read once when it opens, and the users' saved set combinations (tblUserGroups).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "selector/set_tree.h"

namespace selector {

// The sets in GroupOrder, named by NewGroup when `newGroupPresent`, else by Group.
std::vector<SetRow> ReadSetRows(dao::Database& db, const std::string& component, bool newGroupPresent);
// The tables of set-choice rows: the item dialogs' (tblCREATEITEM) and Edit Default Units'
// (tblUNITDEFAULTSEDIT), whose end nodes are the set combinations that carry default units.
enum class SetChoiceTable { CreateItem, UnitDefaultsEdit };
const char* SetChoiceTableName(SetChoiceTable table);

// The set-choice rows in FlagsSelected order.
std::vector<SetChoiceRow> ReadSetChoiceRows(dao::Database& db, const std::string& component,
                                            SetChoiceTable table = SetChoiceTable::CreateItem);

bool IsSavedUserCombination(dao::Database& db, const std::string& component, std::int32_t flag);
void SaveUserCombination(dao::Database& db, const std::string& component, std::int32_t flag,
                         const std::string& description);
void DeleteUserCombination(dao::Database& db, const std::string& component, std::int32_t flag);

}  // namespace selector
