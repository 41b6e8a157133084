#pragma once
// The fields of the items filter file: how each column of a filter line and of a cell line is
// written and how a field read is turned back into the column's value.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dao/value.h"

namespace filters::file {

inline constexpr int kFilterFieldCount = 15;
inline constexpr int kCellFieldCount = 6;
// The columns of tblItemsFilters and of tblItemsFiltersCells in table order: the fields of a line.
extern const std::array<const char*, kFilterFieldCount> kFilterColumnNames;
extern const std::array<const char*, kCellFieldCount> kCellColumnNames;
extern const char* const kFilterColumns;  // the names joined by ", "

// The comment's CR LF pairs, then its lone LF and CR, written "{/n}", then its TABs "{/t}".
std::string EscapeComment(std::string_view text);
// "{/n}" read as LF, "{/t}" as TAB.
std::string UnescapeComment(std::string_view text);

// The field written for the value of a column (1-based): "null" for Null or an empty text,
// ModifyDate as "yyyy/MM/dd HH:mm:ss", Included as "True" or "False", the comment escaped.
std::string WrittenFilterField(int column, const dao::Value& value);
std::string WrittenCellField(int column, const dao::Value& value);

// The value a field read gives its column (1-based): "null" the empty text (Null for a number or
// a date), numbers and dates converted; raises the old runtime's type mismatch for a text the
// column refuses.
dao::Value ReadFilterField(int column, const std::string& text);
dao::Value ReadCellField(int column, const std::string& text);

// A date and time of the file: "yyyy/MM/dd HH:mm:ss", the ISO form, or the system locale's short
// date and time (the regional text of older files); nothing for any other text.
std::optional<dao::DateTime> ReadFileDate(const std::string& text);

}  // namespace filters::file
