/*
 * Turns a caught exception into one warning for the batch store procedures, using core::ErrorOf
 * for its number and description.
 */
#include "cases/batch_failure.h"

#include "core/error_text.h"

namespace modBatchManagement {

// No separator is put before the number, so fixedText must end with its own, such as " - ".
void ShowBatchFailure(ui::Prompt& prompt, const std::string& fixedText, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt,
                    fixedText + std::to_string(info.number) + " " + info.description + "\nPlease contact Veltrane!");
}

}  // namespace modBatchManagement
