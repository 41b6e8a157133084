/*
 * Derives a name by text replacements whose order matters.
 */
#include "runs/model_variant_name.h"

#include "core/text_helpers.h"

namespace modRunModelUtils {

std::string GetMarkalModelNameFromDesc(std::string_view description) {
  std::string name = modUtilities::ReplaceAll(description, "Standard ", "");
  // The added blank lets the next replacement match; the test after it removes the blank again.
  if (name == "MARKAL") name = "MARKAL ";
  name = modUtilities::ReplaceAll(name, "MARKAL ", "MARKAL-LC ");
  if (name == "MARKAL-LC ") name = "MARKAL-LC";
  return modUtilities::ReplaceAll(name, "Elastic Demand", "MARKAL-PE");
}

}  // namespace modRunModelUtils
