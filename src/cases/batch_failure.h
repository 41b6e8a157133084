#pragma once
// The warning of a failed stored-batch procedure: its fixed text, the error's number and
// description, and "Please contact Veltrane!" on a line of its own.

#include <exception>
#include <string>

#include "platform/prompt/prompt.h"

namespace modBatchManagement {

void ShowBatchFailure(ui::Prompt& prompt, const std::string& fixedText, const std::exception& error);

}  // namespace modBatchManagement
