#pragma once
// The driver's `transfer-region OTHER --scenario BASE --from R --into R2 [--export]`: the BASE
// data of region R of the model database OTHER merged into region R2 of the open database (with
// --export, R of the open database into R2 of OTHER), after the check the transfer dialog makes of
// OTHER. An import into a region the open database lacks creates it first, as the dialog does.

#include "xchg/driver.h"

namespace xchg {

void RegisterRegionTransferCommand();

}  // namespace xchg
