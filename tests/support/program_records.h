#pragma once
// Puts the open model back as the program starts: none open.

#include "database/current_model.h"

namespace testsupport {

inline void ResetProgramRecords() { database::SetCurrentModel(nullptr); }

}  // namespace testsupport
