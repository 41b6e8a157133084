#include "cases/home_commands.h"

namespace cases {

void ShowBatchRun() {}
void ShowBatchManagement(int) {}

}  // namespace cases
