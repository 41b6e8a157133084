#pragma once
// The start's check of the program's services: once the main window and what the windows provide
// have filled them, a member that nothing provides stops the start, with one message naming every
// such member, instead of showing later as a command that does nothing.

#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace shell {

// True when every member is provided; otherwise shows the critical message and returns false.
bool ServicesProvided(const services::Services& services, ui::Prompt& prompt);

}  // namespace shell
