/*
 * Builds a test's model database by copying a template file and turning each builder call into SQL
 * on the copy. The constructor copies the file, opens it and appends the year columns that
 * TimeSeries later fills. Every later statement asks Db() for its connection, so building can go
 * on after Close() or while a model holds the file. The data row methods share one key layout,
 * bound through KeyValues. Builder methods return the fixture, so calls chain and run in the order
 * written.
 */
#include "support/model_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "database/period_columns.h"
#include "support/environment.h"

namespace testsupport {

namespace {

// KeyValues binds its values by position in this order, so a change here needs the same change
// there and in the number of marks below.
constexpr const char* kKeyColumns =
    "Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter";
constexpr const char* kKeyMarks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?";

// The rows a new region receives, shared with the template build.
const std::string& DerivedRowsSql() {
  // Read once per process. When the lambda throws, the static stays uninitialized and the next
  // call tries again.
  static const std::string sql = [] {
    const std::string path = SourceFolder() + "/templates/derived-rows.sql";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  return sql;
}

}  // namespace

std::string BuiltDatabaseFile(const std::string& fileName) {
  return BuildFolder() + "/bin/" + fileName;
}

// The path is made from dir_, so dir_ must stay declared before path_ in the class: members are
// initialized in declaration order.
ModelFixture::ModelFixture(FixtureOptions options) : options_(std::move(options)), path_(dir_.File("Model.mdb")) {
  if (options_.resultsYears.empty()) options_.resultsYears = options_.years;
  std::filesystem::copy_file(BuiltDatabaseFile(options_.templateFile), path_);
  db_ = dao::Database::Open(path_);
  database::AppendPeriodColumns(*db_, options_.years, options_.resultsYears);
}

// The fixture's own connection comes first, so a database given to WorkOn or a followed model is
// used only after Close(). When neither applies, the file is opened again and that connection is
// kept.
dao::Database& ModelFixture::Db() {
  if (db_) return *db_;
  if (openElsewhere_) return *openElsewhere_;
  // The followed model holds the file alone: its database is the one to work on.
  if (const database::OpenModel* open = followed_ ? followed_() : nullptr;
      open && open->ModelDatabase && open->ModelDatabasePath == path_)
    return *open->ModelDatabase;
  db_ = dao::Database::Open(path_);
  return *db_;
}

void ModelFixture::Close() { db_.reset(); }

// The derived rows statement is given no region name, so it has to run after the region's row is
// in the table. Both statements are committed together.
ModelFixture& ModelFixture::Region(const std::string& name, bool internal) {
  dao::TransactionGuard transaction(Db());
  Db().Execute("INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', ?, ?, ?)",
               {name, name, internal ? 3 : 5});
  Db().Execute(DerivedRowsSql());
  transaction.Commit();
  return *this;
}

ModelFixture& ModelFixture::Scenario(const std::string& name, const std::string& description) {
  Db().Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES (?, ?)",
               {name, description.empty() ? name : description});
  return *this;
}

// Run order counts from 1 in the order given: {"BASE", "HIGH"} stores BASE as 1 and HIGH as 2. An
// empty description is stored as Null, whereas Scenario falls back to the name.
ModelFixture& ModelFixture::Case(const std::string& name, const dao::Value& status,
                                 const std::vector<std::string>& scenarios, const std::string& description) {
  dao::TransactionGuard transaction(Db());
  Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES (?, ?, 'Standard TIMES', ?)",
               {name, description.empty() ? dao::Value::Null() : dao::Value(description), status});
  int order = 0;
  for (const std::string& scenario : scenarios)
    Db().Execute("INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES (?, ?, ?)",
                 {name, scenario, ++order});
  transaction.Commit();
  return *this;
}

// Flags add up over calls, since other scenarios keep theirs. A name that matches no row changes
// nothing.
ModelFixture& ModelFixture::SelectScenario(const std::string& name) {
  Db().Execute("UPDATE tblScenarios SET Selected = True WHERE ScenarioName = ?", {name});
  return *this;
}

ModelFixture& ModelFixture::SelectCase(const std::string& name) {
  Db().Execute("UPDATE tblCases SET Selected = True WHERE CaseName = ?", {name});
  return *this;
}

// An existing item row keeps its component and description, and only the set row is added.
// Declaring ELC in BASE and then in HIGH gives one row in tblITEMS and two in tblSETS.
ModelFixture& ModelFixture::Item(const std::string& region, const std::string& component, const std::string& item,
                                 long groupFlags, const std::string& description, const std::string& scenario) {
  Db().Execute(
      "INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (Region, Item) DO NOTHING",
      {component, region, item, description});
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES (?, ?, ?, ?)",
               {scenario, region, item, groupFlags});
  return *this;
}

ModelFixture& ModelFixture::NumberedCommodities(const std::string& region, long count) {
  // The count comes first because its mark stands in the WITH clause, ahead of the region's mark
  // in both statements.
  const dao::Params params{dao::Value(static_cast<std::int64_t>(count)), region};
  // Row 0 is there before the limit is tested, so count is to be at least 1. With count 3, 0 and 1
  // each add a successor and 2 does not, giving C0, C1 and C2.
  const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) ";
  Db().Execute(numbers + "INSERT INTO tblITEMS (Component, Region, Item) SELECT 'E', ?, 'C' || i FROM n", params);
  Db().Execute(
      numbers + "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) SELECT 'BASE', ?, 'C' || i, 5 FROM n",
      params);
  return *this;
}

ModelFixture& ModelFixture::Unit(const std::string& region, const std::string& item, const std::string& unitComponent,
                                 const std::string& unitId) {
  Db().Execute("INSERT INTO tblUNITCOMPONENTS (UnitComponent, Display) VALUES (?, 1) ON CONFLICT DO NOTHING",
               {unitComponent});
  Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES (?, ?) ON CONFLICT DO NOTHING", {unitId, unitId});
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES (?, ?) ON CONFLICT DO NOTHING",
               {unitComponent, unitId});
  Db().Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES (?, ?, ?, ?)",
               {region, item, unitComponent, unitId});
  return *this;
}

// Missing items are filled up with "-": {"-", "ELC"} binds "-", "ELC" and four more "-". More than
// six items throw before anything is written.
dao::Params ModelFixture::KeyValues(const DataKey& key) const {
  if (key.items.size() > 6) throw std::invalid_argument("a data row has six items");
  dao::Params values = {key.region, key.region2};
  for (size_t i = 0; i < 6; ++i) values.emplace_back(i < key.items.size() ? key.items[i] : "-");
  values.emplace_back(key.scenario);
  values.emplace_back(key.parameter);
  return values;
}

// Values go to the years by position: two values with the default years fill T2005 and T2010, and
// the later year columns are left out of the statement. A Null in the list is written explicitly.
ModelFixture& ModelFixture::TimeSeries(const DataKey& key, const std::vector<dao::Value>& values) {
  if (values.size() > options_.years.size()) throw std::invalid_argument("more values than years");
  std::string columns = kKeyColumns, marks = kKeyMarks;
  dao::Params params = KeyValues(key);
  for (size_t i = 0; i < values.size(); ++i) {
    // A column name cannot be a bound parameter, so it is built into the text, while its value is
    // bound in the same step to keep marks and parameters equal in number.
    columns += ", T" + std::to_string(options_.years[i]);
    marks += ", ?";
    params.push_back(values[i]);
  }
  Db().Execute("INSERT INTO tblTDATA (" + columns + ") VALUES (" + marks + ")", params);
  return *this;
}

ModelFixture& ModelFixture::TimeIndependent(const DataKey& key, const dao::Value& value) {
  dao::Params params = KeyValues(key);
  params.push_back(value);
  Db().Execute(std::string("INSERT INTO tblTIDDATA (") + kKeyColumns + ", Value) VALUES (" + kKeyMarks + ", ?)",
               params);
  return *this;
}

}  // namespace testsupport
