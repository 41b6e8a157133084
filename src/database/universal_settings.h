#pragma once
// The per-database settings table tblUniversal ([Key], [Value], both text; Booleans stored as
// "True" / "False"). Reads of a model's database are cached per open in its TblUniversalCache; keys
// ignore letter case.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// The key's value (text) in the model's database, Null when the stored value is Null, Empty when
// the key is absent or nothing can be read. Uses the model's long-lived tblUniversal recordset;
// caches what it finds.
dao::Value GetTblUniversalValue(database::OpenModel& model, std::string_view key);

// Writes the key's value (a Boolean as "True" / "False", other values as their text) and, unless
// `leaveCacheAlone`, refreshes the cache once the row is written. True when the key had a row,
// False when one was added. A failed write leaves the cache as it was and shows a warning.
bool SetTblUniversalValue(ui::Prompt& prompt, database::OpenModel& model, std::string_view key, const dao::Value& value,
                          bool leaveCacheAlone = false);

// Writes the keys' values in the given order in one transaction of the model's database, and
// refreshes the cache once all are written. A failure rolls every key back, leaves the cache as
// it was, shows the warning of SetTblUniversalValue and answers false.
bool SetTblUniversalValues(ui::Prompt& prompt, database::OpenModel& model,
                           const std::vector<std::pair<std::string, dao::Value>>& values);

// Writes the key's row through `universal`, a tblUniversal table recordset on PrimaryKey of any
// database: the row found by Seek is edited, else one is added (a Boolean as "True" / "False",
// other values as their text). `existed` tells, before anything is written, whether the key had a
// row. Failures raise, with no edit left open.
void WriteTblUniversalRow(dao::Recordset& universal, std::string_view key, const dao::Value& value, bool& existed);

// Writes the key's value into the database's tblUniversal by query, without the long-lived
// recordset and without touching the cache. False after a failure, which is shown.
bool PutToTblUniversal(ui::Prompt& prompt, dao::Database& db, std::string_view key, const dao::Value& value);

// The key's value in the tblUniversal of any open database (a template, the technology library);
// Empty when the key is absent or the table cannot be read.
dao::Value GetTblUniversalValueFromDatabase(dao::Database& database, std::string_view key);

// True for the texts "-1", "yes", "y", "true", "t" and "on" in any letter case with blanks around;
// False for anything else, Empty and Null.
bool IsTrueText(const dao::Value& value);

}  // namespace basGlob
