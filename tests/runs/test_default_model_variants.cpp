// Run, "Default Model Variant and Objective Function Options...": the stored defaults handed to the
// model-variant dialog, and the nine keys its OK stores in one transaction.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "../cases/case_dialogs_double.h"
#include "database/universal_settings.h"
#include "milestone_test_model.h"
#include "runs/home_commands.h"

namespace {

using dao::Value;

// The order is that of the nine values in the OK test, which pairs kKeys[i] with chosen[i]:
// DefaultModelName with TIMES, and so on to DefaultModelOptimizer with NLP. A key moved here
// without its value makes the comparisons fail.
constexpr const char* kKeys[] = {"DefaultModelName", "DefaultModelDesc",      "DefaultFIXBOH",
                                 "DefaultFIXBOHRestartFile", "DefaultTimeStep", "DefaultOverLap",
                                 "DefaultObjSetting", "DefaultDiscountSetting", "DefaultModelOptimizer"};

class DefaultModelVariants : public ::testing::Test {
 protected:
  // The dialog double records each request and hands back `answer`, so a test chooses the dialog's
  // outcome before it calls the command: an empty `answer` stands for Cancel, a filled one for OK.
  // The description set on the model is the one expected when none is stored.
  void SetUp() override {
    model.Model().Recordsets.Universal.emplace(model.Db().OpenTable("tblUniversal"));
    model.Model().DefaultModelDescription = "TIMES base model";
    caseDialogs.variantSpec = [this](const cases::ModelVariantSpecRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }

  // Puts a key into one of three states: an empty Value leaves no row, a Null leaves a row whose
  // value is Null, anything else leaves a row with that value. Deleting first keeps a key to one
  // row when a loop stores it again.
  void Store(const char* key, const Value& value) {
    model.Db().Execute("DELETE FROM tblUniversal WHERE [Key] = ?", {Value(key)});
    if (!value.IsEmpty()) model.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES (?, ?)", {Value(key), value});
  }
  // Null is written as <null> so that a comparison can tell a Null value from an empty text.
  std::map<std::string, std::string> Table() {
    std::map<std::string, std::string> rows;
    dao::Recordset all = model.Db().OpenSnapshot("SELECT [Key], [Value] FROM tblUniversal");
    for (; !all.Eof(); all.MoveNext()) rows[all.Get(0).ToText()] = all.Get(1).IsNull() ? "<null>" : all.Get(1).ToText();
    return rows;
  }

  runstest::OpenModel model;
  std::vector<cases::ModelVariantSpecRequest> requests;
  std::optional<cases::ModelVariantValues> answer;
  casestest::CaseDialogsDouble caseDialogs;
};

TEST_F(DefaultModelVariants, WithoutAStoredDescriptionTheBaseModelsIsHandedOverAndCancelWritesNothing) {
  for (const Value& description : {Value(), Value::Null(), Value("")}) {
    SCOPED_TRACE(description.IsEmpty() ? "absent" : description.IsNull() ? "Null" : "empty");
    // Store writes straight to the table, so values cached in the previous round could otherwise
    // be read in place of the new ones.
    model.Model().TblUniversalCache.Clear();
    Store("DefaultModelDesc", description);
    // This value and the next are stored, yet the request below must hold an empty FIXBOH and
    // AUTO: without a stored description these stored defaults are not used.
    Store("DefaultFIXBOH", Value("2010"));
    Store("DefaultObjSetting", Value("MOD"));
    const auto before = Table();
    requests.clear();
    runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Model());
    ASSERT_EQ(requests.size(), 1u);
    const cases::ModelVariantSpecRequest& request = requests[0];
    EXPECT_EQ(request.CallingMode, 5);
    EXPECT_EQ(request.CaseName, "_DEFAULT");
    EXPECT_TRUE(request.DatabaseDefaultMode);
    EXPECT_EQ(request.Values.ModelDesc, "TIMES base model");
    EXPECT_EQ(request.Values.FIXBOH, "");
    EXPECT_EQ(request.Values.ObjSetting, "AUTO");
    EXPECT_EQ(request.Values.DiscountSetting, "0");
    EXPECT_EQ(Table(), before);
  }
}

TEST_F(DefaultModelVariants, StoredDefaultsAreHandedOverWithNullAsEmptyText) {
  Store("DefaultModelDesc", Value("Standard TIMES+Fix Initial Periods (FIXBOH)"));
  Store("DefaultFIXBOH", Value("2010"));
  Store("DefaultFIXBOHRestartFile", Value("base"));
  Store("DefaultTimeStep", Value::Null());
  Store("DefaultOverLap", Value("2"));
  Store("DefaultObjSetting", Value("MOD"));
  Store("DefaultDiscountSetting", Value("1"));
  runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Model());
  ASSERT_EQ(requests.size(), 1u);
  const cases::ModelVariantValues& v = requests[0].Values;
  EXPECT_EQ(v.ModelDesc, "Standard TIMES+Fix Initial Periods (FIXBOH)");
  EXPECT_EQ(v.FIXBOH, "2010");
  EXPECT_EQ(v.FIXBOHRestartFile, "base");
  EXPECT_EQ(v.TimeStep, "");
  EXPECT_EQ(v.Overlap, "2");
  EXPECT_EQ(v.ObjSetting, "MOD");
  EXPECT_EQ(v.DiscountSetting, "1");
}

TEST_F(DefaultModelVariants, OKStoresTheNineKeysOrNoneOfThem) {
  answer = cases::ModelVariantValues{"TIMES", "Standard TIMES", "2010", "base", "5", "2", "MOD", "1", "NLP"};
  runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Model());
  const std::vector<std::string> chosen = {"TIMES", "Standard TIMES", "2010", "base", "5", "2", "MOD", "1", "NLP"};
  for (size_t i = 0; i < chosen.size(); ++i) {
    EXPECT_EQ(Table()[kKeys[i]], chosen[i]) << kKeys[i];
    EXPECT_EQ(basGlob::GetTblUniversalValue(model.Model(), kKeys[i]).ToText(), chosen[i]) << kKeys[i];
  }

  // The last key refused: all nine stay as they were, in the table and in its cache.
  model.Db().Execute(
      "CREATE TRIGGER RefuseOptimizer BEFORE UPDATE ON tblUniversal WHEN NEW.[Key] = 'DefaultModelOptimizer' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Every value differs from the one stored before, so a single key written and not rolled back
  // would show below. The rows exist since the first OK, which is why a trigger on UPDATE is
  // enough to refuse the last key.
  answer = cases::ModelVariantValues{"T2", "Other", "2015", "other", "1", "1", "STD", "0", "MIP"};
  // The answer to the error message must be queued before the command runs, since the message
  // comes up during the call.
  model.prompt.Press(ui::Answer::OK);
  runs::mnuDefaultModelVariants_Click(model.prompt, caseDialogs, model.Model());
  ASSERT_EQ(model.prompt.Messages().size(), 1u);
  EXPECT_TRUE(model.prompt.Messages()[0].text.starts_with("Unexpected error in basGlob::SetTblUniversalValue: "))
      << model.prompt.Messages()[0].text;
  for (size_t i = 0; i < chosen.size(); ++i) {
    EXPECT_EQ(Table()[kKeys[i]], chosen[i]) << kKeys[i];
    EXPECT_EQ(basGlob::GetTblUniversalValue(model.Model(), kKeys[i]).ToText(), chosen[i]) << kKeys[i];
  }
}

}  // namespace
