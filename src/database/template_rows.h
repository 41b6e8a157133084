#pragma once
// Rows of system tables of the model's database brought up to date from its template database
// (OpenModel::TemplateDatabase) during the version upgrade. Rows are copied field position by field
// position, so the table must have the same fields, under the same names, at the same positions
// in both databases; both layouts are compared before any row is touched. Each returns True on
// success and False after showing its own message.

#include <string>
#include <string_view>
#include <vector>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Positions (0-based, first to last) whose values the model database's rows keep.
struct KeptPositions {
  int first = 0;
  int last = -1;
};

// Every template row updates the model database's row of the same key, or is added when there is
// none; rows the template lacks stay. `keyFields` (one to three) lead the table's primary key, in
// its order. When the first key field is Region only the template's rows of region "-" are used;
// when the second is, only those of region "-" in scenario BASE. A Null key value is an error.
bool UpdateTable(ui::Prompt& prompt, database::OpenModel& model, std::string_view table,
                 const std::vector<std::string>& keyFields, KeptPositions kept = {});

// Replaces every row of the table by the template's rows.
bool DeleteExistingRowsCopyTemplateRows(ui::Prompt& prompt, database::OpenModel& model, std::string_view table);

}  // namespace modDatabase
