#pragma once
// A model database for a test, made as a new database is made: a copy of a built template in a
// temporary folder, with its year columns. Build it up in a few lines:
//
//   testsupport::ModelFixture model;  // TemplateTIMESMultiV6.mdb, years 2005..2030, REGION1
//   model.Region("REGION2")
//       .Item("REGION2", "E", "ELC", 5, "Electricity")   // with its BASE set row (energy commodity)
//       .Unit("REGION2", "ELC", "COMM", "PJ")
//       .Scenario("HIGH")
//       .Case("RUN1", 0, {"BASE", "HIGH"})
//       .TimeSeries({.region = "REGION2", .parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "HIGH"},
//                   {1, 2, 3, 4, 5, 6})
//       .TimeIndependent({.region = "REGION2", .parameter = "PRC_CAPACT", .items = {"PP1"}}, 31.536);
//   long long rows = model.Db().Scalar("SELECT count(*) FROM tblTDATA").ToLong();
//
// A region gets the copy of the template region "-" that creating it in the program gives. Call
// Close() before handing Path() to code that opens the file itself; Db() opens it again, or, while
// a model is open on the file (testsupport::HandedModel, or the session's model that FollowModel
// names), is the model's database.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "support/temp_dir.h"

namespace testsupport {

struct FixtureOptions {
  std::string templateFile = "TemplateTIMESMultiV6.mdb";  // a file of <build>/bin
  std::vector<int> years = {2005, 2010, 2015, 2020, 2025, 2030};
  std::vector<int> resultsYears = {};  // empty: the data years
};

// The key of one data row; items not given are "-".
struct DataKey {
  std::string region = "REGION1";
  std::string parameter;
  std::vector<std::string> items;  // Item1, Item2, ... (at most six)
  std::string scenario = "BASE";
  std::string region2 = "-";
};

class ModelFixture {
 public:
  explicit ModelFixture(FixtureOptions options = {});

  dao::Database& Db();
  const std::string& Path() const { return path_; }
  const std::vector<int>& Years() const { return options_.years; }
  void Close();
  // Works on `openElsewhere`, a model's database on the file, until called with null.
  void WorkOn(dao::Database* openElsewhere) { openElsewhere_ = openElsewhere; }
  // Works on the database of the model `openModel` gives while that model is open on the file: a
  // session's model (session::MainWindowSession::CurrentModel), asked at each use since a reopen
  // makes another.
  void FollowModel(std::function<const database::OpenModel*()> openModel) { followed_ = std::move(openModel); }

  // An internal (kind 3) or external (kind 5) region with its copy of the template region.
  ModelFixture& Region(const std::string& name, bool internal = true);
  ModelFixture& Scenario(const std::string& name, const std::string& description = "");
  // A case with its status (a number, or dao::Value::Null()) and its scenarios in run order.
  ModelFixture& Case(const std::string& name, const dao::Value& status, const std::vector<std::string>& scenarios,
                     const std::string& description = "");
  // The Selected flag, as a close stores the selected lists.
  ModelFixture& SelectScenario(const std::string& name);
  ModelFixture& SelectCase(const std::string& name);
  // Declares the item in the scenario with its set memberships (adds the item row when missing).
  ModelFixture& Item(const std::string& region, const std::string& component, const std::string& item, long groupFlags,
                     const std::string& description = "", const std::string& scenario = "BASE");
  // Energy commodities C0 ... C<count - 1> of the region, declared in BASE (sets 5): the items of a
  // large import, made in two statements.
  ModelFixture& NumberedCommodities(const std::string& region, long count);
  // The item's unit for a unit component; the unit and its group are added when missing.
  ModelFixture& Unit(const std::string& region, const std::string& item, const std::string& unitComponent,
                     const std::string& unitId);
  // A time-series row: one value per year, from the first year on (Null for dao::Value::Null()).
  ModelFixture& TimeSeries(const DataKey& key, const std::vector<dao::Value>& values);
  ModelFixture& TimeIndependent(const DataKey& key, const dao::Value& value);

 private:
  dao::Params KeyValues(const DataKey& key) const;

  FixtureOptions options_;
  TempDir dir_;
  std::string path_;
  std::unique_ptr<dao::Database> db_;
  dao::Database* openElsewhere_ = nullptr;
  std::function<const database::OpenModel*()> followed_;
};

// A built file of <build>/bin (a template or the demonstration model).
std::string BuiltDatabaseFile(const std::string& fileName);

}  // namespace testsupport
