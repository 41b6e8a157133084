#include "database/period_columns.h"

#include <algorithm>
#include <string>

#include "platform/dao/db_error.h"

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

constexpr const char* kYearColumnCondition = "name GLOB 'T[0-9]*' AND substr(name, 2) NOT GLOB '*[^0-9]*'";

bool TableExists(dao::Database& db, const char* table) {
  return db.Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table})
             .ToLong() > 0;
}

struct YearColumns {
  long long count = 0;
  long long lastYear = 0;  // 0 when the table has none
};

YearColumns ReadYearColumns(dao::Database& db, const char* table) {
  const std::string condition = std::string(" FROM pragma_table_info(?) WHERE ") + kYearColumnCondition;
  YearColumns columns;
  columns.count = db.Scalar("SELECT count(*)" + condition, {table}).ToLong();
  columns.lastYear = db.Scalar("SELECT max(CAST(substr(name, 2) AS INTEGER))" + condition, {table}).LongOr(0);
  return columns;
}

[[noreturn]] void Refuse(const std::string& why, const char* table) {
  throw dao::DbError(dao::err::kGeneric, why, table);
}

void CheckYears(const std::vector<int>& years, const char* kind) {
  for (size_t i = 0; i < years.size(); ++i) {
    if (years[i] <= 0) Refuse(std::string("A ") + kind + " year must be a positive whole number.", "");
    if (i > 0 && years[i] == years[i - 1])
      Refuse(std::string("The ") + kind + " year " + std::to_string(years[i]) + " is given twice.", "");
  }
}

struct PlannedTable {
  const char* name;
  const std::vector<int>* years;
  const char* type;
};

void CheckRoom(dao::Database& db, const PlannedTable& plan) {
  if (plan.years->empty()) return;
  const YearColumns existing = ReadYearColumns(db, plan.name);
  if (existing.count + static_cast<long long>(plan.years->size()) > kMaxPeriods)
    Refuse("A table can hold at most " + std::to_string(kMaxPeriods) + " year columns.", plan.name);
  if (plan.years->front() <= existing.lastYear)
    Refuse("The year " + std::to_string(plan.years->front()) + " does not come after the year columns the table has.",
           plan.name);
}

}  // namespace

void AppendPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears) {
  std::sort(dataYears.begin(), dataYears.end());
  std::sort(resultsYears.begin(), resultsYears.end());
  CheckYears(dataYears, "data");
  CheckYears(resultsYears, "results");

  std::vector<PlannedTable> plans;
  for (const auto& table : kDataTables)
    if (table.always || TableExists(db, table.name)) plans.push_back({table.name, &dataYears, "DOUBLE"});
  for (const auto& table : kResultsTables) plans.push_back({table.name, &resultsYears, "FLOAT"});
  for (const auto& plan : plans) CheckRoom(db, plan);

  dao::TransactionGuard transaction(db);
  for (const auto& plan : plans)
    for (int year : *plan.years)
      db.Execute(std::string("ALTER TABLE \"") + plan.name + "\" ADD COLUMN \"T" + std::to_string(year) + "\" " +
                 plan.type);
  transaction.Commit();
}

}  // namespace database
