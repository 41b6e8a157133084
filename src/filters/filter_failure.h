#pragma once
// The failure message of the items filter procedures: the procedure's prefix, the error number, a
// blank, the description, "." (unless left out), a line break and "Please contact Veltrane!",
// shown as a warning.

#include <exception>
#include <string>
#include <string_view>

#include "platform/prompt/prompt.h"

namespace filters {

std::string FilterFailureText(std::string_view prefix, const std::exception& error, bool point = true);
void ShowFilterFailure(ui::Prompt& prompt, std::string_view prefix, const std::exception& error, bool point = true);

}  // namespace filters
