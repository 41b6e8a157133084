#pragma once
// How long work reports how far it is and learns that the user wants it stopped. The window that
// serves it shows the text and the fraction, and lets pending window events run at each call, so
// that its Cancel button can be pressed while the work goes on.

#include <string>

namespace core {

class Progress {
 public:
  virtual ~Progress() = default;

  // The step under way, and the share of the whole work done so far: 0 to 1, negative when
  // unknown. An empty text clears the line.
  virtual void Show(const std::string& text, double fraction) = 0;
  // True once the user asked to stop. The work then stops where it is and undoes what it must.
  virtual bool CancelRequested() = 0;
};

}  // namespace core
