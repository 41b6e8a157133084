/*
 * Checks the conversion of item names to GAMS labels against a table of literal pairs, where names
 * just off a recognised shape must come back unchanged.
 */
#include <gtest/gtest.h>

#include "runs/stochastic_label.h"

namespace {

TEST(StochasticItemToGamsLabel, StochasticNamesBecomeLabelsOthersStay) {
  // Leading zeros go but a lone zero stays: SW2-012 gives 2'.'12 and SW1-000 gives 1'.'0. The
  // inner quotes are part of the label.
  const std::pair<const char*, const char*> cases[] = {
      {"SW1-001", "1'.'1"}, {"SW2-012", "2'.'12"}, {"SW3-123", "3'.'123"}, {"SW1-000", "1'.'0"},
      {"SW1-010", "1'.'10"}, {"SW1-100", "1'.'100"}, {"S1", "1"},        {"S9", "9"},
      {"W001", "1"},        {"W010", "10"},        {"W100", "100"},        {"W117", "117"},
      {"W000", "0"},
      // Near misses keep their names.
      {"SW1-01", "SW1-01"}, {"SW1-0011", "SW1-0011"}, {"SW1-0010", "SW1-0010"}, {"SWA-001", "SWA-001"},
      {"SW1-0a1", "SW1-0a1"}, {"sw1-001", "sw1-001"}, {"S12", "S12"},           {"W01", "W01"},
      {"w001", "w001"},     {"ELC", "ELC"},           {"", ""},
  };
  for (const auto& [item, label] : cases) EXPECT_EQ(modRunModelUtils::StochasticItemToGamsLabel(item), label) << item;
}

}  // namespace
