#pragma once
// The rows that describe one item: its declaration in a region (tblITEMS), its set memberships in a
// scenario (tblSETS) and its comment there (tblItemsComments). Every item dialog writes them through
// these writers on OK. They check nothing about the item and write exactly what they are given;
// they neither stamp the scenario's ModifyDate nor open a transaction of their own.
//
// The adding and editing writers report any database failure (a key violation among them) by
// returning false, having written nothing and shown nothing.

#include <cstdint>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// The IsLibraryTechnology value stored for an item: the caller's flag for processes (component
// exactly "T"), false for every other component.
bool LibraryTechnologyFlagFor(std::string_view component, bool libraryTechnology);

// Adds the item-region's tblITEMS row. Unit rows left under that key without an item row go first.
bool AddTblItemsRow(dao::Database& db, std::string_view component, std::string_view item, std::string_view region,
                    std::string_view description, bool libraryTechnology);

// Rewrites the tblITEMS row of (oldItem, region). With the same name and description (compared
// exactly) nothing is written. A stored Null description counts as different from any new one.
// A missing row: with `quietWhenMissing`, sets `*missing` and returns true; otherwise warns
// "Error in modDatabase::EditTblItems - unable to find <criteria> !" and returns false.
// A new item name is carried by the database into the item's set, comment and unit rows; unit rows
// left under the new key without an item row give way to the item's own.
bool EditTblItems(ui::Prompt& prompt, dao::Database& db, std::string_view oldItem, std::string_view component,
                  std::string_view newItem, std::string_view region, std::string_view newDescription,
                  bool libraryTechnology, bool quietWhenMissing = false, bool* missing = nullptr);

bool AddTblSetsRow(dao::Database& db, std::string_view scenario, std::string_view item, std::string_view region,
                   std::int32_t groupFlags);

// Changes the comment row of (oldScenario, oldItem, region) to the new scenario, name and comment,
// or deletes it when the new comment is empty. Without such a row, adds one under `editScenario`
// (not `newScenario`) when the new comment is not empty.
bool UpdateTblItemsComments(dao::Database& db, std::string_view oldScenario, std::string_view oldItem,
                            std::string_view region, std::string_view newScenario, std::string_view newItem,
                            std::string_view newComment, std::string_view editScenario);

// Adds the comment row; an empty comment writes nothing and gives true.
bool AddTblItemsCommentsRow(dao::Database& db, std::string_view scenario, std::string_view item,
                            std::string_view region, std::string_view comment);

}  // namespace modDatabase
