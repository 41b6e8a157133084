#include "diagram/forms/derived_emissions_browse.h"

namespace diagram {

// The browse window comes with the derived emissions; until then the entry opens nothing.
void BrowseDerivedEmissions(const std::string&, const std::string&, const std::string&) {}

}  // namespace diagram
