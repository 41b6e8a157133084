#pragma once
// The stored batches' world in a test: a model database handed to the code under test, with cases C1 to C4
// (C4 of state of world '01'), the stochastic cases S-001 and S-002 of a stem S, a scenario S1, a
// fresh settings store and a strict prompt. Batches are stored with the rows a test gives.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace casestest {

using Strings = std::vector<std::string>;

class BatchTestModel {
 public:
  BatchTestModel() {
    model_.Scenario("S1", "first");
    model_.Case("C1", 0, {"BASE", "S1"}, "first case")
        .Case("C2", 0, {"BASE"}, "second case")
        .Case("C3", 5, {"BASE"}, "third case")
        .Case("C4", 0, {"BASE"}, "fourth case")
        .Case("S-001", 0, {"BASE"}, "world 1")
        .Case("S-002", 0, {"BASE"}, "world 2");
    dao::Database& db = model_.Db();
    db.Execute("UPDATE tblCases SET CreateDate = '2024-03-04 05:06:07'");
    db.Execute("UPDATE tblCases SET StateOfWorld = '01' WHERE CaseName = 'C4'");
    db.Execute("UPDATE tblCases SET StateOfWorld = '001' WHERE CaseName = 'S-001'");
    db.Execute("UPDATE tblCases SET StateOfWorld = '002' WHERE CaseName = 'S-002'");
    opened_.emplace(model_);
  }
  BatchTestModel(const BatchTestModel&) = delete;
  BatchTestModel& operator=(const BatchTestModel&) = delete;

  database::OpenModel& Model() { return opened_->Model(); }
  dao::Database& Db() { return opened_->Db(); }
  const std::string& Path() const { return model_.Path(); }

  // A batch row with its cases in order, written without the procedures under test.
  void Batch(const std::string& name, const std::string& description, const Strings& cases,
             const dao::Value& comment = dao::Value::Null()) {
    Db().Execute("INSERT INTO tblBatches (BatchName, BatchDesc, CreateDate, ModifyDate, Comment) "
                 "VALUES (?, ?, '2024-01-02 03:04:00', '2024-01-02 03:04:00', ?)",
                 {name, description, comment});
    for (size_t i = 0; i < cases.size(); ++i)
      Db().Execute("INSERT INTO tblBatchesCases (BatchName, CaseName, CaseOrder) VALUES (?, ?, ?)",
                   {name, cases[i], static_cast<long long>(i + 1)});
  }
  Strings Batches() {
    Strings names;
    for (dao::Recordset rows = Db().OpenSnapshot("SELECT BatchName FROM tblBatches ORDER BY BatchName"); !rows.Eof();
         rows.MoveNext())
      names.push_back(rows.Get(0).ToText());
    return names;
  }
  // "<case>:<order>" of the batch's rows in CaseOrder.
  Strings CaseRows(const std::string& batch) {
    Strings rows;
    for (dao::Recordset all = Db().OpenSnapshot(
             "SELECT CaseName, CaseOrder FROM tblBatchesCases WHERE BatchName = ? ORDER BY CaseOrder", {batch});
         !all.Eof(); all.MoveNext())
      rows.push_back(all.Get(0).ToText() + ":" + all.Get(1).ToText());
    return rows;
  }

  testsupport::TempSettings settings;
  testsupport::StrictPrompt prompt;

 private:
  testsupport::ModelFixture model_;
  std::optional<testsupport::HandedModel> opened_;
};

}  // namespace casestest
