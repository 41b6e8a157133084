#pragma once
// Small structure changes of a model database used by the version upgrade: a field, an index,
// a table or the relations from a table, each made or removed only when needed. Each returns True
// on success and False after showing its own message; none begins or ends a transaction.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Appends a text field when the table has no field of that name (whatever that field's type).
bool AddNewTextFieldToTable(ui::Prompt& prompt, dao::Database& db, std::string_view table, std::string_view field,
                            int size, bool required, bool allowZeroLength);

// Appends a Yes/No field when missing.
bool AddNewBooleanYesNoFieldToTable(ui::Prompt& prompt, dao::Database& db, std::string_view table,
                                    std::string_view field, bool required, bool defaultValue);

// Adds a non-unique index named after the field on that one field; an index of that name that
// exists already is kept. A missing table or field is a failure.
bool AddIndexToField(ui::Prompt& prompt, dao::Database& db, std::string_view table, std::string_view field);

// Deletes the relations whose primary table it is, then the table; True also when it is absent.
bool DeleteTable(ui::Prompt& prompt, dao::Database& db, std::string_view table);

}  // namespace modDatabase
