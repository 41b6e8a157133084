/*
 * Builds the warning from the number and description core::ErrorOf gives; the procedure name
 * becomes a std::string so that + can join it.
 */
#include "runs/run_file_error.h"

#include <string>

#include "core/error_text.h"

namespace runs {

void ShowRunFileError(ui::Prompt& prompt, std::string_view procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, "Unexpected error in modRunModelUtils::" + std::string(procedure) + " " +
                                std::to_string(info.number) + " " + info.description + ".\nPlease contact Veltrane!");
}

}  // namespace runs
