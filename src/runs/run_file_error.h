#pragma once
// The warning of a run-file writer that failed: "Unexpected error in modRunModelUtils::<procedure> "
// + the error's number, a blank, its description, ".", a line break and "Please contact Veltrane!".

#include <exception>
#include <string_view>

#include "platform/prompt/prompt.h"

namespace runs {

void ShowRunFileError(ui::Prompt& prompt, std::string_view procedure, const std::exception& error);

}  // namespace runs
