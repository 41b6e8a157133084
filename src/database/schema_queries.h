#pragma once
// Whether a table or field exists and how wide a field is. Names ignore letter case.

#include <cstdint>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

bool TableExists(const dao::Database& database, std::string_view table);

// Whether the table of the database has the field; a missing table raises 3078.
bool FieldExists(const dao::Database& database, std::string_view table, std::string_view field);

// The defined size of the field in the database (a text field's width in characters); a missing
// table or field is reported with a warning and gives 0.
std::int16_t CurrentFieldSize(ui::Prompt& prompt, const dao::Database& database, std::string_view table,
                              std::string_view field);

}  // namespace basGlob
