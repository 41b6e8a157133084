#pragma once
// The diagram popup's entry into the derived emissions browse window, for the item of its last
// right click in the diagram's region. The entry is shown only while DerivedEmissionsEnabled.

#include <string>

namespace diagram {

void BrowseDerivedEmissions(const std::string& item, const std::string& component, const std::string& region);

}  // namespace diagram
