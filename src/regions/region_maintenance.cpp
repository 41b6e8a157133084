/*
 * Changes, switches and deletes existing regions, each in one transaction, and brings the model's
 * collections into line afterwards. The tables to rewrite are found from the open database's own
 * structure, by looking for Region and Region2 columns; the market region of trade processes is
 * handled apart because its column has another name. Errors are caught at the public functions,
 * which show them or hand back their text, while the helpers let them pass so that the transaction
 * is undone first.
 */
#include "regions/region_maintenance.h"

#include <exception>
#include <vector>

#include "core/error_text.h"
#include "core/line_break.h"
#include "database/open_model.h"
#include "database/model_family.h"
#include "database/open_time_repairs.h"
#include "platform/dao/sql_text.h"
#include "regions/region_collections.h"
#include "regions/region_failures.h"

namespace modMultiRegion {

namespace {

// The tables of the open database that carry a region name, with those of their fields that do.
struct RegionTable {
  std::string table;
  std::vector<std::string> fields;
};

// Asks the database each time instead of keeping a fixed list, so a table that gains one of the
// two columns is covered without a change here.
std::vector<RegionTable> TablesNamingRegions(const dao::Database& db) {
  std::vector<RegionTable> tables;
  for (const std::string& table : db.TableNames()) {
    // Linked views are left out, so neither a rename nor a delete writes through them.
    if (db.IsLinkedView(table)) continue;
    RegionTable entry{table, {}};
    for (const char* field : {"Region", "Region2"})
      if (db.FieldExists(table, field)) entry.fields.emplace_back(field);
    // Every entry returned has at least one field. DeleteRegionRows depends on this: with none,
    // its WHERE would have no condition.
    if (!entry.fields.empty()) tables.push_back(std::move(entry));
  }
  return tables;
}

// A trade process's market region is held by no relation: it follows the region by hand.
void ReplaceMarketRegion(dao::Database& db, const std::string& region, const std::string& replacement) {
  // The column is looked up first, since an UPDATE naming a missing column would fail and undo the
  // whole operation.
  if (db.FieldExists("tblTradeProcessAttributes", "MarketRegion"))
    db.Execute("UPDATE tblTradeProcessAttributes SET MarketRegion = ? WHERE MarketRegion = ?", {replacement, region});
}

// The cascades from tblRegions do not fire when the names differ in letter case only, and do not
// reach every table: this writes the new spelling wherever the old name still stands.
void RenameRegionRows(dao::Database& db, const std::string& oldName, const std::string& newName) {
  for (const RegionTable& entry : TablesNamingRegions(db))
    for (const std::string& field : entry.fields) {
      const std::string column = dao::QuoteIdent(field);
      // One statement for each column, so a row naming the region in both Region and Region2 has
      // each replaced independently.
      db.Execute("UPDATE " + dao::QuoteIdent(entry.table) + " SET " + column + " = ? WHERE " + column + " = ?",
                 {newName, oldName});
    }
  ReplaceMarketRegion(db, oldName, newName);
}

void DeleteRegionRows(dao::Database& db, const std::string& region) {
  for (const RegionTable& entry : TablesNamingRegions(db)) {
    std::string condition;
    dao::Params params;
    // With both columns present the condition becomes Region = ? OR Region2 = ?, and the name is
    // bound twice. Rows of other regions that refer to this one through Region2 are therefore
    // deleted too.
    for (const std::string& field : entry.fields) {
      condition += (condition.empty() ? "" : " OR ") + dao::QuoteIdent(field) + " = ?";
      params.emplace_back(region);
    }
    db.Execute("DELETE FROM " + dao::QuoteIdent(entry.table) + " WHERE " + condition, params);
  }
  // The trade process keeps its other attributes, with no market region, as when it has no links.
  ReplaceMarketRegion(db, region, "");
}

// The old name must go before the new one is looked up: the keys ignore letter case, so for "abc"
// to "ABC" the old entry would pass for the new one and the new spelling would never be added.
void ReplaceSelectedRegion(database::OpenModel& model, const std::string& oldName, const std::string& newName) {
  dao::KeyedCollection<std::string>& selected = model.gcolSelectedRegions;
  if (!selected.Contains(oldName)) return;
  selected.Remove(oldName);
  if (!selected.Contains(newName)) selected.Add(newName, newName);
}

// The region's new details in one transaction of their own; a failure reaches the caller with
// nothing changed.
void WriteRegionDetails(dao::Database& db, bool times, const std::string& oldName, const std::string& newName,
                        const std::string& description, const std::string& comment, bool internal) {
  const bool renamed = newName != oldName;
  dao::TransactionGuard transaction(db);
  // The SQL text and the parameters grow side by side, and their order must match. A renamed
  // internal region in the TIMES family binds description, new name, 3, comment and finally the
  // old name for the WHERE.
  std::string sql = "UPDATE tblRegions SET Description = ?, ";
  dao::Params params{description};
  if (renamed) {
    sql += "Region = ?, ";
    params.emplace_back(newName);
  }
  if (times) {
    sql += "GroupFlags = ?, ";
    params.emplace_back(internal ? 3 : 5);
  }
  sql += "Comment = ? WHERE (Region = ?)";
  params.push_back(comment.empty() ? dao::Value::Null() : dao::Value(comment));
  params.emplace_back(oldName);
  db.Execute(sql, params);
  // Follows the tblRegions update, so the new name already exists there when the other tables are
  // pointed at it.
  if (renamed) RenameRegionRows(db, oldName, newName);
  // Uses the new name, as the old one no longer stands in the tables. A change to external removes
  // nothing here.
  if (times && internal) modDatabase::AddProcPCGWhereMissing(db, {newName});
  transaction.Commit();
}

}  // namespace

bool UpdateRegionDetails(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& oldName,
                         const std::string& newName, const std::string& description, const std::string& comment,
                         bool internal) {
  // "_GLOBAL" cannot be edited; it is refused without a message, before anything is written.
  if (oldName == kGlobalRegion) return false;
  try {
    WriteRegionDetails(database::DatabaseOf(model), timesFamily, oldName, newName, description, comment, internal);
  } catch (const std::exception& error) {
    if (regions::IsNameTaken(error))
      regions::ShowRegionAlreadyExists(prompt);
    else
      regions::ShowRegionFailure(prompt, "The following error occurred attempting to update this region's details:",
                                 error,
                                 "Could Not Update Region Details");
    return false;
  }
  // Reached only after a successful commit, so the selection never takes a name that was not
  // stored.
  if (newName != oldName) ReplaceSelectedRegion(model, oldName, newName);
  // A rename can change the region's place in the name order and a new kind its list, so
  // everything is read again.
  LoadRegionCollections(model, timesFamily);
  return true;
}

bool UpdateRegionDetailsQuietly(database::OpenModel& model, bool timesFamily, const std::string& region,
                                const std::string& description, const std::string& comment, bool internal,
                                std::string& failure) {
  failure.clear();
  // Here False comes with an empty `failure`, which tells this refusal apart from an error.
  if (region == kGlobalRegion) return false;
  try {
    // The same name is passed as old and new, so the Region column is not written and no other
    // table is searched for it.
    WriteRegionDetails(database::DatabaseOf(model), timesFamily, region, region, description, comment, internal);
  } catch (const std::exception& error) {
    failure = regions::RegionFailureText(error);
    return false;
  }
  LoadRegionCollections(model, timesFamily);
  return true;
}

bool ToggleRegionStatus(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region, bool internal) {
  // The other family has no internal and external regions to switch between.
  if (!timesFamily) return false;
  dao::Database& db = database::DatabaseOf(model);
  try {
    dao::TransactionGuard transaction(db);
    db.Execute("UPDATE tblRegions SET GroupFlags = ? WHERE (Region = ?)", {internal ? 3 : 5, region});
    // In the same transaction as the switch, so the region does not become internal if adding the
    // placeholder fails.
    if (internal) modDatabase::AddProcPCGWhereMissing(db, {region});
    transaction.Commit();
  } catch (const std::exception& error) {
    regions::ShowRegionFailure(prompt, "Unexpected error in modMultiRegion::ToggleRegionStatus - ", error,
                               "Could Not Toggle Region's Internal/External Setting");
    return false;
  }
  // Moves the name between the two lists without a reload; gcolRegions holds it either way. The
  // Contains tests let a region be set to the kind it already has without a duplicate or a failed
  // removal.
  auto& joined = internal ? model.gcolInternalRegions : model.gcolExternalRegions;
  auto& left = internal ? model.gcolExternalRegions : model.gcolInternalRegions;
  if (!joined.Contains(region)) joined.Add(region, region);
  if (left.Contains(region)) left.Remove(region);
  return true;
}

bool DeleteRegion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily, const std::string& region) {
  dao::Database& db = database::DatabaseOf(model);
  bool deleted = false;
  try {
    dao::TransactionGuard transaction(db);
    db.Execute("DELETE FROM tblRegions WHERE (Region = ?)", {region});
    // Takes the rows that deleting the tblRegions row has not already removed, and clears the
    // market region where it names this one.
    DeleteRegionRows(db, region);
    transaction.Commit();
    // Set after the commit, so a commit that fails still gives False.
    deleted = true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt,
                      "An error occurred whilst attempting to delete region '" + region + "'" + kLineBreak +
                          regions::ErrorNumberText(error),
                      "Error Attempting to Delete Region");
  }
  // This and the reload run after a failure as well: the region then leaves the selection but is
  // listed again, as the collections are filled from the table.
  if (model.gcolSelectedRegions.Contains(region)) model.gcolSelectedRegions.Remove(region);
  LoadRegionCollections(model, timesFamily);
  return deleted;
}

}  // namespace modMultiRegion
