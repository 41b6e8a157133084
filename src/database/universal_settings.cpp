/*
 * Reads and writes key/value rows of tblUniversal by two routes: through the model's open
 * recordset together with its cache, or by plain SQL on a given database, which leaves the cache
 * alone. The recordset writers share WriteTblUniversalRow and touch the cache only after the row,
 * or the whole transaction, is written. Values pass through StoredValue on their way to the table,
 * and the cache is given the same converted form. Database errors end here as a warning or an
 * Empty result, except in WriteTblUniversalRow, which passes them on.
 */
#include "database/universal_settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "platform/dao/nocase.h"

namespace basGlob {

namespace {

// The text a value is stored as: Booleans as "True" / "False", numbers and dates as their text.
dao::Value StoredValue(const dao::Value& value) {
  // Null and Empty are both stored as Null, so a later read cannot tell which of them was written.
  if (value.IsNullOrEmpty()) return dao::Value::Null();
  return dao::Value(value.ToText());
}

void Remember(database::OpenModel& model, std::string_view key, const dao::Value& value) {
  auto& cache = model.TblUniversalCache;
  // The old entry goes first, so Add never meets a key that is already there.
  if (cache.Contains(key)) cache.Remove(key);
  cache.Add(key, value);
}

void ReportWriteFailure(ui::Prompt& prompt, const dao::DbError& e) {
  core::ShowWarning(prompt, core::UnexpectedErrorText("basGlob::SetTblUniversalValue", e, core::ContactNote::OwnLine));
}

}  // namespace

dao::Value GetTblUniversalValue(database::OpenModel& model, std::string_view key) {
  // A cached Null is a valid answer and saves the Seek; only an Empty entry is treated as not
  // cached.
  if (const dao::Value* cached = model.TblUniversalCache.Find(key); cached && !cached->IsEmpty()) return *cached;
  try {
    auto& universal = model.Recordsets.Universal;
    if (!universal) return {};
    universal->Seek("=", {dao::Value(key)});
    // An absent key is not remembered, so the next call seeks again and finds a row added in the
    // meantime.
    if (universal->NoMatch()) return {};
    const dao::Value value = universal->Get("Value");
    Remember(model, key, value);
    return value;
  } catch (const dao::DbError&) {
    return {};
  }
}

void WriteTblUniversalRow(dao::Recordset& universal, std::string_view key, const dao::Value& value, bool& existed) {
  universal.Seek("=", {dao::Value(key)});
  existed = !universal.NoMatch();
  try {
    if (existed) {
      universal.Edit();
    } else {
      universal.AddNew();
      universal.Set("Key", dao::Value(key));
    }
    universal.Set("Value", StoredValue(value));
    universal.Update();
  } catch (const dao::DbError&) {
    // An Update that failed can leave the edit pending on this long-lived recordset, so it is
    // cancelled before the error goes on to the caller.
    if (universal.EditMode()) universal.CancelUpdate();
    throw;
  }
}

bool SetTblUniversalValue(ui::Prompt& prompt, database::OpenModel& model, std::string_view key, const dao::Value& value,
                          bool leaveCacheAlone) {
  bool existed = false;
  try {
    auto& universal = model.Recordsets.Universal;
    if (!universal) throw dao::DbError(91, "Object variable or With block variable not set", "tblUniversal");
    WriteTblUniversalRow(*universal, key, value, existed);
  } catch (const dao::DbError& e) {
    ReportWriteFailure(prompt, e);
    // After a failure the result still tells only whether a row was found, and is False if the
    // error came before the Seek finished; it is no sign of success.
    return existed;
  }
  // The converted value is cached, so that a cached read gives the same text as a read of the row.
  if (!leaveCacheAlone) Remember(model, key, StoredValue(value));
  return existed;
}

bool SetTblUniversalValues(ui::Prompt& prompt, database::OpenModel& model,
                           const std::vector<std::pair<std::string, dao::Value>>& values) {
  try {
    auto& universal = model.Recordsets.Universal;
    if (!universal) throw dao::DbError(91, "Object variable or With block variable not set", "tblUniversal");
    dao::TransactionGuard transaction(database::DatabaseOf(model));
    bool existed = false;
    // A key listed twice is edited again, so its last value wins here and in the cache loop below.
    for (const auto& [key, value] : values) WriteTblUniversalRow(*universal, key, value, existed);
    transaction.Commit();
  } catch (const dao::DbError& e) {
    ReportWriteFailure(prompt, e);
    return false;
  }
  // Runs after the commit: filling the cache earlier would leave it with values that a rollback
  // had taken out of the table.
  for (const auto& [key, value] : values) Remember(model, key, StoredValue(value));
  return true;
}

bool PutToTblUniversal(ui::Prompt& prompt, dao::Database& db, std::string_view key, const dao::Value& value) {
  try {
    const dao::Value stored = StoredValue(value);
    // An update count of 0 means that the key has no row yet, and only then is one inserted.
    if (db.Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = ?", {stored, dao::Value(key)}) == 0)
      db.Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES (?, ?)", {dao::Value(key), stored});
    return true;
  } catch (const dao::DbError& e) {
    core::ShowWarning(prompt, "basGlob::PutToTblUniversal - unexpected error " + std::to_string(e.Number()) + " " +
                                  e.Description() + "\nContact Veltrane!");
    return false;
  }
}

dao::Value GetTblUniversalValueFromDatabase(dao::Database& database, std::string_view key) {
  try {
    return database.Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = ?", {dao::Value(key)});
  } catch (const dao::DbError&) {
    return {};
  }
}

bool IsTrueText(const dao::Value& value) {
  if (value.IsNullOrEmpty()) return false;
  // " Yes " is trimmed to "Yes" and matches "yes"; "1" matches none of the texts and counts as
  // False.
  const std::string text = modUtilities::TrimBlanks(value.ToText());
  static const std::array<std::string_view, 6> kTrueTexts = {"-1", "yes", "y", "true", "t", "on"};
  return std::any_of(kTrueTexts.begin(), kTrueTexts.end(),
                     [&](std::string_view t) { return dao::EqualsNoCase(text, t); });
}

}  // namespace basGlob
