#pragma once
// What a long import shows while it runs and asks of the user: a caption of text, the share of
// the work done, and whether the user asked to cancel. The calling dialog serves it; the import
// keeps to these three calls, so that the program's one progress-and-cancel dialog can serve it.

#include <string>

namespace exchange {

class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  // Shown at once.
  virtual void SetCaption(const std::string& caption) = 0;
  // From 0 to 1.
  virtual void SetFraction(double fraction) = 0;
  virtual bool CancelRequested() = 0;
};

}  // namespace exchange
