#pragma once
// A named process items filter stored as its list and editor store it: the definition row and
// one included criteria cell in the first row and column.

#include <string>

#include "platform/dao/database.h"

namespace testsupport {

inline void AddItemsFilter(dao::Database& db, const std::string& name, const std::string& description,
                           const std::string& firstCell) {
  db.Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags) VALUES ('-', ?, '1', ?, 1)",
             {name, description});
  db.Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) VALUES ('-', ?, 1, 1, 1, ?)",
             {name, firstCell});
}

}  // namespace testsupport
