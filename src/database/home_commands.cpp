/*
 * Defines two topology checks with empty bodies, so a call reads no data and leaves deleteThem as
 * passed.
 */
#include "database/home_commands.h"

namespace modDatabase {

void ListOrDeleteParamsNotMatchingProcessTopology(const std::string& scenarios, const std::vector<std::string>& regions, bool& deleteThem) {}
void ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(const std::string& scenarios, const std::vector<std::string>& regions, bool& deleteThem) {}

}  // namespace modDatabase
