/*
 * Compares database values through one three-way comparison, which the difference tests and the
 * choice of the greater or smaller value share. The callers settle Null themselves before they ask
 * for an order.
 */
#include "core/value_compare.h"

namespace {

using dao::Value;
using dao::ValueType;

bool IsTextual(const Value& v) { return v.Type() == ValueType::Text || v.Type() == ValueType::Date; }

template <class T>
int Order(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Neither value is Null.
int CompareValues(const Value& a, const Value& b) {
  if (IsTextual(a) || IsTextual(b)) {
    // Beside a text or date, Empty counts as the empty text, so it equals "" and comes before any
    // longer text.
    if (a.IsEmpty() || b.IsEmpty() || (IsTextual(a) && IsTextual(b))) return Order(a.ToText(), b.ToText());
    // A number is not compared with the digits of a text: 10 against "9" gives -1.
    return IsTextual(a) ? 1 : -1;
  }
  return Order(a.ToDouble(), b.ToDouble());
}

}  // namespace

namespace ListUtils {

bool ValuesDiffer(const Value& first, const Value& second) {
  if (first.IsNull() || second.IsNull()) return first.IsNull() != second.IsNull();
  return CompareValues(first, second) != 0;
}

bool ArraysDiffer(int count, const std::vector<Value>& first, const std::vector<Value>& second) {
  for (int i = 1; i <= count; ++i)
    if (ValuesDiffer(first.at(static_cast<size_t>(i)), second.at(static_cast<size_t>(i)))) return true;
  return false;
}

}  // namespace ListUtils

namespace modUtilities {

Value MaxOf(const Value& first, const Value& second) {
  if (first.IsNull() || second.IsNull()) return second;
  return CompareValues(first, second) > 0 ? first : second;
}

Value MinOf(const Value& first, const Value& second) {
  if (first.IsNull() || second.IsNull()) return second;
  return CompareValues(first, second) < 0 ? first : second;
}

}  // namespace modUtilities
