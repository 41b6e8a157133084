/*
 * Turns a caught exception into the text or warning that region operations show. Number and
 * description come from core::ErrorOf throughout, and IsNameTaken picks out the duplicate-key
 * numbers that get a wording of their own.
 */
#include "regions/region_failures.h"

#include "core/error_text.h"

namespace regions {

std::string ErrorNumberText(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return "ERROR #" + std::to_string(info.number) + " - " + info.description;
}

bool IsNameTaken(const std::exception& error) {
  const long number = core::ErrorOf(error).number;
  return number == 3022 || number == 3399;
}

std::string RegionFailureText(const std::exception& error) {
  // A taken name is tested first, so its text carries no error number; any other error keeps
  // number and description.
  return IsNameTaken(error) ? "Region Already Exists" : ErrorNumberText(error);
}

void ShowRegionAlreadyExists(ui::Prompt& prompt) {
  core::ShowWarning(prompt, "The name you have chosen for this region already exists. Please choose a unique name and try again.",
                    "Region Already Exists");
}

void ShowRegionFailure(ui::Prompt& prompt, const std::string& lead, const std::exception& error,
                       const std::string& title) {
  core::ShowWarning(prompt,
                    lead + kLineBreak + kLineBreak + ErrorNumberText(error) + kLineBreak + kLineBreak +
                        "Please rectify problem and try again.",
                    title);
}

}  // namespace regions
