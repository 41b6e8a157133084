/*
 * Builds a printout's text in memory, then saves it and opens it in the text editor. Whatever goes
 * through the writer of a Printout ends up in its text_, and the finished text goes to
 * SaveAndShowPrintout together with a path.
 */
#include "items/printout_file.h"

#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/text_helpers.h"
#include "platform/folders/file_writer.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"

namespace items {

// The writer's callback holds this, which is why the class cannot be copied. text_ is declared
// before writer_, so it exists before the writer and outlives it.
Printout::Printout()
    : writer_([this](std::string_view bytes) { text_ += bytes; }, "\n", core::TextEncoding::Utf8) {}

void Printout::WriteDateAndDatabase(const selector::PrintoutInputs& inputs) {
  writer_.Write("Date: " + inputs.date).EndLine().EndLine();
  writer_.Write("Database: " + inputs.databasePath).EndLine().EndLine();
}

std::string TrimmedOrNull(const dao::Value& value) {
  return value.IsNull() ? std::string("Null") : modUtilities::TrimBlanks(value.TextOr());
}

std::string PrintoutPath(const selector::PrintoutInputs& inputs, const std::string& fileName) {
  return folders::JoinPath(inputs.workFolder, fileName);
}

void SaveAndShowPrintout(ui::Prompt& prompt, launcher::Launcher& launcher, const selector::PrintoutInputs& inputs,
                         const std::string& path, const std::string& text) {
  std::string error;
  if (!folders::WriteWholeFile(path, text, error)) {
    WarnPrintoutFailed(prompt, path, error);
    return;
  }
  modFormUtilities::DisplayTextEditor(prompt, launcher, inputs.textEditor, path);
}

void WarnPrintoutFailed(ui::Prompt& prompt, const std::string& path, const std::string& error) {
  core::ShowWarning(prompt, "The printout " + path + " could not be written: " + error);
}

void WarnPrintoutFailed(ui::Prompt& prompt, const std::string& path, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  // An error number of 0 is left out: number 13 with "Type mismatch" reads "13 Type mismatch",
  // number 0 just "Type mismatch".
  WarnPrintoutFailed(prompt, path,
                     info.number ? std::to_string(info.number) + " " + info.description : info.description);
}

}  // namespace items
