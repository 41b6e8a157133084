#pragma once
// The status message of the open database: which facilities it has.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace database {

// The message text for a database of these flags; the first time a database is opened it ends
// with a note on how to see it again.
std::string DatabaseStatusText(const CapabilityFlags& flags, bool timesFamily, bool firstTime);

// Shows the message of the model, titled after its database file, with the information icon.
void ShowDatabaseStatus(ui::Prompt& prompt, const OpenModel& model, bool timesFamily, bool firstTime);

}  // namespace database
