/*
 * Applies one kind of operator to child rows that already exist in the destination region and
 * scenario. A query pairs the library region's BASE rows with the destination region's operator
 * values; each pair leads by primary key to its child row, which is sifted by its tag and by the
 * items filter in `rules` before its values are computed and written with the new tag. The child
 * is sought afresh for each pair, so what an earlier pair wrote decides how a later pair on the
 * same row is treated.
 */
#include "copy/operator_pass.h"

#include <exception>

#include "copy/copy_failures.h"
#include "copy/copy_tables.h"
#include "platform/dao/sql_text.h"
#include "regions/region_collections.h"

namespace copyitems {

namespace {

// Columns of the pass's query, in this order, then LIB_<column> and OPT_<column> of each value
// column.
constexpr int kRegion2 = 0;
// Item1 to Item4 stand at 1 to 4 and are read as a run from here, so they must stay adjacent and
// in order in the SELECT list.
constexpr int kItem1 = 1;
constexpr int kLibraryParameter = 5;
constexpr int kTechFilter = 8;
constexpr int kOperatorParameter = 9;
constexpr int kFirstValue = 10;

// A library row is paired with the operator rows of the same Parameter, and only when its item is
// both in `items` and in tblLibraryItemsTemp.
dao::BoundSql OperatorQuery(const OperatorPass& pass, const std::vector<std::string>& valueColumns) {
  const std::string libraryItem = "LIB." + ItemColumn(pass.itemPos);
  const char* dataTable = pass.timeIndependent ? "tblTIDDATA" : "tblTDATA";
  const char* operatorTable =
      pass.timeIndependent ? "tblTIMESToOperatorParameterTIDDataTemp" : "tblTIMESToOperatorParameterTDataTemp";
  dao::BoundSql sql;
  sql.text =
      "SELECT LIB.Region2, LIB.Item1, LIB.Item2, LIB.Item3, LIB.Item4, LIB.Parameter AS LIB_Parameter, "
      "OPT.Region AS OPT_Region, OPT.LibraryOperator AS OPT_LibraryOperator, OPT.TechFilter, OPT.OperatorParameter";
  for (const std::string& column : valueColumns)
    sql.text += ", LIB." + dao::QuoteIdent(column) + " AS " + dao::QuoteIdent("LIB_" + column) + ", OPT." +
                dao::QuoteIdent(column) + " AS " + dao::QuoteIdent("OPT_" + column);
  sql.text += std::string(" FROM (") + dataTable + " AS LIB INNER JOIN " + operatorTable +
              " AS OPT ON (LIB.Parameter = OPT.Parameter)) "
              "INNER JOIN tblLibraryItemsTemp AS MAST ON (" + libraryItem + " = MAST.Item) "
              "WHERE (LIB.ScenarioName = 'BASE') AND (LIB.Region = ?) AND (" + libraryItem + " IN (";
  // The parameters must be added in the order of the question marks: library region, items,
  // destination region, operator.
  sql.params = {dao::Value(modMultiRegion::kLibraryRegion)};
  sql.text += dao::BindInList(pass.items, sql.params);
  sql.text +=
      ")) AND (OPT.ScenarioName = 'BASE') AND (OPT.Region = ?) AND (OPT.LibraryOperator = ?) "
      // Of two "O" on one row the first by name applies, whatever order the rows were stored in.
      "ORDER BY OPT.OperatorParameter, LIB.rowid";
  sql.params.insert(sql.params.end(), {dao::Value(pass.destinationRegion), dao::Value(pass.op)});
  return sql;
}

bool IsUntouchable(const std::string& tag) { return tag.empty() || tag == "N" || tag == "U"; }

// The child's new value of one column; `missingOperatorValue` when a "+" or "×" found no operator
// value to combine with, the child's value then kept.
dao::Value OperatedValue(const std::string& op, const std::string& tag, const dao::Value& library,
                         const dao::Value& operatorValue, const dao::Value& current, bool& missingOperatorValue) {
  missingOperatorValue = false;
  // An override takes the operator value as it is, even Null, and never reports a missing one.
  if (op == kOperatorOverride) return operatorValue;
  if (library.IsNullOrEmpty()) return dao::Value::Null();
  // A child still tagged "L" starts from the library value; one that this operator already changed
  // goes on from its own value, so several operators add up. With a library value of 10, a "+" of
  // 2 gives 12, and a second "+" of 3 then gives 15, not 13.
  const dao::Value& base = tag == "L" ? library : current;
  if (base.IsNullOrEmpty()) return dao::Value::Null();
  if (operatorValue.IsNullOrEmpty()) {
    missingOperatorValue = true;
    return current;
  }
  return op == kOperatorAdd ? dao::Value(base.ToDouble() + operatorValue.ToDouble())
                            : dao::Value(base.ToDouble() * operatorValue.ToDouble());
}

}  // namespace

bool UpdateTblTIDorTDataForOperator(ui::Prompt& prompt, dao::Database& db,
                                    const std::vector<std::string>& periodColumns, const OperatorPass& pass,
                                    bool& ambiguityFound, CopyLog& log, dao::Recordset& rules) {
  // Reset at the start of each pass, so a caller running several passes must gather the flag
  // itself.
  ambiguityFound = false;
  const std::string indent = pass.indent ? "  " : "";
  const std::string heading = indent + "  UpdateDataForOperator '" + pass.op +
                              (pass.timeIndependent ? "' - TID records: " : "' - TS records: ");
  try {
    const std::vector<std::string> valueColumns =
        pass.timeIndependent ? std::vector<std::string>{"Value"} : periodColumns;
    const dao::BoundSql query = OperatorQuery(pass, valueColumns);
    dao::Recordset children = db.OpenTable(pass.timeIndependent ? "tblTIDDATA" : "tblTDATA", "PrimaryKey");
    dao::Reader rows = db.OpenReader(query.text, query.params);
    long rowsRead = 0;
    long rowsChanged = 0;
    while (rows.Next()) {
      ++rowsRead;
      const std::string item1 = rows.Get(kItem1).TextOr();
      const std::string parameter = rows.Get(kLibraryParameter).TextOr();
      // Ten key parts in the order of the primary key: region, Region2, the four items, two "-",
      // scenario and parameter. Seek finds the wrong row or none if the order changes.
      std::vector<dao::Value> key = {dao::Value(pass.destinationRegion), rows.Get(kRegion2)};
      for (int i = kItem1; i < kItem1 + 4; ++i) key.push_back(rows.Get(i));
      key.insert(key.end(), {dao::Value("-"), dao::Value("-"), dao::Value(pass.destinationScenario),
                             dao::Value(parameter)});
      children.Seek("=", key);
      // The pass creates no rows: a library row without a child in the destination still counts as
      // read but changes nothing.
      if (children.NoMatch()) continue;
      const std::string tag = children.Get("LibraryOperator").TextOr();
      if (IsUntouchable(tag)) continue;
      // The filter is looked up under the library region, with the operator row's TechFilter and
      // the process in Item1; no such rule means that the operator does not apply to this process.
      rules.Seek("=", {dao::Value(modMultiRegion::kLibraryRegion), rows.Get(kTechFilter), dao::Value(item1)});
      if (rules.NoMatch()) continue;
      const std::string operatorParameter = rows.Get(kOperatorParameter).TextOr();
      // A tag other than "L" shows that an operator already produced the row. "+" on a "+" row
      // goes on; "×" on a "+" row, or "O" on an "O" row, is ambiguous, and the first result stays.
      if (tag != "L" && (tag != pass.op || pass.op == kOperatorOverride)) {
        ambiguityFound = true;
        log.Line(heading);
        log.Line(indent + "    Ambiguous use of operator for parameter " + pass.destinationRegion + ", " + item1 +
                 ", " + pass.destinationScenario + ", " + parameter + ".  Library Operator is '" + tag +
                 "' and trying to apply " + operatorParameter + "('" + pass.op + "')");
        continue;
      }
      // All values are worked out before Edit, because they decide whether the row is written at
      // all.
      std::vector<dao::Value> operated;
      std::vector<std::string> unchanged;
      for (size_t i = 0; i < valueColumns.size(); ++i) {
        // The values come in pairs from column 10: for i = 2 the library value is at 14 and the
        // operator value at 15.
        const int library = kFirstValue + 2 * static_cast<int>(i);
        bool missingOperatorValue = false;
        operated.push_back(OperatedValue(pass.op, tag, rows.Get(library), rows.Get(library + 1),
                                         children.Get(valueColumns[i]), missingOperatorValue));
        if (missingOperatorValue) unchanged.push_back(valueColumns[i]);
      }
      // The tag names an operator only where it was applied to a value.
      if (unchanged.size() < valueColumns.size()) {
        ++rowsChanged;
        children.Edit();
        children.Set("LibraryOperator", dao::Value(pass.op));
        // Columns without an operator value get their current value back, so writing the whole row
        // does not alter them.
        for (size_t i = 0; i < valueColumns.size(); ++i) children.Set(valueColumns[i], operated[i]);
        UpdateOrPassOver(children);
      }
      // These warnings also come when every column lacked an operator value and the row was not
      // written.
      for (const std::string& column : unchanged)
        log.Line(indent + "    Warning: " + operatorParameter + "('" + pass.op + "') has no value for " + column +
                 " of " + pass.destinationRegion + ", " + item1 + ", " + pass.destinationScenario + ", " + parameter +
                 "; the value is left unchanged.");
    }
    log.Line(heading + "lCountMain = " + std::to_string(rowsRead) + ",  lCountEdit = " + std::to_string(rowsChanged));
    return true;
  } catch (const std::exception& e) {
    // Rows written before the error are not undone here; that is left to the caller.
    ShowCopyFailure(prompt, "CSelector::UpdateTblTIDorTDataForOperator", e);
    return false;
  }
}

}  // namespace copyitems
