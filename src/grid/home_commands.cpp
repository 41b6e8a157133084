/*
 * Answers each request immediately with an empty optional and opens nothing.
 */
#include "grid/home_commands.h"

namespace grid {

std::optional<std::string> ShowFilterFormForSelectAll() { return std::nullopt; }

}  // namespace grid
