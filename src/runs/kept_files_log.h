#pragma once
// What a call of the driver did with the files kept from earlier runs: which it used as they were
// and which it wrote again, and why. Files written on every call, missing ones and those a
// regenerate option or a batch asks for are not told.

#include <string>
#include <vector>

#include "platform/prompt/prompt.h"
#include "runs/dd_cache_rule.h"

namespace runs {

class KeptFilesLog {
 public:
  // Notes the file at `path` when it was kept from an earlier run and used, or written again.
  void Note(const std::string& path, const FileFate& fate);
  // One message naming each noted file with what became of it; nothing when none was noted.
  void Show(ui::Prompt& prompt) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace runs
