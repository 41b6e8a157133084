/*
 * Links a technology to its parent in the technology library and keeps the local commodities of
 * its inputs and outputs in step with what the user chooses. ReadIOInstances joins the parameter
 * map to the input/output parameters and attaches library and local values to each instance. On
 * the way back, LocalChoice rows are tested for duplicates, then written to the map rows or,
 * through a staged rewrite, to the data rows. The functions share no state beyond the database.
 * Inserts into the map tables pass over failures, while the rewrite reports them through the
 * prompt.
 */
#include "itemdialogs/general/library_technology.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/error_text.h"
#include "core/item_dialog_mode.h"
#include "core/reported_failure.h"
#include "database/library_work_scenario.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"

namespace itemdialog {

namespace {

// Heads the mismatch message and both kinds of rewrite error, so the user sees one procedure name
// for all of them.
constexpr const char* kRewriteProcedure = "frmAddItem::UpdateFromVasIOCommoditiesForLibraryTechnology";

// The values of one instance's data row: every column of `periods`, or Value;
// columns the table lacks stay Null.
std::vector<dao::Value> InstanceValues(dao::Database& db, const std::vector<std::string>& periods,
                                       const std::string& table, bool timeIndependent, const std::string& where,
                                       const dao::Params& params) {
  // Starting from Null means that a missing row, or an empty field list entry, needs no special
  // handling further down.
  std::vector<dao::Value> values(periods.size(), dao::Value::Null());
  // A time-independent instance writes its single value to index 0 even when the model has no
  // periods, so that slot has to exist.
  if (values.empty()) values.push_back(dao::Value::Null());
  std::vector<std::string> columns;
  // An absent period is selected as the literal NULL rather than skipped, which keeps column i of
  // the result on period i. With three periods of which the table lacks the second, the query
  // selects first, NULL, third, and the third value still lands in values[2].
  if (timeIndependent)
    columns = {"Value"};
  else
    for (const std::string& period : periods)
      columns.push_back(db.FieldExists(table, period) ? dao::QuoteIdent(period) : std::string("NULL"));
  std::string select = "SELECT ";
  for (size_t i = 0; i < columns.size(); ++i) select += (i ? ", " : "") + columns[i];
  // The table name and condition are spliced into the text, so they must come from code; the
  // values that vary go through `params`, in the order of the question marks in `where`.
  dao::Reader row = db.OpenReader(select + " FROM " + table + " WHERE " + where, params);
  // Only the first matching row is used; when there is none the Null values are returned.
  if (row.Next())
    for (size_t i = 0; i < columns.size(); ++i) values[i] = row.Get(static_cast<int>(i));
  return values;
}

// Runs the statement in a savepoint of its own; a failure leaves nothing and is passed over.
void ExecutePassingOver(dao::Database& db, const std::string& sql, const dao::Params& params) {
  // The savepoint confines the failure to this one statement, so earlier work of a surrounding
  // transaction is kept when the rollback runs.
  dao::TransactionGuard savepoint(db);
  try {
    db.Execute(sql, params);
    savepoint.Commit();
  } catch (const std::exception&) {
    savepoint.Rollback();
  }
}

}  // namespace

std::string GetLibraryTechnology(dao::Database& db, const std::string& scenario, const std::string& technology,
                                 const std::string& region) {
  // Ordering by rowid makes the answer repeatable if several rows match: the one with the lowest
  // rowid wins.
  dao::Reader row = db.OpenReader(
      "SELECT LibraryTechnology FROM tblMapLibraryTechnologyToDatabase WHERE ScenarioName = ? AND Region = ? AND "
      "Technology = ? ORDER BY rowid",
      {dao::Value(scenario), dao::Value(region), dao::Value(technology)});
  return row.Next() ? row.Get(0).TextOr() : "";
}

std::vector<IOInstance> ReadIOInstances(const database::OpenModel& model, const IOInstanceSource& source) {
  dao::Database& db = database::DatabaseOf(model);
  const std::vector<std::string>& periods = model.Periods.PeriodColumnNames;
  // The instances are gathered completely first, inside a scope that ends the reader before the
  // value queries below start on the same database.
  std::vector<IOInstance> instances;
  {
    dao::Reader rows = db.OpenReader(
        "SELECT ML.Parameter, ML.Operation, ML.Item2Library, ML.Item2, ML.Item3, ML.Item4, IO.TID FROM "
        "tblINPUT_OUTPUT_PARAMS AS IO INNER JOIN tblMapLibraryTechnologyParametersToDatabase AS ML ON ML.Parameter = "
        "IO.Parameter WHERE ML.ScenarioName = ? AND ML.Item1 = ? AND ML.Region = ? ORDER BY IO.InputParameter, "
        "ML.Parameter, ML.Item2Library",
        {dao::Value(source.scenario), dao::Value(source.technology), dao::Value(source.region)});
    // The fields are filled by position, so the SELECT list must keep the order of the IOInstance
    // members; the two value lists start empty and are filled below.
    while (rows.Next())
      instances.push_back({rows.Get(0).TextOr(), rows.Get(1).TextOr(), rows.Get(2).TextOr(), rows.Get(3).TextOr(),
                           rows.Get(4).TextOr(), rows.Get(5).TextOr(), rows.Get(6).ToBool(), {}, {}});
  }
  // At least one slot, matching the size InstanceValues returns, so unlinked instances have
  // library lists as long as their local ones.
  const size_t count = std::max<size_t>(periods.size(), 1);
  for (IOInstance& instance : instances) {
    // The flag picks the table pair: true reads tblTIDDataLibrary and tblTIDData, false reads
    // tblTDataLibrary and tblTData.
    const std::string suffix = instance.timeIndependent ? "TIDData" : "TData";
    instance.libraryValues.assign(count, dao::Value::Null());
    // The library row is looked up by the parent technology and the library's own commodity, the
    // local row by the technology and the local commodity. Third and fourth index are common to
    // both, so the two lists describe the same instance under different names.
    if (source.linked)
      instance.libraryValues = InstanceValues(
          db, periods, "tbl" + suffix + "Library", instance.timeIndependent,
          "Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND ScenarioName = 'BASE' AND Region = ? AND "
          "Parameter = ?",
          {dao::Value(source.libraryTechnology), dao::Value(instance.libraryCommodity), dao::Value(instance.item3),
           dao::Value(instance.item4), dao::Value(source.libraryRegion), dao::Value(instance.parameter)});
    instance.localValues = InstanceValues(
        db, periods, "tbl" + suffix, instance.timeIndependent,
        "Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND ScenarioName = ? AND Region = ? AND Region2 = '-' "
        "AND Parameter = ?",
        {dao::Value(source.technology), dao::Value(instance.commodity), dao::Value(instance.item3),
         dao::Value(instance.item4), dao::Value(source.scenario), dao::Value(source.region),
         dao::Value(instance.parameter)});
  }
  return instances;
}

std::string BuildRegionItemsOfComponentSQL() {
  // DISTINCT works on item and flags together, so an item whose BASE and scenario rows carry
  // different flags comes back twice, once for each value.
  return "SELECT DISTINCT tblITEMS.Item, GroupFlags FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Item = tblSETS.Item "
         "AND tblITEMS.Region = tblSETS.Region WHERE Component = ? AND tblITEMS.Region = ? AND ((ScenarioName = ?) OR "
         "(ScenarioName = 'BASE')) ORDER BY tblITEMS.Item";
}

std::string GetCommodityComboList(dao::Database& db, const std::string& parameter, const std::string& first,
                                  const std::string& region, const std::string& scenario) {
  // `first` is put in before any query, so it heads the list even when the parameter is unknown or
  // no item qualifies.
  std::string list = first + "\t";
  std::string component;
  std::int64_t required = 0, excluded = 0;
  {
    dao::Reader row = db.OpenReader(
        "SELECT Component2, GroupFlags2, GroupFlagsExcl2 FROM tblPARAMDATA WHERE Parameter = ?", {dao::Value(parameter)});
    if (!row.Next()) return list;
    component = row.Get(0).TextOr();
    // An empty mask counts as 0. For the required mask that lets no item through, since nothing
    // ANDed with 0 exceeds 0; for the excluded mask it shuts nothing out.
    required = row.Get(1).IsNullOrEmpty() ? 0 : row.Get(1).ToLong();
    excluded = row.Get(2).IsNullOrEmpty() ? 0 : row.Get(2).ToLong();
  }
  dao::Reader items = db.OpenReader(BuildRegionItemsOfComponentSQL(),
                                    {dao::Value(component), dao::Value(region), dao::Value(scenario)});
  while (items.Next()) {
    const std::int64_t flags = items.Get(1).IsNullOrEmpty() ? 0 : items.Get(1).ToLong();
    // One shared bit with the required mask is enough, and one shared bit with the excluded mask
    // is too many. With required 2 and excluded 4, flags 2 or 3 are listed, but 6 is not because 6
    // & 4 is 4.
    if ((flags & required) > 0 && (flags & excluded) <= 0) list += items.Get(0).TextOr() + "\t";
  }
  return list;
}

bool CollectionsDiffer(const std::vector<std::string>& a, const std::vector<std::string>& b) { return a != b; }

// Walks the rows once, remembering the commodities met within the current parameter. Rows P/A,
// P/B, P/A give index 2, parameter P and a list naming A. The comparison is with the previous row
// only, so rows of one parameter must be adjacent.
std::optional<DuplicateCommodities> FindDuplicateCommodities(const std::vector<LocalChoice>& rows) {
  std::optional<DuplicateCommodities> found;
  std::set<std::string> met;
  std::string list;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool newGroup = i == 0 || rows[i].parameter != rows[i - 1].parameter;
    if (newGroup) {
      // A parameter with repeats is finished before the search ends, so the message lists all its
      // repeats but none of a later parameter.
      if (found) break;
      met.clear();
    }
    // The insert fails exactly when the commodity was already met in this group. A commodity
    // chosen three times is therefore listed twice, once for each repeat.
    if (met.insert(rows[i].commodity).second) continue;
    list += "  " + rows[i].commodity;
    if (!found) found = DuplicateCommodities{i, rows[i].parameter, ""};
  }
  // The text waits until the loop is over because the list is still growing when `found` is first
  // set.
  if (found)
    found->text = "The combo boxes specify duplicate Commodities for I/O Parameter " + found->parameter +
                  " as follows:\r\n\r\n    " + list + "\r\n\r\nChange the combo box settings for I/O Parameter " +
                  found->parameter + " so that no duplicate Commodities are specified.";
  return found;
}

void AddMapLibraryTechnologyRow(dao::Database& db, const std::string& libraryTechnology, const std::string& scenario,
                                const std::string& technology, const std::string& region) {
  ExecutePassingOver(db,
                     "INSERT INTO tblMapLibraryTechnologyToDatabase (LibraryTechnology, ScenarioName, Region, "
                     "Technology) VALUES (?, ?, ?, ?)",
                     {dao::Value(libraryTechnology), dao::Value(scenario), dao::Value(region), dao::Value(technology)});
}

void AddMapLibraryTechnologyParameterRows(const database::OpenModel& model, const std::string&,
                                          const std::string& scenario, const std::string& technology,
                                          const std::string& region, const MapOrigin& origin) {
  dao::Database& db = database::DatabaseOf(model);
  // The same column list goes into the INSERT and the SELECT, so each period's value is copied to
  // the column of the same name.
  std::string periods;
  for (const std::string& period : model.Periods.PeriodColumnNames) periods += ", " + dao::QuoteIdent(period);
  // The first three bound values replace scenario, region and technology in the copies; the last
  // three select the origin's rows. Swapping the groups would copy in the wrong direction.
  ExecutePassingOver(
      db,
      "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
      "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation" + periods +
          ") SELECT Parameter, Item1Library, Item2Library, Item3Library, Item4Library, ?, ?, ?, Item2, Item3, Item4, "
          "Operation" + periods +
          " FROM tblMapLibraryTechnologyParametersToDatabase WHERE Item1 = ? AND Region = ? AND ScenarioName = ?",
      {dao::Value(scenario), dao::Value(region), dao::Value(technology), dao::Value(origin.item),
       dao::Value(origin.region), dao::Value(origin.scenario)});
}

void UpdateMapFromVasIOCommodities(dao::Database& db, const std::vector<LocalChoice>& rows) {
  // Rows are matched by Item2Library, which this update does not change, so no row's match depends
  // on a commodity written by an earlier one.
  for (const LocalChoice& row : rows)
    db.Execute(
        "UPDATE tblMapLibraryTechnologyParametersToDatabase SET Item2 = ? WHERE Parameter = ? AND ScenarioName = ? AND "
        "Item2Library = ? AND Item1 = ? AND Region = ?",
        {dao::Value(row.commodity), dao::Value(row.parameter), dao::Value(row.scenario),
         dao::Value(row.libraryCommodity), dao::Value(row.technology), dao::Value(row.region)},
        dao::ExecOption::NoFail);
}

bool UpdateFromVasIOCommoditiesForLibraryTechnology(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                                    const std::string& technology, const std::string& region,
                                                    const std::vector<LocalChoice>& rows,
                                                    const std::vector<std::string>& initial) {
  // The choices must belong to the scenario and technology passed in, because the rewrite below
  // uses the arguments and not the rows' own fields. An empty list passes and changes nothing.
  if (!rows.empty() && (rows[0].scenario != scenario || rows[0].technology != technology)) {
    prompt.Say(std::string(kRewriteProcedure) + " - unexpected error");
    return false;
  }
  // Created at the first real change, so an unchanged grid starts no rewrite and still returns
  // true. Standing outside the try block, it outlives the handlers, as does `change`, which tells
  // them the row last handled.
  std::optional<basGlob::StagedCommodityRewrite> rewrite;
  basGlob::CommodityChange change{.region = region, .technology = technology};  // the row last handled
  try {
    // The two lists are matched by index, so they must be in the same order. With initial A, B and
    // chosen A, C only B to C is staged.
    for (size_t i = 0; i < rows.size() && i < initial.size(); ++i) {
      if (initial[i] == rows[i].commodity) continue;
      change.parameter = rows[i].parameter;
      change.oldCommodity = initial[i];
      change.newCommodity = rows[i].commodity;
      if (!rewrite) rewrite.emplace(prompt, db, scenario, technology);
      // A change is staged once for the time-dependent and once for the time-independent data. An
      // error returned here is shown and the loop goes on, whereas an exception ends the whole
      // rewrite.
      for (const bool tid : {false, true}) {
        change.timeIndependent = tid;
        if (const auto error = rewrite->Stage(change))
          basGlob::ShowCommodityChangeError(prompt, kRewriteProcedure, *error, change);
      }
    }
    // Finishing comes once, after all changes have been staged.
    if (rewrite) rewrite->Finish();
  } catch (const core::ReportedFailure&) {
    // No message is shown here, unlike in the general handler below; this handler must stay first
    // so that it gets the more specific exception.
    return false;
  } catch (const std::exception& error) {
    basGlob::ShowCommodityChangeError(prompt, kRewriteProcedure, core::ErrorOf(error), change);
    return false;
  }
  return true;
}

void RenameInMapLibraryTechnologyParametersToDatabase(dao::Database& db, const std::string& oldName,
                                                      const std::string& newName, const std::string& region) {
  // Technology is not part of the condition, so the new name reaches the map rows of every
  // technology in the region that uses the commodity.
  db.Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET Item2 = ? WHERE Item2 = ? AND Region = ?",
             {dao::Value(newName), dao::Value(oldName), dao::Value(region)});
}

LocalTechnologyQuestion ConfirmLocalTechnologyQuestion(std::int32_t mode, bool declaredElsewhere, bool sameName) {
  const std::string noUndo = "\r\nYou will not be able to undo this change.";
  LocalTechnologyQuestion question;
  std::string extra;
  switch (mode) {
    case core::kEditItem:
      question = {"Change Library Technology to Local Technology?",
                  "Are you sure you want to change this Library Technology to a Local Technology?" + noUndo};
      // `declaredElsewhere` matters in this mode only, just as `sameName` is looked at only in the
      // last branch.
      if (declaredElsewhere)
        extra = "This Technology occurs as a Library Technology in several scenarios. If you change it to a Local "
                "Technology, this change will apply in each such scenario.";
      break;
    case core::kMoveItem:
      question = {"Move as Local Technology, or as Library Technology?",
                  "Are you sure you want to move this as a Local Technology, rather than as a Library Technology?" +
                      noUndo};
      break;
    // Any mode other than Edit and Move is asked the copy question.
    default:
      question = {"Copy as Local Technology, or as Library Technology?",
                  "Are you sure you want to copy this as a Local Technology, rather than as a Library Technology?" +
                      noUndo};
      if (sameName)
        extra = "If you copy this as a Local Technology, the Library Technology in the 'Copy From' scenario will also "
                "be changed to a Local Technology.";
  }
  // The wider consequence is placed before the question, separated by a blank line, so the text
  // still ends with the question and the no-undo notice.
  if (!extra.empty()) question.text = extra + "\r\n\r\n" + question.text;
  return question;
}

}  // namespace itemdialog
