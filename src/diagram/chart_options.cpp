/*
 * Keeps a short list of sub-titles in the user settings, latest first. The list read here is what
 * a caller passes back as `shown`, and saving rewrites the keys from that list without reading the
 * store again.
 */
#include "diagram/chart_options.h"

#include "core/text_helpers.h"
#include "platform/settings/user_settings.h"

namespace diagram {

namespace {

constexpr const char* kSubTitlesSection = "SubTitles";
constexpr int kRemembered = 4;

}  // namespace

std::vector<std::string> RememberedSubTitles() {
  std::vector<std::string> subTitles;
  for (int key = 1; key <= kRemembered; ++key)
    if (std::string subTitle = settings::GetSetting(kSubTitlesSection, std::to_string(key)); !subTitle.empty())
      subTitles.push_back(std::move(subTitle));
  return subTitles;
}

void RememberSubTitle(const std::string& subTitle, const std::vector<std::string>& shown) {
  if (subTitle.empty()) return;
  const std::string trimmed = modUtilities::TrimBlanks(subTitle);
  for (const std::string& entry : shown)
    if (modUtilities::TrimBlanks(entry) == trimmed) return;
  settings::SaveSetting(kSubTitlesSection, "1", subTitle);
  // With A, B, C, D shown and a new N, keys 1 to 4 become N, A, B, C and D drops out.
  for (int key = 2; key <= kRemembered && static_cast<size_t>(key - 2) < shown.size(); ++key)
    settings::SaveSetting(kSubTitlesSection, std::to_string(key), shown[static_cast<size_t>(key - 2)]);
}

}  // namespace diagram
