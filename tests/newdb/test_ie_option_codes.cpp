/*
 * Checks how Interpolate/Extrapolate option codes are validated, loaded and listed. Validation
 * takes the open model and a string by reference: it returns an error message, empty when the code
 * passes, and may rewrite the string in place. Two tests fill the model's code list by hand, while
 * the last one goes through a real database table, so that the loaded list and the table can be
 * compared.
 */
#include <gtest/gtest.h>

#include "database/current_model.h"
#include "newdb/ie_option_codes.h"
#include "support/model_fixture.h"
#include "support/opened_model.h"
#include "support/program_records.h"

namespace {

class IEOptCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    opened->Flags.IEColumn = true;
    opened->IEOptCodes = {-1, 0, 1, 4, 5, 6};
  }
  void TearDown() override { testsupport::ResetProgramRecords(); }

  testsupport::OpenedModel opened;  // the codes are checked against the open model's
};

TEST_F(IEOptCodes, ImportedCodesAreRewrittenOrRefused) {
  // Empty text, null and text without a leading number turn into 0. Fractions are rounded: 4.5
  // gives 4, not 5, and 5.6 gives 6. A refused code keeps its text.
  const struct {
    std::string code;
    std::string rewritten;
    std::string message;
  } cases[] = {
      {"", "0", ""},
      {"null", "0", ""},
      {"abc", "0", ""},
      {"0", "0", ""},
      {" 5 ", "5", ""},
      {"5.6", "6", ""},
      {"4.5", "4", ""},
      {"-1", "-1", ""},
      {"12abc", "12abc", "12abc is not numeric, and so is not a valid Interpolate/Extrapolate Option Code."},
      {"99", "99", "99 is not a valid Interpolate/Extrapolate Option Code."},
      {"40000", "40000", "40000 is not a valid Interpolate/Extrapolate Option Code."},
  };
  for (const auto& c : cases) {
    std::string code = c.code;
    EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(*opened, code), c.message) << c.code;
    EXPECT_EQ(code, c.rewritten) << c.code;
  }
}

TEST_F(IEOptCodes, ZeroIsNeverLookedUpAndNothingIsCheckedWithoutTheColumn) {
  // With 0 missing from the list, an empty message for it can only mean that zero skips the
  // lookup.
  opened->IEOptCodes = {1};
  std::string zero = "0";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(*opened, zero), "");
  opened->Flags.IEColumn = false;
  std::string seven = "7";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(*opened, seven), "");
  EXPECT_EQ(seven, "7");
}

// The open database's table: every row is loaded, however many, and the list is read afresh.
TEST_F(IEOptCodes, CodesAreLoadedWholeAndListedFromTheTable) {
  testsupport::ModelFixture model;
  model.Db().Execute("DELETE FROM tblInterExtrapolateOptions");
  model.Close();
  database::OpenModel& reopened = testsupport::OpenModelFile(model.Path());
  dao::Database& db = database::DatabaseOf(reopened);
  EXPECT_EQ(modInterExtrapolateOptions::GetIEOptCodeList(db), "");
  modInterExtrapolateOptions::LoadIEOptCodes(reopened);
  EXPECT_TRUE(reopened.IEOptCodes.empty());

  for (int code = 1; code <= 60; ++code)
    db.Execute("INSERT INTO tblInterExtrapolateOptions (IEOptCode) VALUES (?)", {dao::Value(code)});
  modInterExtrapolateOptions::LoadIEOptCodes(reopened);
  EXPECT_EQ(reopened.IEOptCodes.size(), 60u);
  std::string sixty = "60";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(reopened, sixty), "");

  // The list function queries the table, so it sees the deletion without another load; a tab
  // follows each code, the last one too.
  db.Execute("DELETE FROM tblInterExtrapolateOptions WHERE IEOptCode > 2");
  EXPECT_EQ(modInterExtrapolateOptions::GetIEOptCodeList(db), "1\t2\t");
}

}  // namespace
