#pragma once
// Table definitions as the old engine exposes them: fields in order with type and declared size,
// indexes (the unique "PrimaryKey" index and named ones) and relations with their cascade rules.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/value.h"

namespace dao {

// Declared in SQLite as: Text VARCHAR(n) COLLATE NOCASE CHECK(length(col) <= n); Memo TEXT
// COLLATE NOCASE; Long INTEGER; Integer SMALLINT; Byte TINYINT; YesNo BOOLEAN; Single FLOAT;
// Double DOUBLE; Date DATETIME; AutoNumber INTEGER PRIMARY KEY AUTOINCREMENT.
enum class FieldType { Text, Memo, Long, Integer, Byte, YesNo, Single, Double, Date, AutoNumber };

struct FieldDef {
  std::string name;
  FieldType type = FieldType::Text;
  int size = 255;              // declared size of a Text field; unused for other types
  bool required = false;       // NOT NULL
  bool allowZeroLength = true; // false adds CHECK(length(col) > 0)
  Value defaultValue;          // Empty: no default; a DateTime default of Now() is written as defaultNow
  bool defaultNow = false;     // DEFAULT (the current local time)
};

struct IndexDef {
  std::string name;  // "PrimaryKey" for the primary key
  std::vector<std::string> fields;
  bool unique = false;
  bool primary = false;
  bool foreign = false;  // made for a relation of this table; follows the relation, not copied
};

enum class RelationAction { Cascade, Restrict };

struct RelationDef {
  std::string name;  // by our rule: primary table + foreign table (+ a number when repeated)
  std::string primaryTable;
  std::string foreignTable;
  std::vector<std::string> primaryFields;
  std::vector<std::string> foreignFields;  // in the order of primaryFields
  RelationAction onUpdate = RelationAction::Cascade;
  RelationAction onDelete = RelationAction::Cascade;
  bool oneToOne = false;
};

struct TableDef {
  std::string name;
  std::vector<FieldDef> fields;
  std::vector<IndexDef> indexes;  // the primary key, when any, is among them with primary = true
  std::vector<RelationDef> relations;  // the relations in which this table is the foreign table

  const FieldDef* Field(std::string_view fieldName) const;        // letter case ignored
  const IndexDef* Index(std::string_view indexName) const;        // letter case ignored
  const IndexDef* PrimaryKey() const;
};

// Converts a value for storage in the field as an assignment to it does: text that is no number
// into a number field raises 13, an integer out of the field's range 6, text longer than the
// declared size 3163; "True" and "False" go into a Yes/No field as 1 and 0. Empty and Null become
// Null.
Value CoerceForField(const FieldDef& field, const Value& value);

}  // namespace dao
