#pragma once
// The driver's progress line: the captions of the files it writes, with the share of the files it
// has handled, and the user's request to stop. Works without a progress window too.

#include <string>

#include "core/progress.h"

namespace runs {

class DdProgressLine {
 public:
  DdProgressLine(core::Progress* progress, long long fileCount) : progress_(progress), fileCount_(fileCount) {}

  void Caption(const std::string& text) {
    if (progress_) progress_->Show(text, fileCount_ > 0 ? static_cast<double>(filesDone_) / fileCount_ : -1);
  }
  bool CancelRequested() { return progress_ && progress_->CancelRequested(); }
  void FileDone() { ++filesDone_; }

 private:
  core::Progress* progress_;
  long long fileCount_;
  long long filesDone_ = 0;
};

}  // namespace runs
