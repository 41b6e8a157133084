/*
 * Collects one line for each kept file that was used or rewritten and shows them together in one
 * message.
 */
#include "runs/kept_files_log.h"

namespace runs {

// Lines stay in the order of the calls, and a path noted twice is listed twice.
void KeptFilesLog::Note(const std::string& path, const FileFate& fate) {
  switch (fate.kind) {
    case FileFate::Kind::Write:
      return;
    case FileFate::Kind::WriteAgain:
      lines_.push_back(path + ": rewritten, " + fate.why);
      return;
    case FileFate::Kind::UseKept:
      lines_.push_back(path + ": left unchanged");
      return;
  }
}

void KeptFilesLog::Show(ui::Prompt& prompt) const {
  // With nothing noted, the user is not interrupted at all.
  if (lines_.empty()) return;
  std::string text =
      "Files kept from an earlier run: a file written for the same scenarios and region, none of them changed since, "
      "is left unchanged; another is rewritten.";
  for (const std::string& line : lines_) text += "\n" + line;
  ui::Inform(prompt, text);
}

}  // namespace runs
