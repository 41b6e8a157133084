/*
 * Rewrites filter cells after a rename in two places that must agree: the cell's own text and the
 * condition texts stored with the filter. Each cell of a name column is parsed; a list of exact
 * names is edited and written back, while other criteria are only tested against the old and the
 * new name and reported when the two results differ. The stored texts are found by plain text
 * search, so the operand and brackets must be spelled as items_filter_cells.cpp writes them.
 */
#include "filters/item_rename_in_filters.h"

#include <algorithm>
#include <optional>

#include "database/filter_criterion.h"
#include "filters/items_filter_cells.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace filters {

namespace {

// The name column of a criterion on the component, with the operand the stored condition texts
// write before the cell's text.
struct NameColumn {
  int col;
  const char* operand;
};

// The column numbers and operands repeat those of TextOperand in items_filter_cells.cpp; a
// difference would leave the stored texts without a match.
std::vector<NameColumn> NameColumnsOf(std::string_view component) {
  if (component == "T") return {{1, "tblITEMS.Item"}};
  if (component == "E") return {{4, "INPCOM.Item2"}, {7, "OUTCOM.Item2"}};
  return {};
}

// A criterion that lists names: = "A", <> "A", In ("A", "B"), Not In ("A", "B").
struct NameList {
  bool negated = false;
  std::vector<std::string> names;
};

// Decides by the SQL the criterion parses to, not by the cell text; no value means the criterion
// is something other than a list of names.
std::optional<NameList> NameListOf(const modUtilities::CriterionSql& criterion) {
  const std::string& sql = criterion.sql;
  NameList list;
  if (sql == "<> ?" || sql.starts_with("NOT IN ("))
    list.negated = true;
  else if (sql != "= ?" && !sql.starts_with("IN ("))
    return std::nullopt;
  for (const dao::Value& name : criterion.params) list.names.push_back(name.TextOr());
  return list;
}

// Expects at least one name. One name gives = "A" or <> "A"; two give In ("A", "B") or Not In
// ("A", "B"), so a list that grows or shrinks can change its operator.
std::string CriterionText(const NameList& list) {
  auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
  if (list.names.size() == 1) return (list.negated ? "<> " : "= ") + quoted(list.names.front());
  std::string text = list.negated ? "Not In (" : "In (";
  for (size_t i = 0; i < list.names.size(); ++i) text += (i ? ", " : "") + quoted(list.names[i]);
  return text + ")";
}

// The list with the new name beside each old one, or in its place.
NameList Renamed(NameList list, std::string_view oldItem, std::string_view newItem, bool oldNameKept) {
  std::vector<std::string> names;
  for (const std::string& name : list.names) {
    if (!dao::EqualsNoCase(name, oldItem)) {
      names.push_back(name);
      continue;
    }
    if (oldNameKept) names.push_back(name);
    names.emplace_back(newItem);
  }
  list.names.clear();
  // Drops repeats, ignoring case, and keeps the first: Not In ("A", "B") with A renamed to B and
  // the old name gone becomes B, B, then B alone, written as <> "B".
  for (const std::string& name : names)
    if (std::none_of(list.names.begin(), list.names.end(),
                     [&](const std::string& kept) { return dao::EqualsNoCase(kept, name); }))
      list.names.push_back(name);
  return list;
}

// The name fills the first placeholder, so it must come before the criterion's own values. A
// comparison that yields NULL counts as not selected.
bool Selects(dao::Database& db, const modUtilities::CriterionSql& criterion, std::string_view name) {
  dao::Params params{dao::Value(name)};
  params.insert(params.end(), criterion.params.begin(), criterion.params.end());
  return db.Scalar("SELECT CASE WHEN ? " + criterion.sql + " THEN 1 ELSE 0 END", params).TextOr() == "1";
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Every stored condition text of the filter's grid with the cell's condition written anew.
void ReplaceStoredCondition(dao::Database& db, const std::string& filter, bool included, const std::string& before,
                            const std::string& after) {
  const std::string prefix = included ? "IncFilter" : "ExcFilter";
  // The part a row's condition went to depends on the row's other cells, so all four are searched;
  // REPLACE leaves a text without the condition as it was.
  for (int part = 1; part <= 4; ++part) {
    const std::string column = prefix + std::to_string(part);
    db.Execute("UPDATE tblItemsFilters SET " + column + " = REPLACE(" + column + ", ?, ?) WHERE Region = ? AND Item = ?",
               {dao::Value(before), dao::Value(after), dao::Value(modRatRule::kItemsFilterRegion), dao::Value(filter)});
  }
}

}  // namespace

FiltersAfterRename FollowItemRenameIntoFilters(dao::Database& db, std::string_view component, std::string_view oldItem,
                                               std::string_view newItem) {
  FiltersAfterRename outcome;
  const std::vector<NameColumn> columns = NameColumnsOf(component);
  if (columns.empty() || !db.TableExists("tblItemsFiltersCells") || !db.TableExists("tblItemsFilters")) return outcome;
  // tblITEMS already holds the new name here, so a row still found under the old one belongs to
  // another region.
  const bool oldNameKept = !db.Scalar("SELECT 1 FROM tblITEMS WHERE Component = ? AND Item = ? LIMIT 1",
                                      {dao::Value(component), dao::Value(oldItem)})
                                .IsNullOrEmpty();
  for (const NameColumn& column : columns) {
    struct Cell {
      std::string filter;
      int row;
      bool included;
      std::string text;
    };
    // Read in full before the loop below, which updates the same table.
    std::vector<Cell> cells;
    dao::Reader rows = db.OpenReader(
        "SELECT Item, Row, Included, Text FROM tblItemsFiltersCells WHERE Region = ? AND Col = ? ORDER BY Item, Row",
        {dao::Value(modRatRule::kItemsFilterRegion), dao::Value(column.col)});
    while (rows.Next())
      cells.push_back({std::string(rows.GetText(0)), static_cast<int>(rows.GetLong(1)), rows.GetLong(2) != 0,
                       rows.IsNull(3) ? std::string() : std::string(rows.GetText(3))});
    for (const Cell& cell : cells) {
      const modUtilities::CriterionSql criterion = modUtilities::CriterionToSqlCondition(cell.text);
      if (criterion.sql.empty()) continue;
      const std::optional<NameList> list = NameListOf(criterion);
      if (!list) {
        if (Selects(db, criterion, oldItem) != Selects(db, criterion, newItem)) AddOnce(outcome.patterns, cell.filter);
        continue;
      }
      if (std::none_of(list->names.begin(), list->names.end(),
                       [&](const std::string& name) { return dao::EqualsNoCase(name, oldItem); }))
        continue;
      // With A renamed to C, = "A" becomes In ("A", "C") while the old name is kept, and = "C"
      // once it is gone.
      const std::string text = CriterionText(Renamed(*list, oldItem, newItem, oldNameKept));
      db.Execute(
          "UPDATE tblItemsFiltersCells SET Text = ? WHERE Region = ? AND Item = ? AND Row = ? AND Col = ? AND "
          "Included = ?",
          {dao::Value(text), dao::Value(modRatRule::kItemsFilterRegion), dao::Value(cell.filter), dao::Value(cell.row),
           dao::Value(column.col), dao::Value(cell.included)});
      // The brackets bound the search to a whole condition: (tblITEMS.Item = "A") cannot match
      // inside a longer list.
      const std::string operand = std::string("(") + column.operand + " ";
      ReplaceStoredCondition(db, cell.filter, cell.included, operand + cell.text + ")", operand + text + ")");
      AddOnce(outcome.followed, cell.filter);
    }
  }
  return outcome;
}

std::string PatternFiltersText(const std::vector<std::string>& patterns, std::string_view oldItem,
                               std::string_view newItem) {
  std::string names;
  for (const std::string& name : patterns) names += (names.empty() ? "" : ", ") + name;
  return "The criteria of the Items Filter(s) " + names + " do not select " + std::string(newItem) +
         " as they selected " + std::string(oldItem) + ". Please check them.";
}

}  // namespace filters
