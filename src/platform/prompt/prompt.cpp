/*
 * Gives a prompt without a several-files dialog a fallback that wraps OpenFile's single path in a
 * list.
 */
#include "platform/prompt/prompt.h"

#include <stdexcept>

namespace ui {

std::optional<std::vector<std::string>> Prompt::OpenFiles(const FileDialog& dialog) {
  std::optional<std::string> file = OpenFile(dialog);
  if (!file) return std::nullopt;
  return std::vector<std::string>{std::move(*file)};
}

}  // namespace ui
