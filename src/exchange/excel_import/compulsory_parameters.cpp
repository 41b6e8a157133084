/*
 * Creates the data rows that compulsory parameters require for the items of a sheet, filled with
 * defaults from the database. AddCompulsoryParametersForItemsOnSheet finds the component and group
 * flags of each item in each region and passes them to AddCompulsoryParameters, which picks the
 * matching definitions, works out time slices and value, and inserts through AddRow. Rows already
 * stored win over the defaults, so running it again does not overwrite data. A definition that
 * fails is logged as a warning and the next one is tried.
 */
#include "exchange/excel_import/compulsory_parameters.h"

#include <exception>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"

namespace DataImport {

namespace {

// ReadDefinitions fetches these columns by position, so a change of order here must be matched
// there.
constexpr const char* kDefinitionColumns =
    "SELECT Parameter, Component1, Component2, Component3, Component4, GroupFlags1, GroupFlags2, GroupFlagsExcl1, "
    "GroupFlagsExcl2, GroupFlags4, TID, [Default] FROM tblParamData ";

// The arrays are indexed from 1 like the column names, so a component's position n can be used
// directly; index 0 stays empty.
struct Definition {
  std::string Parameter, Component[5];
  dao::Value GroupFlags[3], GroupFlagsExcl[3], GroupFlags4;
  dao::Value Default;  // a Null default stays Null in the rows made from it
  bool TID = false;
};

std::vector<Definition> ReadDefinitions(exchange::ImportRun& run, bool technology) {
  const std::string where = technology ? "WHERE (Component1 = 'T') AND (Component2 = 'X') AND (Compulsory = 1)"
                                       : "WHERE (Component1 = 'X') AND (Component2 = 'E') AND (Compulsory = 1)";
  std::vector<Definition> definitions;
  for (auto row = run.Db.OpenReader(std::string(kDefinitionColumns) + where + " ORDER BY Parameter"); row.Next();) {
    Definition d;
    d.Parameter = row.Get(0).TextOr();
    for (int i = 1; i <= 4; ++i) d.Component[i] = row.Get(i).TextOr();
    d.GroupFlags[1] = row.Get(5);
    d.GroupFlags[2] = row.Get(6);
    d.GroupFlagsExcl[1] = row.Get(7);
    d.GroupFlagsExcl[2] = row.Get(8);
    d.GroupFlags4 = row.Get(9);
    d.TID = !row.Get(10).IsNullOrEmpty() && row.Get(10).ToLong() != 0;
    d.Default = row.Get(11);
    definitions.push_back(std::move(d));
  }
  return definitions;
}

// Set bits and excluded bits of the item's position; a Null in either refuses the definition.
bool Applies(const Definition& d, int n, std::int64_t groupFlags) {
  if (d.GroupFlags[n].IsNullOrEmpty() || d.GroupFlagsExcl[n].IsNullOrEmpty()) return false;
  return (d.GroupFlags[n].ToLong() & groupFlags) > 0 && (d.GroupFlagsExcl[n].ToLong() & groupFlags) <= 0;
}

// Raises when the row cannot be built or stored; a duplicate key keeps the stored row.
void AddRow(exchange::ImportRun& run, const Definition& d, int n, const std::string& region, const std::string& item,
            const std::string& timeSlice, const dao::Value& value) {
  // Unused item places hold "-". The item goes to place n, 1 or 2, and the time slice to place 4,
  // so the two cannot overwrite each other.
  std::string items[7] = {"", "-", "-", "-", "-", "-", "-"};
  items[n] = item;
  items[4] = timeSlice;
  dao::Params params{dao::Value(region), dao::Value("-")};
  for (int i = 1; i <= 6; ++i) params.push_back(dao::Value(items[i]));
  params.push_back(dao::Value(run.TargetScenario));
  params.push_back(dao::Value(d.Parameter));
  std::string sql = "INSERT INTO ";
  std::string columns = "Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter";
  std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
  if (d.TID) {
    sql += "tblTIDDATA";
    columns += ", Value";
    marks += ", ?";
    params.push_back(value);
  } else {
    sql += "tblTDATA";
    // A time series gets the same default in every period column. Column names cannot be bound, so
    // they are quoted into the text, and column, mark and value are added together to stay in
    // step.
    for (const std::string& period : run.Periods().PeriodColumnNames) {
      columns += ", \"" + period + "\"";
      marks += ", ?";
      params.push_back(value);
    }
  }
  try {
    run.Db.Execute(sql + " (" + columns + ") VALUES (" + marks + ")", params);
  } catch (const dao::DbError& error) {
    if (error.Number() != dao::err::kDuplicateKey) throw;
  }
}

}  // namespace

// Without lookups, or when a lookup gives nothing, the lists are empty. A definition that asks for
// such a list then yields no rows and no warning.
TimeSliceLists TimeSliceListsOf(const modNewImportExcel::ImportLookups* lookups) {
  TimeSliceLists lists;
  if (lookups) {
    lists.WithFlag2 = lookups->TimeSlicesWithFlag2().value_or(std::vector<std::string>{});
    lists.WithFlag4 = lookups->TimeSlicesWithFlag4().value_or(std::vector<std::string>{});
  }
  return lists;
}

// Bit 2 is tested first, so flags 6 give the first list. Null means neither bit is set, which
// differs from an empty list. The pointer refers into `lists` and must not outlive it.
const std::vector<std::string>* GetTimeSliceItemsQuick(const TimeSliceLists& lists, std::int64_t groupFlags4) {
  if (groupFlags4 & 2) return &lists.WithFlag2;
  if (groupFlags4 & 4) return &lists.WithFlag4;
  return nullptr;
}

// Takes the first row, by rising GroupFlags, that shares a bit with the item and has a non-blank
// default. For an item with flags 6 and rows 1, 2 (blank) and 4, the default of row 4 is returned.
// Empty means that none was found.
std::string LookupCapUnitDefault(exchange::ImportRun& run, const std::string& component, std::int64_t groupFlags) {
  for (auto row = run.Db.OpenReader("SELECT GroupFlags, CapUnitDefault FROM tblCapunitDefaults WHERE Component = ? "
                                    "ORDER BY Component, GroupFlags",
                                    {dao::Value(component)});
       row.Next();) {
    const std::int64_t flags = row.Get(0).IsNullOrEmpty() ? 0 : row.Get(0).ToLong();
    if ((flags & groupFlags) == 0) continue;
    const std::string value = modUtilities::TrimBlanks(row.Get(1).TextOr());
    if (!value.empty()) return value;
  }
  return "";
}

void AddCompulsoryParameters(exchange::ImportRun& run, const TimeSliceLists& lists, const std::string& component,
                             const std::string& region, const std::string& item, std::int64_t groupFlags) {
  // The position of the item's component in the definition; other components return without any
  // rows.
  int n = 0;
  if (component == "T") n = 1;
  else if (component == "D" || component == "E" || component == "L" || component == "M") n = 2;
  else return;
  for (const Definition& d : ReadDefinitions(run, n == 1)) {
    if (d.Component[n] != component || !Applies(d, n, groupFlags) || d.Component[3] != "X") continue;
    try {
      // A fourth component other than X or W leaves this empty, so no row is made.
      std::vector<std::string> slices;
      if (d.Component[4] == "X") {
        slices = {"-"};
      } else if (d.Component[4] == "W") {
        const std::vector<std::string>* list =
            GetTimeSliceItemsQuick(lists, d.GroupFlags4.IsNullOrEmpty() ? 0 : d.GroupFlags4.ToLong());
        // Caught at the end of this pass: it skips just this definition, with a warning.
        if (!list) throw std::runtime_error("no time-slice list for its GroupFlags4");
        slices = *list;
      }
      dao::Value value = d.Default;
      if (d.TID && d.Parameter == run.Family.CapacityParameter) {
        const std::string capUnit = LookupCapUnitDefault(run, component, groupFlags);
        if (capUnit.empty()) throw std::runtime_error("no capacity-unit default");
        value = dao::Value(capUnit);
      }
      // If one slice fails, the remaining slices are dropped, but rows already added for earlier
      // slices are not taken back here.
      for (const std::string& slice : slices) AddRow(run, d, n, region, item, slice, value);
    } catch (const std::exception& error) {
      run.Log.Write("Warning: compulsory parameter " + d.Parameter + " not created for " + item + " in region " +
                    region + ": " + core::ErrorOf(error).description);
      ++run.BadRecordCount;
    }
  }
}

long AddCompulsoryParametersForItemsOnSheet(exchange::ImportRun& run, const TimeSliceLists& lists,
                                            const std::string& regionList, const std::vector<std::string>& items) {
  std::vector<std::string> names;
  for (const std::string& item : items) {
    const std::string name = ListUtils::WithoutEnclosingQuotes(item, '\'').value_or(item);
    // Names are compared after their quotes are removed, so 'A' and A are handled once.
    if (!name.empty() && !ListUtils::IsInCollection(name, names)) names.push_back(name);
  }
  long count = 0;
  dao::Recordset& itemRows = run.Items();
  for (const std::string& region : ListUtils::CommaListToCollection(regionList)) {
    for (const std::string& item : names) {
      itemRows.Seek("=", {dao::Value(region), dao::Value(item)});
      if (itemRows.NoMatch()) continue;
      const std::string component = itemRows.Get("Component").TextOr();
      const std::int32_t groupFlags = modNewImportExcel::FindItemGroupFlags(run, run.TargetScenario, region, item);
      // Zero also stands for an item not found in any scenario searched, and without flags no
      // definition could apply.
      if (groupFlags <= 0) continue;
      AddCompulsoryParameters(run, lists, component, region, item, groupFlags);
      // Counts pairs of region and item, not rows added: three items present in two regions give
      // up to 6.
      ++count;
    }
  }
  return count;
}

}  // namespace DataImport

namespace modNewImportExcel {

std::int32_t FindItemGroupFlags(exchange::ImportRun& run, const std::string& scenario, const std::string& region,
                                const std::string& item) {
  dao::Recordset& sets = run.Sets();
  // Each call moves the shared recordset, so the search must stop at the first hit for the flags
  // to be read from the right row.
  const auto found = [&](const std::string& inScenario) {
    sets.Seek("=", {dao::Value(inScenario), dao::Value(region), dao::Value(item)});
    return !sets.NoMatch();
  };
  // BASE is searched first, then the given scenario, then the others in list order. If the given
  // scenario is BASE itself, the others are not searched.
  bool any = found("BASE");
  if (!any && !dao::EqualsNoCase(scenario, "BASE")) {
    any = found(scenario);
    for (const std::string& other : run.ScenarioNames()) {
      if (any) break;
      if (!dao::EqualsNoCase(other, scenario) && !dao::EqualsNoCase(other, "BASE")) any = found(other);
    }
  }
  return any ? static_cast<std::int32_t>(sets.Get("GroupFlags").LongOr()) : 0;
}

}  // namespace modNewImportExcel
