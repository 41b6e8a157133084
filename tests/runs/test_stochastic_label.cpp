#include <gtest/gtest.h>

#include "runs/stochastic_label.h"

namespace {

TEST(StochasticItemToGamsLabel, StochasticNamesBecomeLabelsOthersStay) {
  const std::pair<const char*, const char*> cases[] = {
      {"SW1-001", "1'.'1"}, {"SW2-012", "2'.'12"}, {"SW3-123", "3'.'123"}, {"SW1-000", "1'.'0"},
      {"S1", "1"},          {"W001", "1"},         {"W010", "10"},         {"W000", "0"},
      // Near misses keep their names.
      {"SW1-01", "SW1-01"}, {"SW1-0011", "SW1-0011"}, {"SWA-001", "SWA-001"}, {"S12", "S12"},
      {"W01", "W01"},       {"w001", "w001"},         {"ELC", "ELC"},         {"", ""},
  };
  for (const auto& [item, label] : cases) EXPECT_EQ(modRunModelUtils::StochasticItemToGamsLabel(item), label) << item;
}

}  // namespace
