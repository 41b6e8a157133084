/*
 * Applies one library operator ("+", "×" or "O") to the data rows that child technologies share
 * with their library parents. OperatorRows joins parent rows, the operator rows of the child's
 * region and the child declarations; the update then seeks each child row, checks its tag and the
 * filter rule, and writes the values Recomputed returns. The LibraryOperator tag of the child row
 * carries state from one operator to the next: "L" means start from the parent's value, an
 * operator tag means build on the current one. The temporary operator and library item tables must
 * be filled before the call.
 */
#include "library/operator_refresh.h"

#include <array>
#include <optional>

#include "database/component_lookups.h"
#include "library/child_items.h"
#include "library/child_rows.h"
#include "library/library_check.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace library {

namespace {

// The names are bound into IN lists of at most kNamesPerList, so a permitted run needs no more
// than two queries.
constexpr size_t kMostLibraryTechnologies = 2 * kNamesPerList;

// A parent row of a listed technology with one of its children's declarations and one operator
// row of the child's region mapped to the parent row's parameter.
struct OperatorRow {
  // items[0] is the technology itself; all six belong to the key of the child row.
  std::array<std::string, 6> items;
  std::string parameter;
  // Both lists run parallel to the value columns: entry i of each belongs to values[i].
  std::vector<dao::Value> parentValues;
  std::vector<dao::Value> operatorValues;
  std::string operatorParameter;
  std::string techFilter;
  std::string scenario;
  std::string region;
};

// Read whole before any child row is written.
std::vector<OperatorRow> OperatorRows(dao::Database& db, const std::vector<std::string>& names, bool timeIndependent,
                                      const std::vector<std::string>& values, const std::string& op) {
  // The columns are read back by position: six items at 0 to 5, the parameter at 6, then a parent
  // and operator pair per value column, then four texts. With three value columns the pairs fill 7
  // to 12 and the texts 13 to 16. A column added here must also be added to the reading loop.
  std::string sql = "SELECT ";
  for (int i = 1; i <= 6; ++i) sql += "LIB.Item" + std::to_string(i) + " AS Item" + std::to_string(i) + ", ";
  sql += "LIB.Parameter AS Parameter";
  for (size_t i = 0; i < values.size(); ++i)
    sql += ", LIB." + dao::QuoteIdent(values[i]) + " AS P" + std::to_string(i) + ", OPT." + dao::QuoteIdent(values[i]) +
           " AS V" + std::to_string(i);
  // One parent row comes back once per matching child declaration and operator parameter: two
  // child regions with two operator parameters each give four rows. Joining OPT and S on the
  // region keeps an operator of one region away from children in another.
  sql += std::string(
             ", OPT.OperatorParameter AS OperatorParameter, OPT.TechFilter AS TechFilter, "
             "S.ScenarioName AS ScenarioName, S.Region AS Region FROM (((") +
         DataTableOf(timeIndependent) + " AS LIB INNER JOIN " +
         (timeIndependent ? "tblTIMESToOperatorParameterTIDDataTemp" : "tblTIMESToOperatorParameterTDataTemp") +
         " AS OPT ON (LIB.Parameter = OPT.Parameter)) "
         "INNER JOIN tblLibraryItemsTemp AS MAST ON (LIB.Item1 = MAST.Item)) "
         "INNER JOIN tblSETS AS S ON (LIB.Item1 = S.Item) AND (OPT.Region = S.Region)) "
         "INNER JOIN tblITEMS AS Child ON (S.Region = Child.Region) AND (S.Item = Child.Item) "
         "WHERE (LIB.ScenarioName = 'BASE') AND (LIB.Region = '_LIBRARY') AND (LIB.Region2 = '-') "
         "AND (OPT.ScenarioName = 'BASE') AND (OPT.LibraryOperator = ?) AND " +
         IsLibraryChildOf(db, "Child", "MAST") + " AND (LIB.Item1 IN (";
  // The operator is bound first because its placeholder stands before those of the name list.
  dao::Params params = {op};
  // The order puts operator parameters that hit the same child row next to each other, sorted by
  // name, which fixes the order they are applied in.
  sql += dao::BindInList(names, params) +
         ")) ORDER BY S.Region, S.ScenarioName, LIB.Item1, LIB.Item2, LIB.Item3, LIB.Item4, LIB.Item5, LIB.Item6, "
         "LIB.Parameter, OPT.OperatorParameter";
  std::vector<OperatorRow> rows;
  for (dao::Reader reader = db.OpenReader(sql, params); reader.Next();) {
    OperatorRow row;
    for (int i = 0; i < 6; ++i) row.items[static_cast<size_t>(i)] = std::string(reader.GetText(i));
    row.parameter = reader.GetText(6);
    int column = 7;
    for (size_t i = 0; i < values.size(); ++i) {
      row.parentValues.push_back(reader.Get(column++));
      row.operatorValues.push_back(reader.Get(column++));
    }
    row.operatorParameter = reader.GetText(column++);
    row.techFilter = reader.GetText(column++);
    row.scenario = reader.GetText(column++);
    row.region = reader.GetText(column);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The child's value by the operator from the parent's value P, the operator's V and the child's
// current value C; nothing when V is Null against a parent value under "+" or "×" (the value stays).
std::optional<dao::Value> Recomputed(const std::string& op, bool childTaggedL, const dao::Value& parent,
                                     const dao::Value& operand, const dao::Value& current) {
  // An override takes the operand even when it is Null, which clears the child's value.
  if (op == kOperatorOverride) return operand;
  // Tested before the operand, so a Null parent value gives Null even where the operand is Null
  // too.
  if (parent.IsNullOrEmpty()) return dao::Value::Null();
  if (operand.IsNullOrEmpty()) return std::nullopt;
  // This lets operators add up. With a parent value of 10 and "+" operands 2 and 3, the first
  // finds tag "L" and gives 10 + 2 = 12; the second finds tag "+" and gives 12 + 3 = 15.
  const dao::Value& base = childTaggedL ? parent : current;
  if (base.IsNullOrEmpty()) return dao::Value::Null();
  const double a = base.ToDouble();
  const double b = operand.ToDouble();
  return dao::Value(op == kOperatorAdd ? a + b : a * b);
}

}  // namespace

std::string OperatorPassCaption(const database::OpenModel& model, const std::string& component, bool timeIndependent,
                                const std::string& op) {
  return std::string("Updating Child ") + (timeIndependent ? "TID" : "TS") + " " +
         basGlob::GetComponentDescription(model, component) + " Parameters for " + op + " Operators";
}

void UpdateChildItemParametersLinkedToLibraryForOperator(LibraryCheck& check, const std::string& component,
                                                         bool timeIndependent, const std::string& op,
                                                         const std::vector<std::string>& libraryItems,
                                                         dao::Recordset& rulesTemp) {
  check.controls.progress = OperatorPassCaption(check.CheckedModel(), component, timeIndependent, op);
  check.controls.progress2.clear();
  // Refused as a whole before any row is read or written.
  if (libraryItems.size() > kMostLibraryTechnologies) {
    check.Prompt().Say(
        "Too many Library Technologies in UpdateChildItemParametersLinkedToLibraryForOperator! Please contact "
        "Veltrane.",
        ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }

  dao::Database& db = database::DatabaseOf(check.CheckedModel());
  const std::vector<std::string> values = ValueColumnsOf(check.CheckedModel().Periods, timeIndependent);
  const std::string kind = timeIndependent ? "TID" : "TS";
  long count = 0;
  long ambiguous = 0;
  for (const std::vector<std::string>& names : InParts(libraryItems, kNamesPerList)) {
    const std::vector<OperatorRow> rows = OperatorRows(db, names, timeIndependent, values, op);
    dao::Recordset data = db.OpenTable(DataTableOf(timeIndependent), "PrimaryKey");
    for (const OperatorRow& row : rows) {
      // Counts joined rows over all parts, including those skipped below.
      if (++count % 1000 == 0) check.controls.progress2 = "Number of records processed = " + std::to_string(count);
      // Sought afresh for each operator row, so the tag and values read below include what an
      // earlier operator has just written.
      data.Seek("=", ChildRowKey(row.region, row.items, row.scenario, row.parameter));
      if (data.NoMatch()) continue;  // operators never add rows
      const dao::Value tagValue = data.Get("LibraryOperator");
      const std::string tag = tagValue.TextOr();
      // Rows with no tag, "N" or "U" take no part in operators and stay as they are.
      if (tagValue.IsNullOrEmpty() || dao::EqualsNoCase(tag, "N") || dao::EqualsNoCase(tag, "U")) continue;
      // The operator applies only to technologies listed under its filter in rulesTemp, whose
      // current index must match this three-part key. Testing it before the ambiguity check keeps
      // operators that do not cover the technology out of the log.
      rulesTemp.Seek("=", {"_LIBRARY", row.techFilter, row.items[0]});
      if (rulesTemp.NoMatch()) continue;
      const bool taggedL = dao::EqualsNoCase(tag, "L");
      // Past "L", a row accepts just the operator it already carries, and not "O". Tag "+" in a
      // "×" pass is ambiguous, and so is tag "O" in an "O" pass, since a second override would
      // replace the first.
      if (!taggedL && (!dao::EqualsNoCase(tag, op) || op == kOperatorOverride)) {
        ++ambiguous;
        check.PrintToRefreshLog("UpdateDataForOperator '" + op + "' - " + kind + " records:");
        check.PrintToRefreshLog("    Ambiguous use of operator for parameter " + row.region + ", " + row.items[0] +
                                ", " + row.scenario + ", " + row.parameter + ".  Library Operator is '" + tag +
                                "' and trying to apply " + row.operatorParameter + "('" + op + "')");
        continue;
      }
      // All values are worked out before the row is opened for editing, so a row with nothing to
      // change is never touched.
      std::vector<std::optional<dao::Value>> recomputed;
      bool operated = false;
      for (size_t i = 0; i < values.size(); ++i) {
        recomputed.push_back(Recomputed(op, taggedL, row.parentValues[i], row.operatorValues[i], data.Get(values[i])));
        // A result of Null still counts as operated, because the optional holds a value; only a
        // skipped operand leaves it empty.
        if (recomputed.back())
          operated = true;
        else
          check.PrintToRefreshLog("    Null operator value for parameter " + row.region + ", " + row.items[0] + ", " +
                                  row.scenario + ", " + row.parameter + " in " + values[i] + ": value left unchanged.");
      }
      // The tag names an operator only where it was applied to a value.
      if (!operated) continue;
      data.Edit();
      // Replaces "L", so the next operator on this row starts from the values written here and not
      // from the parent's.
      data.Set("LibraryOperator", op);
      for (size_t i = 0; i < values.size(); ++i)
        if (recomputed[i]) data.Set(values[i], *recomputed[i]);
      data.Update();
    }
  }
  // One message sums up the whole pass; the single records are in the refresh log.
  if (ambiguous > 0)
    check.Prompt().Say(std::to_string(ambiguous) + " Ambiguous Records detected doing UpdateDataForOperator '" + op +
                           "' - " + kind + " records",
                       ui::Buttons::OK, ui::Icon::None);
}

}  // namespace library
