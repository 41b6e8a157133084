/*
 * Makes single structure changes that can be repeated without harm: each step treats a structure
 * that is already as wanted as success. The field and table steps look first and then act, while
 * the index step acts and interprets the error. Exceptions end in one shared warning and a false
 * result, so a caller has to check each result before going on to a step that builds on it.
 */
#include "database/schema_steps.h"

#include <string>

#include "core/error_text.h"
#include "database/error_words.h"
#include "database/relationships.h"
#include "database/schema_queries.h"

namespace modDatabase {

namespace {

void ShowStepError(ui::Prompt& prompt, const std::string& procedure, const std::exception& error) {
  core::ShowWarning(prompt,
                    "Error in modDatabase::" + procedure + ": " + NumberAndDescription(error) + ". Contact Veltrane!");
}

}  // namespace

bool AddNewTextFieldToTable(ui::Prompt& prompt, dao::Database& db, std::string_view table, std::string_view field,
                            int size, bool required, bool allowZeroLength) {
  try {
    // Only the name is compared, so an existing field keeps its own size and rules. A missing
    // table raises here and ends as a reported failure, not as true.
    if (basGlob::FieldExists(db, table, field)) return true;
    dao::FieldDef def;
    def.name = std::string(field);
    def.type = dao::FieldType::Text;
    def.size = size;
    def.required = required;
    def.allowZeroLength = allowZeroLength;
    db.AppendField(table, def);
    return true;
  } catch (const std::exception& e) {
    ShowStepError(prompt, "AddNewTextFieldToTable", e);
    return false;
  }
}

bool AddNewBooleanYesNoFieldToTable(ui::Prompt& prompt, dao::Database& db, std::string_view table,
                                    std::string_view field, bool required, bool defaultValue) {
  try {
    if (basGlob::FieldExists(db, table, field)) return true;
    dao::FieldDef def;
    def.name = std::string(field);
    def.type = dao::FieldType::YesNo;
    def.required = required;
    def.defaultValue = dao::Value(defaultValue);
    db.AppendField(table, def);
    return true;
  } catch (const std::exception& e) {
    ShowStepError(prompt, "AddNewBooleanYesNoFieldToTable", e);
    return false;
  }
}

bool AddIndexToField(ui::Prompt& prompt, dao::Database& db, std::string_view table, std::string_view field) {
  try {
    // The index takes the field's name, which is what lets a second call for the same field be
    // recognised by the name clash below.
    db.CreateIndex(table, dao::IndexDef{std::string(field), {std::string(field)}});
    return true;
  } catch (const dao::DbError& e) {
    // Must be tested before the message: on a repeated call this error is the expected outcome and
    // counts as success.
    if (e.Number() == dao::err::kIndexExists) return true;
    ShowStepError(prompt, "AddIndexToField", e);
    return false;
  } catch (const std::exception& e) {
    ShowStepError(prompt, "AddIndexToField", e);
    return false;
  }
}

bool DeleteTable(ui::Prompt& prompt, dao::Database& db, std::string_view table) {
  try {
    if (!basGlob::TableExists(db, table)) return true;
    // The relations go first because a table that is still the primary side of one can't be
    // dropped. The throwing variant is used so that a failure gives a single message, from the
    // handler below.
    DropRelationshipsFrom(db, table);
    db.DropTable(table);
    return true;
  } catch (const std::exception& e) {
    ShowStepError(prompt, "DeleteTable", e);
    return false;
  }
}

}  // namespace modDatabase
