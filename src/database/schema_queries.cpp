/*
 * Answers questions about the structure of an open database by reading its definitions, without
 * changing anything.
 */
#include "database/schema_queries.h"

#include "core/error_text.h"

namespace basGlob {

bool TableExists(const dao::Database& database, std::string_view table) { return database.TableExists(table); }

// GetTableDef raises for a missing table, so false means only that the table is there and lacks
// the field.
bool FieldExists(const dao::Database& database, std::string_view table, std::string_view field) {
  return database.GetTableDef(table).Field(field) != nullptr;
}

std::int16_t CurrentFieldSize(ui::Prompt& prompt, const dao::Database& database, std::string_view table,
                              std::string_view field) {
  try {
    // The result is narrowed to 16 bits, so it holds sizes up to 32767.
    return static_cast<std::int16_t>(database.FieldSize(table, field));
  } catch (const dao::DbError& e) {
    core::ShowWarning(prompt, "Unexpected error in basGlob::CurrentFieldSize " + std::to_string(e.Number()) + " " +
                                  e.Description() + ".\nPlease contact Veltrane!");
    return 0;
  }
}

}  // namespace basGlob
