#pragma once
// A model database that is the program's open database for the life of the object, with its
// results years in the program's period lists, and a strict prompt.

#include <cstdint>
#include <vector>

#include "database/current_model.h"
#include "platform/dao/database.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/strict_prompt.h"

namespace runstest {

class OpenModel {
 public:
  explicit OpenModel(std::vector<std::int32_t> resultsYears = {2005, 2010, 2015, 2020}) {
    model_.Close();
    testsupport::OpenModelFile(model_.Path());
    SetResultsYears(std::move(resultsYears));
  }
  ~OpenModel() { database::SetCurrentModel(nullptr); }
  OpenModel(const OpenModel&) = delete;
  OpenModel& operator=(const OpenModel&) = delete;

  static void SetResultsYears(std::vector<std::int32_t> years) {
    database::Model().Periods.ResultsPeriodYears = std::move(years);
  }
  dao::Database& Db() { return database::ModelDatabase(); }
  std::vector<std::string> StoredDefault() {
    std::vector<std::string> entries;
    dao::Recordset rows = Db().OpenSnapshot(
        "SELECT MilestoneYear || BeginYear || EndYear FROM tblDefaultMilestoneYears WHERE CaseName = '_DEFAULT' "
        "ORDER BY MilestoneYear");
    for (; !rows.Eof(); rows.MoveNext()) entries.push_back(rows.Get(0).ToText());
    return entries;
  }

  testsupport::StrictPrompt prompt;

 private:
  testsupport::ModelFixture model_;
};

}  // namespace runstest
