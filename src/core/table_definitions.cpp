/*
 * Builds field and index definitions from which callers put together a table, which is then
 * created only if its name is still free. A separate test recognises year columns by their name
 * alone.
 */
#include "core/table_definitions.h"

namespace core {

dao::FieldDef TextField(std::string name, int size, bool required) {
  dao::FieldDef field;
  field.name = std::move(name);
  field.type = dao::FieldType::Text;
  field.size = size;
  field.required = required;
  return field;
}

dao::FieldDef LongField(std::string name, bool required) {
  dao::FieldDef field;
  field.name = std::move(name);
  field.type = dao::FieldType::Long;
  field.required = required;
  return field;
}

dao::FieldDef YesNoField(std::string name, bool required) {
  dao::FieldDef field;
  field.name = std::move(name);
  field.type = dao::FieldType::YesNo;
  field.required = required;
  // A row added without a value for this field gets False, which also satisfies `required`.
  field.defaultValue = dao::Value(false);
  return field;
}

dao::IndexDef PrimaryKeyOn(std::vector<std::string> fields) {
  dao::IndexDef key;
  key.name = "PrimaryKey";
  key.fields = std::move(fields);
  key.unique = true;
  key.primary = true;
  return key;
}

bool CreateTableIfMissing(dao::Database& database, const dao::TableDef& table) {
  // A table of that name is left as it is; its fields are not compared with the definition.
  if (database.TableExists(table.name)) return false;
  database.CreateTable(table);
  return true;
}

bool IsYearColumn(const std::string& fieldName) {
  // The search starts behind the "T": "T2005" passes, while "T", "t2005" and "T20A" do not.
  return fieldName.size() > 1 && fieldName[0] == 'T' &&
         fieldName.find_first_not_of("0123456789", 1) == std::string::npos;
}

}  // namespace core
