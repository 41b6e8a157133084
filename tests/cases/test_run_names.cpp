/*
 * Checks two classifiers against literal inputs: which run names count as numbers, and which model
 * descriptions count as stochastic.
 */
#include <gtest/gtest.h>

#include <utility>

#include "cases/run_names.h"

namespace {

TEST(RunName, NumericNamesAreThoseTheOldEngineReadsAsNumbers) {
  // An exponent needs digits on both sides of its E, in either case; surrounding blanks are
  // ignored, and a minus counts only before digits.
  const std::pair<const char*, bool> names[] = {{"2020", true},  {"-5", true},     {"1E5", true},  {"1e-5", true},
                                                {" 2020 ", true}, {"R2020", false}, {"20-20", false}, {"-", false},
                                                {"1E", false},   {"E5", false},    {"2020-", false}};
  for (const auto& [name, numeric] : names) EXPECT_EQ(cases::IsNumericRunName(name), numeric) << name;
}

TEST(StochasticModelDescription, OnlyTheCapitalisedWordCounts) {
  EXPECT_TRUE(modRunModelUtils::IsStochasticModelDesc("Standard TIMES+Stochastic"));
  EXPECT_FALSE(modRunModelUtils::IsStochasticModelDesc("stochastic"));
  EXPECT_FALSE(modRunModelUtils::IsStochasticModelDesc("Standard TIMES"));
}

}  // namespace
