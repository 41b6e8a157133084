#pragma once
// The names a region combo box lists.

#include <string>
#include <vector>

namespace dao {
class Database;
}
namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace modMultiRegion {

// With the model's database (`db` null or the model's): the selected regions, or every region, in
// their collection's order, "_GLOBAL" left out when asked. With another database: its regions by
// name but "-", its "_GLOBAL" and "_LIBRARY" included whatever the flag; asking for the selected
// subset of another database is a wrong call, reported before the names are read.
std::vector<std::string> RegionsComboNames(ui::Prompt& prompt, const database::OpenModel& model,
                                           bool selectedRegionsSubsetOnly = false, dao::Database* db = nullptr,
                                           bool excludeGlobal = false);

}  // namespace modMultiRegion
