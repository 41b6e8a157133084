/*
 * Checks how an interpolation/extrapolation code given as text is normalised, accepted or refused
 * against the codes held in the open model, and how those codes are loaded from the database
 * table. The first two tests set the model's list and column flag by hand; the last one goes
 * through the table itself.
 */
#include <gtest/gtest.h>

#include "database/ie_option_codes.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"

namespace {

class IEOptCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both values are set in memory, so the expected results don't depend on which codes the
    // template's table holds.
    opened.Model().Flags.IEColumn = true;
    opened.Model().IEOptCodes = {-1, 0, 1, 4, 5, 6};
  }

  testsupport::HandedModel opened;  // the codes are checked against the model's
};

TEST_F(IEOptCodes, ImportedCodesAreRewrittenOrRefused) {
  // A refused code keeps its text, while an accepted one is rewritten as a whole number. 5.6
  // becomes 6, but 4.5 becomes 4, so a half is not simply rounded up. 40000 is past the 16-bit
  // range and must still get the ordinary message.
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
    // Validation rewrites its argument, so it gets a copy and the table entry stays usable for the
    // failure text.
    std::string code = c.code;
    EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(opened.Model(), code), c.message) << c.code;
    EXPECT_EQ(code, c.rewritten) << c.code;
  }
}

TEST_F(IEOptCodes, ZeroIsNeverLookedUpAndNothingIsCheckedWithoutTheColumn) {
  // Neither 0 nor 7 is in this list: 0 passes even with the column on, 7 only because the flag is
  // off.
  opened.Model().IEOptCodes = {1};
  std::string zero = "0";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(opened.Model(), zero), "");
  opened.Model().Flags.IEColumn = false;
  std::string seven = "7";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(opened.Model(), seven), "");
  EXPECT_EQ(seven, "7");
}

// The model database's table: every row is loaded, however many, and the list is read afresh.
TEST_F(IEOptCodes, CodesAreLoadedWholeAndListedFromTheTable) {
  testsupport::ModelFixture model;
  model.Db().Execute("DELETE FROM tblInterExtrapolateOptions");
  // The fixture lets go of the file before the handed model opens it.
  model.Close();
  testsupport::HandedModel handed(model);
  database::OpenModel& reopened = handed.Model();
  dao::Database& db = database::DatabaseOf(reopened);
  EXPECT_EQ(modInterExtrapolateOptions::GetIEOptCodeList(db), "");
  modInterExtrapolateOptions::LoadIEOptCodes(reopened);
  EXPECT_TRUE(reopened.IEOptCodes.empty());

  for (int code = 1; code <= 60; ++code)
    db.Execute("INSERT INTO tblInterExtrapolateOptions (IEOptCode) VALUES (?)", {dao::Value(code)});
  modInterExtrapolateOptions::LoadIEOptCodes(reopened);
  EXPECT_EQ(reopened.IEOptCodes.size(), 60u);
  // The highest code is accepted only if loading reached the last of the 60 rows.
  std::string sixty = "60";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(reopened, sixty), "");

  db.Execute("DELETE FROM tblInterExtrapolateOptions WHERE IEOptCode > 2");
  // Every code is followed by a tab, the last one too.
  EXPECT_EQ(modInterExtrapolateOptions::GetIEOptCodeList(db), "1\t2\t");
}

}  // namespace
