// The fill of the derived emission tables: every commodity row of a process (an input or output
// parameter, Item1 the process, Item2 the commodity) joined with the emission factors of that
// commodity (ENV_ENT or ENV_MAT, Item2 the emission, Item3 the commodity) in the same region and
// scenario gives per period commodity value x factor x emission factor; the factor is the sign of
// the side, scaled for activity-based parameters by the process's capacity-to-activity value and
// its CF row.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "database/schema_queries.h"
#include "diagram/env_ent_tables.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

namespace {

constexpr const char* kInputParameters = "'INP(ENT)c', 'INP(ENT)p', 'MA(ENT)', 'INP(MAT)c', 'INP(MAT)p', 'MA(MAT)'";
constexpr const char* kOutputParameters = "'OUT(ENC)c', 'OUT(ENC)p', 'MO(ENC)', 'OUT(MAT)c', 'OUT(MAT)p', 'MO(MAT)'";
constexpr const char* kActivityParameters = "'MA(ENT)','MA(MAT)','MO(ENC)','MO(MAT)'";
constexpr const char* kKeyCondition =
    "Region = ? AND Region2 = ? AND Item1 = ? AND Item2 = ? AND Item3 = ? AND Item4 = ? AND Item5 = ? AND Item6 = ? "
    "AND ScenarioName = ? AND Parameter = ?";

using PeriodValues = std::vector<double>;

bool ListHolds(std::string_view list, const std::string& parameter) {
  return list.find("'" + parameter + "'") != std::string_view::npos;
}

// The key of a process's own row: Region2 and Item2 to Item6 "-".
dao::Params ProcessKey(const std::string& region, const std::string& process, const std::string& scenario,
                       const std::string& parameter) {
  return {dao::Value(region), dao::Value("-"), dao::Value(process), dao::Value("-"),     dao::Value("-"),
          dao::Value("-"),    dao::Value("-"), dao::Value("-"),     dao::Value(scenario), dao::Value(parameter)};
}

// Columns first to first + n of the row as numbers, an empty value as 0.
void ReadPeriods(const dao::Reader& row, int first, PeriodValues& values) {
  for (std::size_t p = 0; p < values.size(); ++p) {
    const int column = first + static_cast<int>(p);
    values[p] = row.IsNull(column) ? 0.0 : row.GetDouble(column);
  }
}

// The factors of one commodity row: the sign (-1 on the output side); for activity-based
// parameters times the capacity-to-activity value (1 when the process has none) and, when the
// process has a CF row, its value of each period.
void GetIOParameterFactors(dao::Database& db, const std::vector<std::string>& periodColumns,
                           const std::string& capacityParameter, const std::string& parameter,
                           std::string_view outputList, std::string_view activityList, const std::string& region,
                           const std::string& process, const std::string& scenario, PeriodValues& factors) {
  const double sign = ListHolds(outputList, parameter) ? -1.0 : 1.0;
  if (!ListHolds(activityList, parameter)) {
    factors.assign(factors.size(), sign);
    return;
  }
  double capacityToActivity = 1.0;
  dao::Reader capacity = db.OpenReader(std::string("SELECT Value FROM tblTIDDATA WHERE ") + kKeyCondition,
                                       ProcessKey(region, process, scenario, capacityParameter));
  if (capacity.Next()) capacityToActivity = capacity.IsNull(0) ? 0.0 : capacity.GetDouble(0);
  const double scale = capacityToActivity * sign;
  std::string cfColumns = "Parameter";
  for (const std::string& column : periodColumns) cfColumns += ", " + dao::QuoteIdent(column);
  dao::Reader cf = db.OpenReader("SELECT " + cfColumns + " FROM tblTDATA WHERE " + kKeyCondition,
                                 ProcessKey(region, process, scenario, "CF"));
  if (!cf.Next()) {
    factors.assign(factors.size(), scale);
    return;
  }
  ReadPeriods(cf, 1, factors);
  for (double& factor : factors) factor *= scale;
}

// Adds one row: Region2 and Item4 to Item6 "-", Parameter "ENV_ACT", a value per period.
void AddTblTDataENV_ENTRow(dao::Statement& insert, const std::string& region, const std::string& process,
                           const std::string& emission, const std::string& commodity, const std::string& scenario,
                           const PeriodValues& values) {
  const std::string texts[] = {region, "-", process, emission, commodity, "-", "-", "-", scenario, "ENV_ACT"};
  int index = 1;
  for (const std::string& text : texts) insert.BindText(index++, text);
  for (const double value : values) insert.BindDouble(index++, value);
  insert.Run();
}

std::string InsertStatement(const std::string& table, const std::vector<std::string>& periodColumns) {
  std::string columns = "Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter";
  std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
  for (const std::string& column : periodColumns) {
    columns += ", " + dao::QuoteIdent(column);
    marks += ", ?";
  }
  return "INSERT INTO " + dao::QuoteIdent(table) + " (" + columns + ") VALUES (" + marks + ")";
}

// The commodity rows of the region joined with the emission factors of their commodities, both of
// the scenario: parameter, process, emission, commodity, then the commodity row's period values
// and the emission factor's. Both sides are read through aliases, as they share every column name.
std::string JoinQuery(const std::string& parameterList, const std::vector<std::string>& periodColumns) {
  std::string commodityValues, emissionFactors;
  for (const std::string& column : periodColumns) {
    commodityValues += ", IO_DATA." + dao::QuoteIdent(column) + " AS " + dao::QuoteIdent("IO_" + column);
    emissionFactors += ", ENV_DATA." + dao::QuoteIdent(column) + " AS " + dao::QuoteIdent("ENV_" + column);
  }
  return "SELECT IO_DATA.Parameter AS IOParameter, IO_DATA.Item1 AS Process, ENV_DATA.Item2 AS Emission, "
         "ENV_DATA.Item3 AS Commodity" +
         commodityValues + emissionFactors +
         " FROM tblTData AS IO_DATA INNER JOIN tblTData AS ENV_DATA ON IO_DATA.Item2 = ENV_DATA.Item3 "
         "WHERE (IO_DATA.Parameter IN (" +
         parameterList +
         ")) AND (IO_DATA.Region = ?) AND (IO_DATA.ScenarioName = ?) "
         "AND (ENV_DATA.Parameter IN ('ENV_ENT', 'ENV_MAT')) AND (ENV_DATA.Region = ?) AND (ENV_DATA.ScenarioName = ?) "
         "ORDER BY ENV_DATA.Item2, IO_DATA.Item1, IO_DATA.Item2";
}

// The rows of one region: each group of one emission and process writes its detail rows (when
// detailed; joined rows of one commodity make one row holding their sum) and then its sum row.
class RegionFill {
 public:
  RegionFill(dao::Statement& insert, bool detailed, const std::string& region, const std::string& scenario,
             std::size_t periods)
      : insert_(insert), detailed_(detailed), region_(region), scenario_(scenario), sum_(periods), detail_(periods) {}

  void Add(const std::string& process, const std::string& emission, const std::string& commodity,
           const PeriodValues& values) {
    const bool newGroup = !open_ || process != process_ || emission != emission_;
    if (newGroup) {
      Close();
      open_ = true;
      process_ = process;
      emission_ = emission;
      sum_.assign(sum_.size(), 0.0);
    }
    for (std::size_t p = 0; p < values.size(); ++p) sum_[p] += values[p];
    if (!detailed_) return;
    if (newGroup || commodity != commodity_) {
      WriteDetail();
      commodity_ = commodity;
      detail_.assign(detail_.size(), 0.0);
    }
    for (std::size_t p = 0; p < values.size(); ++p) detail_[p] += values[p];
    detailPending_ = true;
  }

  // Writes what the last group holds.
  void Close() {
    if (!open_) return;
    WriteDetail();
    AddTblTDataENV_ENTRow(insert_, region_, process_, emission_, "-", scenario_, sum_);
    open_ = false;
  }

 private:
  void WriteDetail() {
    if (!detailPending_) return;
    AddTblTDataENV_ENTRow(insert_, region_, process_, emission_, commodity_, scenario_, detail_);
    detailPending_ = false;
  }

  dao::Statement& insert_;
  const bool detailed_;
  const std::string& region_;
  const std::string& scenario_;
  bool open_ = false;
  bool detailPending_ = false;
  std::string process_, emission_, commodity_;
  PeriodValues sum_, detail_;
};

}  // namespace

void FillTblTDataENV_ENTTemp(const database::OpenModel& model, const core::Settings& settings,
                             const scenarios::Selection& selection, bool detailed, const std::string& inputOutput,
                             const std::vector<std::string>& regions) {
  bool input = true;
  std::string parameterList;
  if (inputOutput == "INPUT") {
    parameterList = kInputParameters;
  } else if (inputOutput == "OUTPUT") {
    input = false;
    parameterList = kOutputParameters;
  } else if (inputOutput == "INPUT-OUTPUT") {
    parameterList = std::string(kInputParameters) + "," + kOutputParameters;
  } else {
    return;
  }
  dao::Database& db = database::DatabaseOf(model);
  const std::string table = modEnv_EntUtils::TblTDataENV_ENTTempName(detailed, input);
  if (regions.empty() || !basGlob::TableExists(db, table)) return;

  const std::string scenario = modEnv_EntUtils::DerivedEmissionsScenario(selection);
  const std::vector<std::string>& periodColumns = model.Periods.PeriodColumnNames;
  const std::size_t periods = periodColumns.size();
  dao::TransactionGuard transaction(db);
  dao::Params regionParams;
  const std::string regionList = dao::BindInList(regions, regionParams);
  db.Execute("DELETE FROM " + dao::QuoteIdent(table) + " WHERE Region IN (" + regionList + ")", regionParams);
  dao::Statement insert = db.Prepare(InsertStatement(table, periodColumns));
  const std::string join = JoinQuery(parameterList, periodColumns);
  constexpr int kFirstValue = 4;
  PeriodValues factors(periods), commodityValues(periods), emissionFactors(periods), derived(periods);
  for (const std::string& region : regions) {
    RegionFill fill(insert, detailed, region, scenario, periods);
    dao::Reader row = db.OpenReader(join, {dao::Value(region), dao::Value(scenario), dao::Value(region), dao::Value(scenario)});
    while (row.Next()) {
      const std::string parameter = row.Get(0).TextOr();
      const std::string process = row.Get(1).TextOr();
      GetIOParameterFactors(db, periodColumns, settings.Family.CapacityParameter, parameter, kOutputParameters,
                            kActivityParameters, region, process, scenario, factors);
      ReadPeriods(row, kFirstValue, commodityValues);
      ReadPeriods(row, kFirstValue + static_cast<int>(periods), emissionFactors);
      for (std::size_t p = 0; p < periods; ++p) derived[p] = commodityValues[p] * factors[p] * emissionFactors[p];
      fill.Add(process, row.Get(2).TextOr(), row.Get(3).TextOr(), derived);
    }
    fill.Close();
  }
  transaction.Commit();
}

void FillTblTDataENV_ENTTempInputAndOutput(const database::OpenModel& model, const core::Settings& settings,
                                           const scenarios::Selection& selection, bool detailed,
                                           const std::vector<std::string>& regions) {
  FillTblTDataENV_ENTTemp(model, settings, selection, detailed, "INPUT", regions);
  FillTblTDataENV_ENTTemp(model, settings, selection, detailed, "OUTPUT", regions);
}

}  // namespace ListUtils
