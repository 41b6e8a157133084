#pragma once
// Filling a region combo box.

class QComboBox;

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

// Clears the combo and lists the regions that RegionsComboNames gives for the same arguments.
void PopulateRegionsCombo(ui::Prompt& prompt, QComboBox* combo, const database::OpenModel& model,
                          bool selectedRegionsSubsetOnly = false, dao::Database* db = nullptr, bool excludeGlobal = false);

}  // namespace modMultiRegion
