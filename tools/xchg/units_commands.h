#pragma once
// The driver's commands for units settings files: `import-units FILE` (with --add-only, the
// data dictionary import's form) and `export-units FILE`.

#include "xchg/driver.h"

namespace xchg {

void RegisterUnitsCommands();

}  // namespace xchg
