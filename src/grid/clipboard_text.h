#pragma once
// The clipboard as the grids read it: its text, or nothing when it holds no text. The program's is
// the system clipboard; tests hand the controller their own.

#include <optional>
#include <string>

namespace grid {

class ClipboardText {
 public:
  virtual ~ClipboardText() = default;
  virtual std::optional<std::string> Text() const = 0;
};

// The system clipboard.
ClipboardText& SystemClipboard();

}  // namespace grid
