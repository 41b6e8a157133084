#include "regions/forms/regions_combo_box.h"

#include <QComboBox>

#include "regions/regions_combo.h"

namespace modMultiRegion {

void PopulateRegionsCombo(QComboBox* combo, const database::OpenModel& model, bool selectedRegionsSubsetOnly,
                          dao::Database* db, bool excludeGlobal) {
  const std::vector<std::string> names = RegionsComboNames(model, selectedRegionsSubsetOnly, db, excludeGlobal);
  combo->clear();
  for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
}

}  // namespace modMultiRegion
