#pragma once
// The other family's model variant name from the description of the variant.

#include <string>
#include <string_view>

namespace modRunModelUtils {

// Removes every "Standard ", turns "MARKAL " into "MARKAL-LC " (a bare "MARKAL" too, without the
// trailing blank in the end) and "Elastic Demand" into "MARKAL-PE": "Standard MARKAL" gives
// "MARKAL-LC". Letter case counts.
std::string GetMarkalModelNameFromDesc(std::string_view description);

}  // namespace modRunModelUtils
