#pragma once
// The model-variant dialog's world in a test: a model database handed to the code under test,
// with the standard model's defaults, a program root for the restart files, a fresh settings store
// and a strict prompt. The variant table and the table of
// refused pairs are replaced by the rows a test gives.

#include <string>
#include <utility>
#include <vector>

#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace casestest {

inline constexpr std::int32_t kProblemColour = 0xC0C0FF;

struct VariantRow {
  int no = 0;
  int pos = 0;
  std::string name;
  std::string desc;
  std::string formDesc;
  dao::Value rowType = 0;
  std::string optimizer = "LP";
  bool available = true;
};

// The template's rows: check-box rows 0 to 2 (type 1), 8 and 9 (type 2), the standard model in
// row -1.
inline std::vector<VariantRow> TemplateVariants() {
  return {
      {-1, 0, "TIMES", "Standard TIMES", "Standard TIMES", 0, "LP"},
      {0, 0, "-", "-", "No discrete investments", 1, "LP"},
      {0, 1, "DSC", "DiscreteInvest", "Discrete Investments (DSC)", 1, "MIP"},
      {1, 0, "-", "-", "No endogenous learning", 1, "LP"},
      {1, 1, "ETL", "ETL", "Endogenous Technology Learning (ETL)", 1, "MIP"},
      {2, 0, "-", "-", "Deterministic", 1, "LP"},
      {2, 1, "STOCH", "Stochastic", "Stochastic Programming", 1, "LP"},
      {8, 0, "-", "-", "Do not fix initial periods", 2, "LP"},
      {8, 1, "FIXBOH", "FIXBOH", "Fix Initial Periods (FIXBOH)", 2, "LP"},
      {9, 0, "-", "-", "Solve all periods at once", 2, "LP"},
      {9, 1, "TSTEP", "Time-Stepped", "Time-Stepped Solve", 2, "LP"},
  };
}

class VariantTestModel {
 public:
  VariantTestModel() {
    Opened().DefaultModelName = "TIMES";
    Opened().DefaultModelDescription = "Standard TIMES";
    Opened().DefaultModelOptimizer = "LP";
    Variants(TemplateVariants());
  }
  VariantTestModel(const VariantTestModel&) = delete;
  VariantTestModel& operator=(const VariantTestModel&) = delete;

  database::OpenModel& Opened() { return opened_.Model(); }
  dao::Database& Db() { return opened_.Db(); }

  void Variants(const std::vector<VariantRow>& rows) {
    Db().Execute("DELETE FROM tblSingleVariants");
    for (const VariantRow& row : rows)
      Db().Execute(
          "INSERT INTO tblSingleVariants (VariantNo, VariantPos, VariantName, VariantDesc, VariantFormDesc, "
          "VariantRowType, Optimizer, Available) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          {row.no, row.pos, row.name, row.desc, row.formDesc, row.rowType, row.optimizer, row.available});
  }
  void RefusedPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Db().Execute("DELETE FROM tblUnsupportedVariantCombinations");
    for (const auto& [first, second] : pairs)
      Db().Execute("INSERT INTO tblUnsupportedVariantCombinations (VariantName1, VariantName2) VALUES (?, ?)",
                   {first, second});
  }

  testsupport::TempSettings settings;
  testsupport::RunRoot root;
  testsupport::StrictPrompt prompt;

 private:
  testsupport::ModelFixture model_;
  testsupport::HandedModel opened_{model_};
};

}  // namespace casestest
