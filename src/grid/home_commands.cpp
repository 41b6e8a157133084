#include "grid/home_commands.h"

namespace grid {

std::optional<std::string> ShowFilterFormForSelectAll() { return std::nullopt; }
void CloseDataControls() {}

}  // namespace grid
