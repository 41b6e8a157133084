/*
 * Brings rows of a table in the model database into line with the template, either by merging on
 * the primary key or by emptying and refilling. Both ways first call SameLayoutInBoth, because
 * CopyFields addresses fields by position alone. Template rows then stream through a reader while
 * a recordset on the target adds or edits one row at a time. No transaction is opened here;
 * undoing a partly finished copy rests with the caller.
 */
#include "database/template_rows.h"

#include "database/error_words.h"
#include "database/schema_queries.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modDatabase {

namespace {

// A missing or closed template raises error 91 here, which the handlers of the two public
// functions show like other errors.
dao::Database& TemplateOf(const database::OpenModel& model) {
  const auto& db = model.TemplateDatabase;
  if (!db || !db->IsOpen())
    throw dao::DbError(91, "Object variable or With block variable not set", "TemplateDatabase");
  return *db;
}

// Both databases hold the table with the same field names at the same positions; otherwise the
// difference is shown and False returned.
bool SameLayoutInBoth(ui::Prompt& prompt, const database::OpenModel& model, std::string_view table) {
  dao::Database& source = TemplateOf(model);
  dao::Database& target = database::DatabaseOf(model);
  const std::string name(table);
  if (!basGlob::TableExists(source, table) || !basGlob::TableExists(target, table)) {
    ShowInformation(prompt, "Table " + name + " does not exist in either Template database or Destination database.");
    return false;
  }
  const std::vector<dao::FieldDef> from = source.GetTableDef(table).fields;
  const std::vector<dao::FieldDef> to = target.GetTableDef(table).fields;
  // Equal counts must be established first: the loop below indexes both lists with the same i.
  if (from.size() != to.size()) {
    ShowInformation(prompt,
                    "Table " + name + " has different number of fields in Template database and Destination database.");
    return false;
  }
  for (size_t i = 0; i < from.size(); ++i)
    if (from[i].name != to[i].name) {
      ShowInformation(prompt, "Field " + std::to_string(i) + " in " + name + " has Name " + from[i].name +
                                  " in Template database and Name " + to[i].name + " in Destination database.");
      return false;
    }
  return true;
}

// For {"ScenarioName", "Region"} the second test applies and yields region '-' in scenario BASE;
// when Region leads, the first test wins. Other keys take the whole table.
std::string TemplateRowsSql(std::string_view table, const std::vector<std::string>& keyFields) {
  std::string sql = "SELECT * FROM " + dao::QuoteIdent(table);
  if (!keyFields.empty() && keyFields[0] == "Region") return sql + " WHERE (Region = '-')";
  if (keyFields.size() > 1 && keyFields[1] == "Region")
    return sql + " WHERE (Region = '-') AND (ScenarioName = 'BASE')";
  return sql;
}

// With the default {0, -1} every i is above last, so all fields are copied; with {2, 4} positions
// 0, 1 and those from 5 on are copied.
void CopyFields(const dao::Reader& from, dao::Recordset& to, KeptPositions kept) {
  for (int i = 0; i < from.FieldCount(); ++i)
    if (i < kept.first || i > kept.last) to.Set(i, from.Get(i));
}

}  // namespace

bool UpdateTable(ui::Prompt& prompt, database::OpenModel& model, std::string_view table,
                 const std::vector<std::string>& keyFields, KeptPositions kept) {
  try {
    if (!SameLayoutInBoth(prompt, model, table)) return false;
    dao::Recordset target = database::DatabaseOf(model).OpenTable(table, "PrimaryKey");
    for (dao::Reader source = TemplateOf(model).OpenReader(TemplateRowsSql(table, keyFields)); source.Next();) {
      std::vector<dao::Value> key;
      for (const std::string& field : keyFields) {
        key.push_back(source.Get(field));
        // The check stands before the seek, so a row with an incomplete key stops the update
        // instead of being added.
        if (key.back().IsNull()) throw dao::DbError(dao::err::kInvalidUseOfNull, "Invalid use of Null", field);
      }
      target.Seek("=", key);
      if (target.NoMatch()) {
        target.AddNew();
        // A new row has nothing to keep, so the kept positions are filled from the template too.
        CopyFields(source, target, {});
      } else {
        target.Edit();
        CopyFields(source, target, kept);
      }
      target.Update();
    }
    return true;
  } catch (const std::exception& e) {
    ShowInformation(prompt, "Unexpected error in UpdateTable - Updating table " + std::string(table) +
                                ". Error Number " + NumberAndDescription(e) + ".");
    return false;
  }
}

bool DeleteExistingRowsCopyTemplateRows(ui::Prompt& prompt, database::OpenModel& model, std::string_view table) {
  try {
    if (!SameLayoutInBoth(prompt, model, table)) return false;
    dao::Database& db = database::DatabaseOf(model);
    // Runs after the layout check, so a mismatch leaves the rows in place; a failure later in the
    // copy leaves the table empty or partly filled until the caller rolls back.
    db.Execute("DELETE FROM " + dao::QuoteIdent(table));
    dao::Recordset target = db.OpenTable(table, "PrimaryKey");
    for (dao::Reader source = TemplateOf(model).OpenReader("SELECT * FROM " + dao::QuoteIdent(table)); source.Next();) {
      target.AddNew();
      CopyFields(source, target, {});
      target.Update();
    }
    return true;
  } catch (const std::exception& e) {
    ShowInformation(prompt, "Unexpected error in DeleteExistingRowsCopyTemplateRows - for table " + std::string(table) +
                                ". Error Number " + NumberAndDescription(e) + ".");
    return false;
  }
}

}  // namespace modDatabase
