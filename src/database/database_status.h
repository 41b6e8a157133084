#pragma once
// The status message of the open database: which facilities it has.

#include <string>

namespace database {

// The message text; the first time a database is opened it ends with a note on how to see it again.
std::string DatabaseStatusText(bool firstTime);

// Shows the message, titled after the database file, with the information icon.
void ShowDatabaseStatus(bool firstTime);

}  // namespace database
