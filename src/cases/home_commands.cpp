#include "cases/home_commands.h"

namespace cases {

void ShowBatchManagement() {}

}  // namespace cases
