#pragma once
// Building blocks for the work and facility tables that an open adds to databases made before
// those tables existed: fields as the templates declare them and the "create when missing" step.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/tabledef.h"

namespace core {

dao::FieldDef TextField(std::string name, int size, bool required);
dao::FieldDef LongField(std::string name, bool required);
dao::FieldDef YesNoField(std::string name, bool required);
// The primary key "PrimaryKey" over the fields, in that order.
dao::IndexDef PrimaryKeyOn(std::vector<std::string> fields);

// A model-year column of the data and results tables: "T" followed by the year's digits.
bool IsYearColumn(const std::string& fieldName);

// Creates the table when the database has none of that name; true when it was created.
bool CreateTableIfMissing(dao::Database& database, const dao::TableDef& table);

}  // namespace core
