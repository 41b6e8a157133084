#pragma once
// A model database open for the life of the object, with its results years in the model's period
// lists, and a strict prompt. Model() is the model to hand to the code under test.

#include <cstdint>
#include <vector>

#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/strict_prompt.h"

namespace runstest {

class OpenModel {
 public:
  explicit OpenModel(std::vector<std::int32_t> resultsYears = {2005, 2010, 2015, 2020}) {
    SetResultsYears(std::move(resultsYears));
  }

  void SetResultsYears(std::vector<std::int32_t> years) { Model().Periods.ResultsPeriodYears = std::move(years); }
  database::OpenModel& Model() { return model_.Model(); }
  dao::Database& Db() { return model_.Db(); }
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
  testsupport::HandedModel model_;
};

}  // namespace runstest
