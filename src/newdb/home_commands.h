#pragma once
// The dialogs of the main window's File menu that are not built yet: each is cancelled.

namespace newdb {

// The dialog that changes the open database's name lengths: true when it changed it.
bool ShowIncreaseNameLength();

}  // namespace newdb
