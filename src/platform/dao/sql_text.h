#pragma once
// Pieces of SQL text made from data. Values are always bound; a name of a table, field or schema
// that comes from data (period columns, a component's table, an attached library) is quoted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace dao {

// The text between two quote characters, each quote inside doubled, so that it reads back whole
// as an SQL literal ('O''Brien') or a quoted name.
std::string Enclose(std::string_view text, char quote);

// The name as an SQLite identifier, enclosed in grave accents. Such a name is never read as a text
// value, so a field that does not exist raises instead of giving its own name.
std::string QuoteIdent(std::string_view name);

// "?, ?, ?" with one mark per name, for "IN (...)" (the empty text for none, which SQLite reads as
// an empty list that matches nothing); the names are appended to `params` in the same order.
std::string BindInList(const std::vector<std::string>& names, Params& params);

// The numbers as a JSON array ("[4,17,9]"), bound to "IN (SELECT value FROM json_each(?))" to
// pick rows by rowid however many there are.
std::string JsonNumberArray(const std::vector<long long>& numbers);

// SQL text with the values of its "?" marks, in order.
struct BoundSql {
  std::string text;
  Params params;
};
// The text with each value written in at its mark: text enclosed in "'", numbers as they are, Null
// as NULL. For messages and for comparing with the old engine's texts; never run.
std::string WriteValuesIn(const BoundSql& sql);

// The column that an expression names alone: "Region", "tblTDATA.Parameter", "[I/E]" give its
// table (empty when not named) and its name, unquoted; any other expression gives nothing.
struct ColumnName {
  std::string table;
  std::string column;
};
std::optional<ColumnName> ColumnOf(std::string_view expression);

}  // namespace dao
