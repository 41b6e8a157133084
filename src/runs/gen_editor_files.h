#pragma once
// What the GEN file editor reads and writes, and the decision about the run that the modeller
// leaves it with. No widgets here: the editor window (runs/forms/frm_editor.h) calls these.

#include <string>
#include <string_view>

namespace runs {

// The file the editor means by a name: a name without a folder lies in the program folder.
std::string EditorFilePath(std::string_view name);

// The whole file as the editor shows it: UTF-8 or Windows-1252, each line end (CR LF or LF) as
// one "\n". False, with the reason in `error`, when the file cannot be read.
bool ReadEditorFile(const std::string& path, std::string& text, std::string& error);

// Writes the text as run files are written (CR LF line ends, single-byte text), each "\n" a line
// end and one more line end after the last line, under a temporary name renamed when complete.
// Raises dao::DbError 75 when the file cannot be written; an earlier file then stays whole.
void WriteEditorFile(const std::string& path, std::string_view text);

// What the run launch does after the editor: start the run, only write its files, or give it up.
// Each showing begins with the caller's choice and no abort; a Close command decides only when the
// window really closes, and the close box decides nothing.
struct GenEditorDecision {
  bool Abort = false;
  bool DoNotRun = false;

  static GenEditorDecision Begin(bool callersDoNotRun) { return {false, callersDoNotRun}; }
  static GenEditorDecision StartRun() { return {false, false}; }
  static GenEditorDecision DoNotStartRun() { return {false, true}; }
  // Abort leaves DoNotRun as it was: the launch does not read it after an abort.
  GenEditorDecision Aborted() const { return {true, DoNotRun}; }

  bool operator==(const GenEditorDecision&) const = default;
};

}  // namespace runs
