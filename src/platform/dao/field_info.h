#pragma once
// What the layer knows of one field of a recordset or reader: its name, the kind of value its
// declared type holds, its declared size and whether it may be Null. Internal to the layer.

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/value.h"

namespace dao::detail {

enum class FieldKind { Text, Integer, Real, Bool, Date, Other };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Other;
  int size = 0;          // declared size of a text field; 0 when unlimited
  int integerBits = 64;  // 8 (unsigned byte), 16, 32 or 64 for integer fields
  bool required = false;
  bool noCase = false;   // compared without letter case (COLLATE NOCASE)
  int table = -1;        // which base table writes go to; -1 for a field that cannot be written
  std::string column;    // the base table's column name
};

// Fills kind, size and integer width from a declared type such as "VARCHAR(16)", "BOOLEAN",
// "SMALLINT" or "DATETIME".
void ApplyDeclaredType(FieldInfo& field, const char* declaredType);

// Converts a value for storage in the field as the old engine does on assignment: text that is no
// number into a number field raises 13, an integer out of the field's range 6, text longer than
// the declared size 3163. Empty and Null become Null.
Value CoerceForField(const FieldInfo& field, const Value& value);

// Reads column i of a statement's current row as the field's kind (Yes/No as bool, dates as dates).
Value ReadColumn(sqlite3_stmt* stmt, int index, FieldKind kind);

// Finds fields by name ignoring letter case; the first of two equal names wins. Joined columns
// are also found as "table.column".
class FieldNames {
 public:
  void Add(std::string_view name, int index);
  int Find(std::string_view name) const;  // -1 when absent

 private:
  // Open addressing in a table of a power-of-two size, at most half full: a field is looked up by
  // name for every value set or read, so a lookup neither allocates nor divides.
  struct Slot {
    std::string name;
    int index = -1;  // -1 for a free slot
  };
  static size_t Hash(std::string_view name);
  size_t SlotOf(std::string_view name) const;  // its slot, or the free slot where it would go
  std::vector<Slot> slots_;
  size_t count_ = 0;
};

// The field of `name` in `fields`, raising 3265 when there is none.
int RequireField(const FieldNames& names, std::string_view name);

}  // namespace dao::detail
