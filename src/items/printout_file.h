#pragma once
// What the text printouts share: the text laid out line by line by the column-line writer (UTF-8,
// LF line ends), their date and database lines, and the file put under its name only when whole,
// then shown in the text editor.

#include <exception>
#include <string>

#include "core/column_line_writer.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "selector/printout_inputs.h"

namespace launcher {
class Launcher;
}

namespace items {

class Printout {
 public:
  Printout();
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  core::ColumnLineWriter& Writer() { return writer_; }
  const std::string& Text() const { return text_; }

  // "Date: ...", an empty line, "Database: ...", an empty line.
  void WriteDateAndDatabase(const selector::PrintoutInputs& inputs);

 private:
  std::string text_;
  core::ColumnLineWriter writer_;
};

// The trimmed text of a database value; "Null" for Null.
std::string TrimmedOrNull(const dao::Value& value);

// The printout's file in the work folder.
std::string PrintoutPath(const selector::PrintoutInputs& inputs, const std::string& fileName);

// Puts the text under the path (an older file stays until the new one is whole) and shows it in
// the inputs' text editor, which `launcher` starts. A failure is told in one warning naming the
// file; no editor is started.
void SaveAndShowPrintout(ui::Prompt& prompt, launcher::Launcher& launcher, const selector::PrintoutInputs& inputs,
                         const std::string& path, const std::string& text);

// The warning of a printout that could not be made.
void WarnPrintoutFailed(ui::Prompt& prompt, const std::string& path, const std::string& error);
void WarnPrintoutFailed(ui::Prompt& prompt, const std::string& path, const std::exception& error);

}  // namespace items
