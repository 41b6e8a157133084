#include "platform/prompt/prompt.h"

#include <stdexcept>

namespace ui {

namespace {
Prompt* g_current = nullptr;
}

std::optional<std::vector<std::string>> Prompt::OpenFiles(const FileDialog& dialog) {
  std::optional<std::string> file = OpenFile(dialog);
  if (!file) return std::nullopt;
  return std::vector<std::string>{std::move(*file)};
}

Prompt& CurrentPrompt() {
  if (!g_current) throw std::logic_error("No prompt is installed");
  return *g_current;
}

void SetCurrentPrompt(Prompt* prompt) { g_current = prompt; }

Prompt* InstalledPrompt() { return g_current; }

}  // namespace ui
