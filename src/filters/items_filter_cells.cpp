/*
 * Turns the cell grid of a filter into four conditions, each in two forms: a text with the values
 * written in, as stored with the filter, and SQL with placeholders for running. ReadFilterCellGrid
 * loads the cells; BuildFilterPartsFromCellGrid joins the cells of a row with AND, picks the part
 * by which columns are filled and joins the rows of a part with OR. Both forms are built side by
 * side, and the parameters must stay in the order of their placeholders. The two functions that
 * take a prompt report exceptions instead of passing them on.
 */
#include "filters/items_filter_cells.h"

#include <exception>
#include <optional>
#include <vector>

#include "core/text_helpers.h"
#include "database/filter_criterion.h"
#include "filters/filter_failure.h"
#include "platform/dao/db_error.h"
#include "platform/dao/recordset.h"

namespace modRatRule {

namespace {

// One condition in both forms.
struct Condition {
  std::string stored;
  dao::BoundSql bound;
};

// The set flags that the "+"-joined names of a set cell name, in cell order; names that are no set
// of the component are left out.
struct SetCell {
  bool negated = false;
  std::vector<std::int32_t> flags;
};

// Upper-casing comes first so that NOT is found in any case. The prefix covers the whole cell: NOT
// A+B leaves out only what is in both A and B.
SetCell ReadSetCell(dao::Database& db, bool newGroup, std::string_view text, std::string_view component) {
  SetCell cell;
  std::string names = modUtilities::UpperCase(text);
  if (modUtilities::StartsWithText(names, "NOT ")) {
    names.erase(0, 4);
    cell.negated = true;
  }
  const std::string lookup = newGroup ? "SELECT Flag FROM tblGROUPS WHERE Component = ? AND NewGroup = ?"
                                      : "SELECT Flag FROM tblGROUPS WHERE Component = ? AND [Group] = ?";
  for (const std::string& piece : modUtilities::SplitAt(names, '+')) {
    const std::string name = modUtilities::TrimBlanks(piece);
    if (name.empty()) continue;
    const dao::Value flag = db.Scalar(lookup, {dao::Value(std::string(component)), dao::Value(name)});
    if (!flag.IsEmpty() && !flag.IsNull()) cell.flags.push_back(static_cast<std::int32_t>(flag.ToLong()));
  }
  return cell;
}

// The integer division and Mod test one bit of the flags field when the flag is a power of two:
// with flag 4, a field of 6 gives 6\4 = 1 and passes, while 11 gives 2 and fails. With several
// flags all must hold.
Condition SetTest(const SetCell& cell, std::string_view storedField, const std::string& boundField) {
  Condition test;
  for (std::int32_t flag : cell.flags) {
    const bool first = test.stored.empty();
    test.stored += std::string(first ? "" : " AND ") + "((([" + std::string(storedField) + "]\\" +
                   std::to_string(flag) + ") Mod 2) = 1)";
    test.bound.text += std::string(first ? "" : " AND ") + "MOD(IDIV(" + boundField + ", ?), 2) = 1";
    test.bound.params.emplace_back(static_cast<long long>(flag));
  }
  // Comes before the NOT, so a negated cell without a known set also selects nothing rather than
  // everything.
  if (test.stored.empty()) {
    test.bound.text = "0 = 1";  // a cell without a known set selects nothing
  } else if (cell.negated) {
    test.stored = "NOT (" + test.stored + ")";
    test.bound.text = "NOT (" + test.bound.text + ")";
  }
  return test;
}

// The operand of a name or description column, in the stored and the run form; none for a set
// column.
struct ColumnOperand {
  const char* stored;
  const char* bound;
};
// Columns 3, 6 and 9 hold sets and give no operand. Column 2 differs between the forms: bare in
// the stored text, qualified in the run one.
constexpr std::optional<ColumnOperand> TextOperand(int col) {
  switch (col) {
    case 1: return ColumnOperand{"tblITEMS.Item", "tblITEMS.Item"};
    case 2: return ColumnOperand{"Description", "tblITEMS.Description"};
    case 4: return ColumnOperand{"INPCOM.Item2", "INPCOM.Item2"};
    case 5: return ColumnOperand{"INPCOM.Description2", "INPCOM.Description2"};
    case 7: return ColumnOperand{"OUTCOM.Item2", "OUTCOM.Item2"};
    case 8: return ColumnOperand{"OUTCOM.Description2", "OUTCOM.Description2"};
    default: return std::nullopt;
  }
}

Condition CellCondition(dao::Database& db, bool newGroup, int col, const std::string& text,
                        std::string_view membershipTable, std::string& error) {
  if (const auto operand = TextOperand(col)) {
    Condition cell;
    cell.stored = "(" + std::string(operand->stored) + " " + text + ")";
    const modUtilities::CriterionSql sql = modUtilities::CriterionToSqlCondition(text);
    if (sql.sql.empty()) {
      // Only the first error of the grid is kept, since its cells share `error`. The cell then
      // matches nothing, and with it its row, but other rows of the part can still select.
      if (error.empty()) error = sql.error.empty() ? "Invalid criterion: " + text : sql.error;
      cell.bound.text = "(0 = 1)";
    } else {
      cell.bound = {"(" + std::string(operand->bound) + " " + sql.sql + ")", sql.params};
    }
    return cell;
  }
  const bool process = col == 3;
  const char* alias = col == 6 ? "INPCOM" : "OUTCOM";
  const std::string storedField = process ? "GroupFlags" : std::string(alias) + ".GroupFlags2";
  // `membershipTable` matters only to the process column; the commodity columns use the same field
  // in both forms.
  const std::string boundField = process ? std::string(membershipTable) + ".GroupFlags" : storedField;
  Condition test = SetTest(ReadSetCell(db, newGroup, text, process ? "T" : "E"), storedField, boundField);
  test.stored = "(" + test.stored + ")";
  test.bound.text = "(" + test.bound.text + ")";
  return test;
}

void AppendAndUnlessFirst(Condition& row, const Condition& cell) {
  const char* joint = row.stored.empty() ? "" : " AND ";
  row.stored += joint + cell.stored;
  row.bound.text += joint + cell.bound.text;
  row.bound.params.insert(row.bound.params.end(), cell.bound.params.begin(), cell.bound.params.end());
}

// The part of a row: 0 process criteria alone, 1 with input, 2 with output, 3 with both.
int MatchingFilterPart(const std::array<std::string, kFilterGridColumns>& cells) {
  // Columns 4 to 6 count as input and 7 to 9 as output, so cells in 2, 5 and 8 give 3 and a cell
  // in 9 alone gives 2.
  bool input = false, output = false;
  for (int col = 4; col <= 9; ++col)
    if (!cells[col - 1].empty()) (col <= 6 ? input : output) = true;
  return input && output ? 3 : output ? 2 : input ? 1 : 0;
}

// Each row is bracketed: one row leaves (a), a second makes (a) OR (b) and sets `several`, which
// tells the caller to bracket the whole.
void AppendRowToFilterPart(FilterParts& parts, std::array<bool, 4>& several, int part, const Condition& row) {
  std::string& stored = parts.stored[part];
  dao::BoundSql& bound = parts.bound[part];
  const bool first = stored.empty();
  stored += std::string(first ? "(" : " OR (") + row.stored + ")";
  bound.text += std::string(first ? "(" : " OR (") + row.bound.text + ")";
  bound.params.insert(bound.params.end(), row.bound.params.begin(), row.bound.params.end());
  if (!first) several[part] = true;
}

}  // namespace

bool FilterParts::Empty() const {
  for (const dao::BoundSql& part : bound)
    if (!part.text.empty()) return false;
  return true;
}

// Columns count from 1 and both ends are included; an empty grid gives false.
bool FilterCellGrid::HasCellsIn(int firstColumn, int lastColumn) const {
  for (int r = 0; r < rowCount; ++r)
    for (int col = firstColumn; col <= lastColumn; ++col)
      if (!cells[r][col - 1].empty()) return true;
  return false;
}

FilterCellGrid ReadFilterCellGrid(dao::Database& db, std::string_view region, std::string_view filter,
                                  bool included) {
  FilterCellGrid grid;
  dao::Reader cells = db.OpenReader(
      "SELECT Row, Col, Text FROM tblItemsFiltersCells WHERE Region = ? AND Item = ? AND Included = ? "
      "ORDER BY Region, Item, Row, Col",
      {dao::Value(std::string(region)), dao::Value(std::string(filter)), dao::Value(included)});
  while (cells.Next()) {
    const long long row = cells.GetLong(0), col = cells.GetLong(1);
    if (row < 1 || row > kFilterGridRows || col < 1 || col > kFilterGridColumns)
      throw dao::DbError(dao::err::kSubscriptOutOfRange, "Subscript out of range");
    grid.cells[row - 1][col - 1] = cells.IsNull(2) ? std::string() : std::string(cells.GetText(2));
    // Rows arrive in ascending order, so the last one read is the highest; row numbers skipped on
    // the way stay blank but are counted.
    grid.rowCount = static_cast<int>(row);
  }
  return grid;
}

FilterParts BuildFilterPartsFromCellGrid(dao::Database& db, bool newGroup, const FilterCellGrid& grid,
                                         std::string_view membershipTable) {
  FilterParts parts;
  std::array<bool, 4> several{};
  for (int r = 0; r < grid.rowCount; ++r) {
    Condition row;
    for (int col = 1; col <= kFilterGridColumns; ++col) {
      const std::string& text = grid.cells[r][col - 1];
      if (!text.empty())
        AppendAndUnlessFirst(row, CellCondition(db, newGroup, col, text, membershipTable, parts.error));
    }
    // A blank row between filled ones adds nothing; without this it would give an empty bracket
    // pair.
    if (row.stored.empty()) continue;
    AppendRowToFilterPart(parts, several, MatchingFilterPart(grid.cells[r]), row);
  }
  for (int part = 0; part < 4; ++part) {
    // The outer brackets keep the OR together when further conditions are added with AND; a part
    // with a single row has its own already.
    if (!several[part]) continue;
    parts.stored[part] = "(" + parts.stored[part] + ")";
    parts.bound[part].text = "(" + parts.bound[part].text + ")";
  }
  return parts;
}

// Returns only the stored form, so the field name serves for both. Empty text, no known set and a
// reported failure all give an empty result.
std::string TurnSetMembershipIntoGroupFlagExpression(ui::Prompt& prompt, dao::Database& db, bool newGroup,
                                                     std::string_view field, std::string_view setText,
                                                     std::string_view component) {
  if (setText.empty()) return {};
  try {
    return SetTest(ReadSetCell(db, newGroup, setText, component), field, std::string(field)).stored;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modRatRule::TurnSetMembershipIntoGroupFlagExpression ",
                               error);
    return {};
  }
}

// `parts` is assigned only once everything is built, so when building fails it still holds what
// the caller passed in.
bool BuildFilter1_To_Filter4(ui::Prompt& prompt, dao::Database& db, bool newGroup, std::string_view region,
                             std::string_view filter, bool included, std::array<std::string, 4>& parts) {
  try {
    parts = BuildFilterPartsFromCellGrid(db, newGroup, ReadFilterCellGrid(db, region, filter, included)).stored;
    return true;
  } catch (const std::exception& error) {
    filters::ShowFilterFailure(prompt, "Unexpected error in modRatRule::BuildFilter1_To_Filter4 ", error);
    return false;
  }
}

}  // namespace modRatRule
