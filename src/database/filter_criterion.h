#pragma once
// The language of the criteria that users type into the cells of filter grids, one criterion per
// column. A criterion is checked and translated into its stored form, the right-hand side of a
// condition in the old engine's syntax (= "BASE", Not Like "TOTAL_*", In ("A", "B"),
// Between "2005" And "2050"), which the grids keep in their cells and the filter files hold.
// Stored criteria become the SQL our database runs through CriterionToSqlCondition.

#include <cstdint>
#include <string>
#include <string_view>

#include "database/open_model.h"
#include "platform/dao/database.h"

namespace modUtilities {

// What a column's criterion may be. Any other value counts as AnyText.
enum FilterCriterionKind : int {
  AnyText = 0,        // scenario, parameter, region and item columns: every general form
  Description = 1,    // the general forms, after the description check
  ProcessSets = 2,    // a "+"-joined list of process sets
  CommoditySets = 3,  // a "+"-joined list of commodity sets
};

inline constexpr std::string_view kExpressionErrorPrefix = "Error in Expression: ";

// The stored form of the criterion; the empty text for an empty criterion; or, when it is
// refused, "Error in Expression: " and the reason. Every stored form translates to itself.
// Set lists are checked against tblGroups of `model`; without a model they raise error 91.
std::string FilterExpressionToSql(std::string_view criterion, int kind, const database::OpenModel* model = nullptr);

bool IsExpressionError(std::string_view text);

// FilterExpressionToSql as the criteria grids check a cell: the criterion becomes its stored form
// and the answer is true, or, when it is refused, it becomes the error and the answer is false.
bool TranslateFilterCriterion(std::string& criterion, int kind, const database::OpenModel* model);

// The condition our database runs for a criterion of the general forms, typed or stored, to be
// written after a column name: "= ?", "<> ?", "NOT LIKE ?" (with the old engine's pattern rules),
// "IN (?, ?)", "BETWEEN ? AND ?". The operands are the user's text and are bound, one per "?",
// never spliced. An empty sql means no condition; a refused criterion leaves sql empty and
// sets error. Set lists are not conditions of a column: the callers turn them into bit tests.
struct CriterionSql {
  std::string sql;
  dao::Params params;
  std::string error;

  // The sql with every operand written in as an SQL text literal (its apostrophes doubled), for
  // the callers that must hand over one SQL text.
  std::string Inline() const;
};
CriterionSql CriterionToSqlCondition(std::string_view criterion);

// The SQL test that a row's GroupFlags has every set bit of `flags` (bits 0 to 30), one
// "((GroupFlags / <bit value>) % 2 = 1) " per bit joined by "AND "; led by "AND " when asked.
// Flags without any of those bits give the empty text.
std::string BuildGroupFlagsBitTest(std::int32_t flags, bool leadWithAnd);

// True for 1, 2, 4, ... 2^30: a set-flag value that names exactly one set.
bool IsPowerOfTwo(std::int32_t n);

}  // namespace modUtilities
