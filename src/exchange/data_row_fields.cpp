/*
 * Resolves field names to ordinals once, in the constructor. The ordinals hold for recordsets with
 * the same field order as the table given.
 */
#include "exchange/data_row_fields.h"

namespace exchange {

DataRowFields::DataRowFields(const dao::Recordset& table, const std::vector<std::string>& valueFields)
    : Parameter(table.FieldIndex("Parameter")),
      Region(table.FieldIndex("Region")),
      Region2(table.FieldIndex("Region2")),
      Scenario(table.FieldIndex("ScenarioName")),
      LibraryOperator(table.FieldIndex("LibraryOperator")) {
  // Fields are numbered from 1: Items[0] is the ordinal of Item1.
  for (size_t n = 0; n < Items.size(); ++n) Items[n] = table.FieldIndex("Item" + std::to_string(n + 1));
  for (const std::string& field : valueFields) Values.push_back(table.FieldIndex(field));
}

}  // namespace exchange
