/*
 * Finds, reads and writes the files of the GEN editor, whose text has "\n" alone as its line end.
 * Reading takes the carriage returns out, and writing goes line by line through a WholeRunFile
 * that is committed at the end.
 */
#include "runs/gen_editor_files.h"

#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/text_files.h"
#include "runs/whole_run_file.h"

namespace runs {

std::string EditorFilePath(std::string_view name) { return folders::JoinPath(folders::ProgramRoot(), name); }

bool ReadEditorFile(const std::string& path, std::string& text, std::string& error) {
  std::string read;
  // On failure `text` keeps what it held before.
  if (!folders::ReadTextFile(path, read, error)) return false;
  text.clear();
  text.reserve(read.size());
  // Drops a carriage return only when a line feed follows directly; a lone one stays in the text.
  for (size_t i = 0; i < read.size(); ++i)
    if (!(read[i] == '\r' && i + 1 < read.size() && read[i + 1] == '\n')) text += read[i];
  return true;
}

void WriteEditorFile(const std::string& path, std::string_view text) {
  WholeRunFile file(path);
  // Splits at each "\n" and also writes what follows the last one: "a\nb" gives the lines a and b,
  // and an empty text gives one empty line.
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    file.Lines().Write(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    file.Lines().EndLine();
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Has to come last, after each line has been written, since it completes the file under its real
  // name.
  file.Commit();
}

}  // namespace runs
