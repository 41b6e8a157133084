/*
 * Tests scenario and run names for use in file names and words the refusal.
 */
#include "runs/scenario_file_names.h"

#include <algorithm>
#include <string_view>

namespace runs {

namespace {

constexpr std::string_view kRefused = "+\\/:*?\"<>|";

// The callers pass text with an opening quote before the name; the closing one is added here.
std::string CannotStand(const std::string& named) {
  return named +
         "' cannot stand in a GAMS file name: it holds a blank, a control character or one of the characters "
         "+ \\ / : * ? \" < > |";
}

}  // namespace

bool FitsFileNames(const std::string& name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, bytes above 0x7F are negative and would pass for control characters;
    // the cast keeps accented UTF-8 names allowed.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F || kRefused.find(c) != std::string_view::npos;
  });
}

std::optional<std::string> ScenarioUnfitForFileNames(const std::vector<std::string>& scenarios) {
  const auto unfit = std::find_if_not(scenarios.begin(), scenarios.end(), FitsFileNames);
  // An empty list also ends here, with nothing to refuse.
  if (unfit == scenarios.end()) return std::nullopt;
  return *unfit;
}

std::string UnfitScenarioNameReason(const std::string& scenario) {
  return CannotStand("the name of scenario '" + scenario);
}

std::string UnfitRunNameReason(const std::string& run) { return CannotStand("the run name '" + run); }

}  // namespace runs
