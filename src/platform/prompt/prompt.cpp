#include "platform/prompt/prompt.h"

#include <stdexcept>

namespace ui {

namespace {
Prompt* g_current = nullptr;
}

Prompt& CurrentPrompt() {
  if (!g_current) throw std::logic_error("No prompt is installed");
  return *g_current;
}

void SetCurrentPrompt(Prompt* prompt) { g_current = prompt; }

Prompt* InstalledPrompt() { return g_current; }

}  // namespace ui
