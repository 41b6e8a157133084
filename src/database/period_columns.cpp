#include "database/period_columns.h"

#include <algorithm>
#include <string>

#include "core/table_definitions.h"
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

void CheckYears(const std::vector<int>& years, const std::string& kind) {
  for (size_t i = 0; i < years.size(); ++i) {
    if (years[i] <= 0) Refuse("A " + kind + " year must be a positive whole number.");
    if (i > 0 && years[i] == years[i - 1])
      Refuse("The " + kind + " year " + std::to_string(years[i]) + " is given twice.");
  }
}

struct PlannedTable {
  const char* name;
  const std::vector<int>* years;
  dao::FieldType type;
};

// Appending must keep a table's year columns ascending and within the limit.
void CheckRoom(dao::Database& db, const PlannedTable& plan) {
  if (plan.years->empty()) return;
  long long count = 0, lastYear = 0;
  for (const auto& field : db.GetTableDef(plan.name).fields)
    if (core::IsYearColumn(field.name)) {
      ++count;
      lastYear = std::stoll(field.name.substr(1));
    }
  if (count + static_cast<long long>(plan.years->size()) > kMaxPeriods)
    Refuse("A table can hold at most " + std::to_string(kMaxPeriods) + " year columns.", plan.name);
  if (plan.years->front() <= lastYear)
    Refuse("The year " + std::to_string(plan.years->front()) + " does not come after the year columns the table has.",
           plan.name);
}

}  // namespace

void AppendPeriodColumns(dao::Database& db, std::vector<int> dataYears, std::vector<int> resultsYears,
                         dao::FieldType resultsType) {
  std::sort(dataYears.begin(), dataYears.end());
  std::sort(resultsYears.begin(), resultsYears.end());
  CheckYears(dataYears, "data");
  CheckYears(resultsYears, "results");

  std::vector<PlannedTable> plans;
  for (const auto& table : kDataTables)
    if (table.always || db.TableExists(table.name)) plans.push_back({table.name, &dataYears, dao::FieldType::Double});
  for (const auto& table : kResultsTables) plans.push_back({table.name, &resultsYears, resultsType});
  for (const auto& plan : plans) CheckRoom(db, plan);

  dao::TransactionGuard transaction(db);
  for (const auto& plan : plans)
    for (int year : *plan.years) {
      dao::FieldDef column;
      column.name = "T" + std::to_string(year);
      column.type = plan.type;
      db.AppendField(plan.name, column);
    }
  transaction.Commit();
}

namespace {

struct YearColumns {
  std::vector<std::string> names;
  std::vector<std::int32_t> years;
  std::string list;  // each year followed by 12 blanks: the header of the year columns in data-dictionary files
};

YearColumns ReadYearColumns(const dao::Database& db, const char* table, size_t fixedFields) {
  YearColumns columns;
  const auto fields = db.GetTableDef(table).fields;
  for (size_t i = fixedFields; i < fields.size(); ++i) {
    const std::string& name = fields[i].name;
    const std::int32_t year = dao::Value(name.substr(1)).ToInt32();
    columns.names.push_back(name);
    columns.years.push_back(year);
    columns.list += std::to_string(year) + std::string(12, ' ');
  }
  return columns;
}

}  // namespace

core::PeriodColumns LoadPeriodColumns(const dao::Database& db, bool ieColumn, bool times) {
  core::PeriodColumns periods;
  periods.FixedDataColumnCount = ieColumn ? 13 : 12;
  periods.LastFixedGridColumn = ieColumn ? 12 : 11;
  YearColumns data = ReadYearColumns(db, "tblTDATA", static_cast<size_t>(periods.FixedDataColumnCount));
  YearColumns results = times ? ReadYearColumns(db, "tblTRESULTS", 10) : data;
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
