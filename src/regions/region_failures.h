#pragma once
// The messages with which region creation, update, switch and deletion report a failure: a lead
// line, "ERROR #<number> - <description>" and, for most, a closing request to try again.

#include <exception>
#include <string>

#include "core/line_break.h"

namespace ui {
class Prompt;
}

namespace regions {

// "ERROR #<number> - <description>" of a caught error.
std::string ErrorNumberText(const std::exception& error);

// A duplicate key (3022 or 3399): the region name is taken, in some letter case.
bool IsNameTaken(const std::exception& error);
void ShowRegionAlreadyExists(ui::Prompt& prompt);

// The failure in one line, for a caller that reports it itself: "Region Already Exists" for a taken
// name, else "ERROR #<number> - <description>".
std::string RegionFailureText(const std::exception& error);

// The lead, an empty line, the error, an empty line and "Please rectify problem and try again.",
// as a warning under the title.
void ShowRegionFailure(ui::Prompt& prompt, const std::string& lead, const std::exception& error, const std::string& title);

}  // namespace regions
