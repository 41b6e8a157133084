/*
 * Adds, removes and reads the "T" + year columns of the data and results tables. Changes start
 * from PlanTables, which pairs each table with the years of its kind. AppendPeriodColumns puts
 * later years at the end of the tables, while AddPeriodColumns and DeletePeriodColumns work out
 * complete new table definitions first and then let RunRebuilds apply them in one transaction.
 * LoadPeriodColumns goes the other way and turns the columns found into the model's period lists.
 * Much of the code relies on years being in ascending order, which the adding functions establish
 * by sorting.
 */
#include "database/period_columns.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/table_definitions.h"
#include "database/open_model.h"
#include "platform/dao/db_error.h"
#include "platform/dao/value.h"

namespace database {

namespace {

struct PeriodTable {
  const char* name;
  bool always;  // every model database has it; the others only some
};

constexpr PeriodTable kDataTables[] = {
    {"tblTDATA", true},
    {"tblTDataENV_ENTDetailedInputTemp", false},
    {"tblTDataENV_ENTDetailedOutputTemp", false},
    {"tblTDataENV_ENTSummaryInputTemp", false},
    {"tblTDataENV_ENTSummaryOutputTemp", false},
    {"tblTDataTemp", true},
    {"tblMapLibraryTechnologyParametersToDatabase", false},
    {"tblMapLibraryItemsParametersToDatabase", false},
    {"tblTIMESToOperatorParameterTDataTemp", false},
};

constexpr PeriodTable kResultsTables[] = {
    {"tblTRESULTS", true},
    {"tblTResultsTemp", true},
};

[[noreturn]] void Refuse(const std::string& why, const std::string& table = {}) {
  throw dao::DbError(dao::err::kGeneric, why, table);
}

// Compares neighbours only, so the years must be sorted: 2020, 2010, 2020 would pass unsorted, but
// sorted the two 2020s meet and are refused.
void CheckYears(const std::vector<int>& years, const std::string& kind) {
  for (size_t i = 0; i < years.size(); ++i) {
    if (years[i] <= 0) Refuse("A " + kind + " year must be a positive whole number.");
    if (i > 0 && years[i] == years[i - 1])
      Refuse("The " + kind + " year " + std::to_string(years[i]) + " is given twice.");
  }
}

struct PlannedTable {
  std::string name;
  // Points at the caller's list, which must outlive the plan.
  const std::vector<int>* years;
  dao::FieldType type;
};

// The period tables the database has, data tables first, each with the years of its kind. A table
// every model database has is planned whether or not it is there (its absence raises later).
std::vector<PlannedTable> PlanTables(const dao::Database& db, const std::vector<int>& dataYears,
                                     const std::vector<int>& resultsYears, dao::FieldType resultsType) {
  std::vector<PlannedTable> plans;
  for (const auto& table : kDataTables)
    if (table.always || db.TableExists(table.name)) plans.push_back({table.name, &dataYears, dao::FieldType::Double});
  for (const auto& table : kResultsTables) plans.push_back({table.name, &resultsYears, resultsType});
  return plans;
}

// Years come back in field order, which is ascending only as long as the table's year columns are.
std::vector<int> YearsOf(const dao::TableDef& def) {
  std::vector<int> years;
  for (const auto& field : def.fields)
    if (core::IsYearColumn(field.name)) years.push_back(std::stoi(field.name.substr(1)));
  return years;
}

bool Holds(const std::vector<int>& years, int year) { return std::find(years.begin(), years.end(), year) != years.end(); }

void RefuseTooMany(size_t count, const std::string& table) {
  if (count > static_cast<size_t>(kMaxPeriods))
    Refuse("A table can hold at most " + std::to_string(kMaxPeriods) + " year columns.", table);
}

// Appending must keep a table's year columns ascending and within the limit.
void CheckRoom(dao::Database& db, const PlannedTable& plan) {
  // With no years to append the table is not even looked up, so its absence raises nothing here.
  if (plan.years->empty()) return;
  const std::vector<int> years = YearsOf(db.GetTableDef(plan.name));
  RefuseTooMany(years.size() + plan.years->size(), plan.name);
  // back() stands for the table's latest year. When the last column is T2030, appending 2030 or
  // 2025 is refused and 2035 is accepted.
  if (!years.empty() && plan.years->front() <= years.back())
    Refuse("The year " + std::to_string(plan.years->front()) + " does not come after the year columns the table has.",
           plan.name);
}

struct Rebuild {
  std::string table;
  dao::TableDef next;
};

// The table's fields with the new years' columns among its year columns, in ascending order after
// its other fields; nullopt when the table has every year already.
std::optional<Rebuild> WithYears(const dao::TableDef& def, const PlannedTable& plan) {
  // With T2010 and T2030 in the table and 2020 and 2030 planned, only 2020 is added, and the
  // rebuilt table ends in T2010, T2020, T2030.
  const std::vector<int> current = YearsOf(def);
  std::vector<int> added;
  for (int year : *plan.years)
    if (!Holds(current, year)) added.push_back(year);
  if (added.empty()) return std::nullopt;
  RefuseTooMany(current.size() + added.size(), def.name);
  // Starts from a copy of the whole definition, so that everything except the field list carries
  // over to the rebuilt table.
  Rebuild rebuild{def.name, def};
  rebuild.next.fields.clear();
  for (const auto& field : def.fields)
    if (!core::IsYearColumn(field.name)) rebuild.next.fields.push_back(field);
  // The merge needs both lists ascending and without a common year; `added` keeps the sorted order
  // of the plan and holds only years the table lacks.
  for (const auto& entry : DetermineOrdinalPositions(added, current)) {
    // An existing column is taken over with its full definition, so its type stays even where
    // plan.type differs.
    if (const dao::FieldDef* existing = def.Field(*entry.key)) {
      rebuild.next.fields.push_back(*existing);
      continue;
    }
    dao::FieldDef column;
    column.name = *entry.key;
    column.type = plan.type;
    rebuild.next.fields.push_back(column);
  }
  return rebuild;
}

// The table's fields without the years' columns; nullopt when it has none of them.
std::optional<Rebuild> WithoutYears(const dao::TableDef& def, const std::vector<int>& years) {
  Rebuild rebuild{def.name, def};
  std::erase_if(rebuild.next.fields, [&](const dao::FieldDef& field) {
    return core::IsYearColumn(field.name) && Holds(years, std::stoi(field.name.substr(1)));
  });
  // The same number of fields means nothing was removed, and the table is spared a rebuild.
  if (rebuild.next.fields.size() == def.fields.size()) return std::nullopt;
  return rebuild;
}

// Every rebuild or none: Cancel between tables rolls back.
bool RunRebuilds(dao::Database& db, const std::vector<Rebuild>& rebuilds, const std::string& action,
                 core::Progress* progress, const PeriodRebuildOptions& options) {
  // Each return before Commit leaves the transaction uncommitted, which undoes the tables already
  // rebuilt. An empty list commits nothing of substance and counts as success.
  dao::TransactionGuard transaction(db);
  for (size_t i = 0; i < rebuilds.size(); ++i) {
    if (progress) {
      if (progress->CancelRequested()) return false;
      // The fraction counts finished tables: with four rebuilds it shows 0, 0.25, 0.5 and 0.75.
      progress->Show(action + rebuilds[i].table + " ...", static_cast<double>(i) / static_cast<double>(rebuilds.size()));
    }
    // Called inside the transaction while the table still has its old columns.
    options.beforeRebuild(rebuilds[i].table);
    db.RebuildTable(rebuilds[i].table, rebuilds[i].next);
  }
  // Catches a Cancel that came during the last rebuild, which the check at the top of the loop
  // would miss.
  if (progress && progress->CancelRequested()) return false;
  transaction.Commit();
  return true;
}

}  // namespace

void AppendPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears,
                         dao::FieldType resultsType) {
  // The lists are taken by value, so sorting leaves the caller's own order alone.
  std::sort(dataYears.begin(), dataYears.end());
  std::sort(resultsYears.begin(), resultsYears.end());
  CheckYears(dataYears, "data");
  CheckYears(resultsYears, "results");

  const std::vector<PlannedTable> plans = PlanTables(db, dataYears, resultsYears, resultsType);
  // All tables are checked before the first one is changed; a year that does not fit is refused
  // with no column added anywhere.
  for (const auto& plan : plans) CheckRoom(db, plan);

  dao::TransactionGuard transaction(db);
  // Fields are appended at the end in ascending year order, which keeps the order that CheckRoom
  // tested.
  for (const auto& plan : plans)
    for (int year : *plan.years) {
      dao::FieldDef column;
      column.name = "T" + std::to_string(year);
      column.type = plan.type;
      db.AppendField(plan.name, column);
    }
  transaction.Commit();
}

bool AddPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears,
                      dao::FieldType resultsType, core::Progress* progress, const PeriodRebuildOptions& options) {
  std::sort(dataYears.begin(), dataYears.end());
  std::sort(resultsYears.begin(), resultsYears.end());
  CheckYears(dataYears, "data");
  CheckYears(resultsYears, "results");
  std::vector<Rebuild> rebuilds;
  for (const auto& plan : PlanTables(db, dataYears, resultsYears, resultsType)) {
    // Raises for a planned table that is missing, before any rebuild has begun.
    const dao::TableDef def = db.GetTableDef(plan.name);
    // Years a table already has are skipped here, whereas AppendPeriodColumns refuses them.
    if (auto rebuild = WithYears(def, plan)) rebuilds.push_back(std::move(*rebuild));
  }
  return RunRebuilds(db, rebuilds, "Adding Time Periods to ", progress, options);
}

// The years need neither sorting nor checking, since each is only searched for: order and
// duplicates make no difference, and a year no table has is ignored.
bool DeletePeriodColumns(dao::Database& db, const std::vector<int>& dataYears, const std::vector<int>& resultsYears,
                         core::Progress* progress, const PeriodRebuildOptions& options) {
  std::vector<Rebuild> rebuilds;
  // The field type only fills the parameter; removing columns does not use it.
  for (const auto& plan : PlanTables(db, dataYears, resultsYears, dao::FieldType::Single)) {
    const dao::TableDef def = db.GetTableDef(plan.name);
    if (auto rebuild = WithoutYears(def, *plan.years)) rebuilds.push_back(std::move(*rebuild));
  }
  return RunRebuilds(db, rebuilds, "Deleting Time Periods from ", progress, options);
}

// Merges two ascending lists and numbers the column names from 1: new 2015 and 2025 with current
// 2010 and 2020 give T2010 1, T2015 2, T2020 3 and T2025 4. The lists must not share a year,
// because each column name serves as a key.
dao::KeyedCollection<int> DetermineOrdinalPositions(const std::vector<int>& newYears,
                                                    const std::vector<int>& currentYears) {
  dao::KeyedCollection<int> ranks;
  size_t i = 0, j = 0;
  int k = 0;
  auto take = [&](int year) { ranks.Add("T" + std::to_string(year), ++k); };
  while (i < newYears.size() && j < currentYears.size()) {
    // Column names compare as texts, character by character: four-digit years in year order.
    if ("T" + std::to_string(newYears[i]) < "T" + std::to_string(currentYears[j]))
      take(newYears[i++]);
    else
      take(currentYears[j++]);
  }
  while (j < currentYears.size()) take(currentYears[j++]);
  while (i < newYears.size()) take(newYears[i++]);
  return ranks;
}

namespace {

struct YearColumns {
  std::vector<std::string> names;
  std::vector<std::int32_t> years;
  std::string list;  // each year followed by 12 blanks: the header of the year columns in data-dictionary files
};

// Takes every field from position `fixedFields` on as a year column without testing its name, so
// the count must match the table's leading fields exactly. One too few would send an ordinary
// field name into the year conversion.
YearColumns ReadYearColumns(const dao::Database& db, const char* table, size_t fixedFields) {
  YearColumns columns;
  const auto fields = db.GetTableDef(table).fields;
  for (size_t i = fixedFields; i < fields.size(); ++i) {
    const std::string& name = fields[i].name;
    // Drops the leading "T" and converts the rest, so "T2010" gives 2010.
    const std::int32_t year = dao::Value(name.substr(1)).ToInt32();
    columns.names.push_back(name);
    columns.years.push_back(year);
    columns.list += std::to_string(year) + std::string(12, ' ');
  }
  return columns;
}

}  // namespace

database::PeriodColumns LoadPeriodColumns(const dao::Database& db, bool ieColumn, bool times) {
  database::PeriodColumns periods;
  // The I/E option code adds one leading column, which moves the first year column from index 12
  // to 13. The last fixed grid column is always one less than the count.
  periods.FixedDataColumnCount = ieColumn ? 13 : 12;
  periods.LastFixedGridColumn = ieColumn ? 12 : 11;
  YearColumns data = ReadYearColumns(db, "tblTDATA", static_cast<size_t>(periods.FixedDataColumnCount));
  // Without `times` the results periods are a copy of the data periods, made before the data lists
  // are moved away below.
  YearColumns results = times ? ReadYearColumns(db, "tblTRESULTS", 10) : data;
  // The count has to be taken before the move on the next line, which gives up the names.
  periods.PeriodCount = static_cast<std::int16_t>(data.names.size());
  periods.PeriodColumnNames = std::move(data.names);
  periods.PeriodYears = std::move(data.years);
  periods.PeriodColumnList = std::move(data.list);
  periods.ResultsPeriodCount = static_cast<std::int16_t>(results.names.size());
  periods.ResultsPeriodColumnNames = std::move(results.names);
  periods.ResultsPeriodYears = std::move(results.years);
  periods.ResultsPeriodColumnList = std::move(results.list);
  return periods;
}

}  // namespace database
