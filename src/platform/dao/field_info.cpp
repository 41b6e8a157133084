/*
 * Turns a column's declared type into a field kind, then uses that kind in both directions: values
 * are coerced and range-checked against it before they are stored, and column values are read back
 * by it. The public overload for table definitions builds a temporary field description and takes
 * the same checks, so both ways of describing a field follow one set of rules. The name table at
 * the end maps field names to their indexes by hashing without letter case.
 */
#include "platform/dao/field_info.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/dao/tabledef.h"

namespace dao::detail {

namespace {

bool Has(const std::string& upperType, const char* word) { return upperType.find(word) != std::string::npos; }

// Skips UTF-8 continuation bytes (10xxxxxx), so the count is of code points: "é" is the two bytes
// C3 A9 and counts as one.
size_t CharacterCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// The first matching word decides, so the order of the tests matters: TINYINT, SMALLINT and BIGINT
// all contain INT and must come before it. A null or empty type gives Other.
void ApplyDeclaredType(FieldInfo& field, const char* declaredType) {
  std::string type = declaredType ? declaredType : "";
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  field.size = 0;
  field.integerBits = 64;
  if (type.empty()) {
    field.kind = FieldKind::Other;
  } else if (Has(type, "CHAR") || Has(type, "TEXT") || Has(type, "CLOB")) {
    field.kind = FieldKind::Text;
    // Parsing stops at the first character that is no digit: "VARCHAR(16)" gives 16, while "TEXT"
    // has no parenthesis and keeps 0, which means unlimited.
    if (const auto open = type.find('('); open != std::string::npos) field.size = std::atoi(type.c_str() + open + 1);
  } else if (Has(type, "BOOL") || type == "BIT" || type == "YESNO") {
    field.kind = FieldKind::Bool;
  } else if (Has(type, "DATE") || Has(type, "TIME")) {
    field.kind = FieldKind::Date;
  } else if (Has(type, "TINYINT")) {
    field.kind = FieldKind::Integer;
    field.integerBits = 8;
  } else if (Has(type, "SMALLINT")) {
    field.kind = FieldKind::Integer;
    field.integerBits = 16;
  } else if (Has(type, "BIGINT")) {
    field.kind = FieldKind::Integer;
  } else if (Has(type, "INT") || type == "LONG") {
    field.kind = FieldKind::Integer;  // a Long of the old engine
    field.integerBits = 32;
  } else if (Has(type, "REAL") || Has(type, "FLOA") || Has(type, "DOUB") || Has(type, "NUM") || Has(type, "DEC") ||
             type == "SINGLE" || type == "CURRENCY") {
    field.kind = FieldKind::Real;
  } else {
    field.kind = FieldKind::Other;
  }
}

Value CoerceForField(const FieldInfo& field, const Value& value) {
  if (value.IsNullOrEmpty()) return Value::Null();
  switch (field.kind) {
    case FieldKind::Text: {
      std::string text = value.ToText();
      // The limit counts characters, not bytes, so accented text is not refused early.
      if (field.size > 0 && CharacterCount(text) > static_cast<size_t>(field.size))
        throw DbError(err::kFieldTooSmall, "The field is too small to accept the amount of data you attempted to add.",
                      field.name);
      return Value(std::move(text));
    }
    case FieldKind::Integer: {
      const long long n = value.ToLong();
      // The 8-bit range is unsigned: 255 fits and 256 or -1 overflows, while 16 bits take -32768
      // to 32767.
      const bool fits = field.integerBits == 8    ? n >= 0 && n <= 255
                        : field.integerBits == 16 ? n >= -32768 && n <= 32767
                        : field.integerBits == 32 ? n >= -2147483648LL && n <= 2147483647LL
                                                  : true;
      if (!fits) throw DbError(err::kOverflow, "Overflow", field.name);
      return Value(n);
    }
    case FieldKind::Real: return Value(value.ToDouble());
    case FieldKind::Bool: return Value(value.ToBool());
    case FieldKind::Date: return Value(value.ToDate());
    case FieldKind::Other: return value;
  }
  return value;
}

}  // namespace dao::detail

namespace dao {

Value CoerceForField(const FieldDef& field, const Value& value) {
  detail::FieldInfo info;
  info.name = field.name;
  switch (field.type) {
    case FieldType::Text: info.kind = detail::FieldKind::Text; info.size = field.size; break;
    // Size stays 0, so the length check is skipped.
    case FieldType::Memo: info.kind = detail::FieldKind::Text; break;
    case FieldType::Long:
    case FieldType::AutoNumber: info.kind = detail::FieldKind::Integer; info.integerBits = 32; break;
    case FieldType::Integer: info.kind = detail::FieldKind::Integer; info.integerBits = 16; break;
    case FieldType::Byte: info.kind = detail::FieldKind::Integer; info.integerBits = 8; break;
    case FieldType::YesNo: info.kind = detail::FieldKind::Bool; break;
    case FieldType::Single:
    case FieldType::Double: info.kind = detail::FieldKind::Real; break;
    case FieldType::Date: info.kind = detail::FieldKind::Date; break;
  }
  return detail::CoerceForField(info, value);
}

}  // namespace dao

namespace dao::detail {

// The type of the stored value decides first and the kind only refines it, so a column may yield a
// value of another type than its kind.
Value ReadColumn(sqlite3_stmt* stmt, int index, FieldKind kind) {
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL: return Value::Null();
    case SQLITE_INTEGER: {
      const long long n = sqlite3_column_int64(stmt, index);
      if (kind == FieldKind::Bool) return Value(n != 0);
      return Value(n);
    }
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, index));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
      // The byte count is asked for after the text, because fetching the text may convert the
      // value and change its length.
      std::string_view view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index)));
      if (kind == FieldKind::Date)
        if (auto date = DateTime::Parse(view)) return Value(*date);
      return Value(view);
    }
  }
}

size_t FieldNames::Hash(std::string_view name) {
  size_t hash = name.size();
  // Folding must agree with EqualsNoCase: names equal there need the same hash, or a lookup would
  // start at the wrong slot.
  for (char c : name) hash = hash * 31 + static_cast<unsigned char>(FoldCase(c));
  return hash ^ (hash >> 9);
}

// Needs a table that is not empty, since the mask is its size less one. The probe ends because Add
// keeps at least half of the slots free.
size_t FieldNames::SlotOf(std::string_view name) const {
  const size_t mask = slots_.size() - 1;
  size_t slot = Hash(name) & mask;
  while (slots_[slot].index >= 0 && !EqualsNoCase(slots_[slot].name, name)) slot = (slot + 1) & mask;
  return slot;
}

void FieldNames::Add(std::string_view name, int index) {
  // An empty table grows to 16 slots. These hold 8 names; the ninth makes 18 > 16 and doubles them
  // to 32. Every name is then placed anew, because its slot depends on the mask.
  if (2 * (count_ + 1) > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(16, 2 * old.size()), Slot());
    for (Slot& s : old)
      if (s.index >= 0) slots_[SlotOf(s.name)] = std::move(s);
  }
  Slot& slot = slots_[SlotOf(name)];
  if (slot.index >= 0) return;  // the first of two equal names wins
  slot.name = std::string(name);
  slot.index = index;
  ++count_;
}

int FieldNames::Find(std::string_view name) const {
  if (slots_.empty()) return -1;
  return slots_[SlotOf(name)].index;
}

int RequireField(const FieldNames& names, std::string_view name) {
  const int index = names.Find(name);
  if (index < 0) throw DbError(err::kItemNotFound, "Item not found in this collection.", std::string(name));
  return index;
}

}  // namespace dao::detail
