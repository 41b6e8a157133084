#pragma once
// A light reading of an SQL SELECT text: where its select list and FROM clause lie and which
// tables it reads, enough to trace each row of a dynaset back to the rows of its base tables.
// It is no parser of SQL: anything it does not recognise makes the query not traceable.
// Internal to the layer.

#include <string>
#include <string_view>
#include <vector>

namespace dao::detail {

struct TableRef {
  std::string schema;     // as written, empty when none
  std::string name;       // unquoted
  std::string reference;  // the text that names the table in the query: its alias or its name
};

struct SelectShape {
  // One plain SELECT (no DISTINCT, UNION, GROUP BY, aggregate, subquery in FROM) over tables.
  bool traceable = false;
  std::string_view selectList;  // between SELECT and FROM
  std::string_view fromClause;  // after FROM, up to WHERE / GROUP / ORDER / LIMIT / the end
  std::string_view rest;        // from WHERE on (may be empty)
  bool selectListHasParameters = false;
  bool fromClauseHasParameters = false;
  std::vector<TableRef> tables;  // in the order of the FROM clause
};

SelectShape AnalyzeSelect(std::string_view sql);

// True when the text is only a table name (optionally schema.name), as a recordset may be opened
// on a table's name instead of a query.
bool IsBareTableName(std::string_view text);

}  // namespace dao::detail
