#include "items/item_handler_services.h"

namespace items {

void ChangeLibraryTechnologyToLocal(const std::string&, const std::string&) {}
void ChangeIOCommoditiesForLibraryTechnology(const std::string&, const std::string&,
                                             const std::string&, const std::string&,
                                             const std::string&) {}
bool CreateTSDataForLibraryTechnology(const std::string&, const std::string&,
                                      const std::string&, const std::string&,
                                      const std::string&, bool) { return true; }
bool CreateTIDDataForLibraryTechnology(const std::string&, const std::string&,
                                       const std::string&, const std::string&,
                                       const std::string&, bool) { return true; }
}  // namespace items
