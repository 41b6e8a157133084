#include <gtest/gtest.h>

#include "core/program_state.h"
#include "newdb/ie_option_codes.h"

namespace {

class IEOptCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    core::State().Flags.IEColumn = true;
    core::State().IEOptCodes = {-1, 0, 1, 4, 5, 6};
  }
  void TearDown() override { core::State() = core::ProgramState{}; }
};

TEST_F(IEOptCodes, ImportedCodesAreRewrittenOrRefused) {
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
    EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(code), c.message) << c.code;
    EXPECT_EQ(code, c.rewritten) << c.code;
  }
}

TEST_F(IEOptCodes, ZeroIsNeverLookedUpAndNothingIsCheckedWithoutTheColumn) {
  core::State().IEOptCodes = {1};
  std::string zero = "0";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(zero), "");
  core::State().Flags.IEColumn = false;
  std::string seven = "7";
  EXPECT_EQ(modInterExtrapolateOptions::ValidateIEOptCode(seven), "");
  EXPECT_EQ(seven, "7");
}

}  // namespace
