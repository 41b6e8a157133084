/*
 * Refills a combo box with the names from RegionsComboNames, in their order.
 */
#include "regions/forms/regions_combo_box.h"

#include <QComboBox>

#include "regions/regions_combo.h"

namespace modMultiRegion {

void PopulateRegionsCombo(ui::Prompt& prompt, QComboBox* combo, const database::OpenModel& model,
                          bool selectedRegionsSubsetOnly, dao::Database* db, bool excludeGlobal) {
  // Read before the clear, so an exception here leaves the old entries in place.
  const std::vector<std::string> names = RegionsComboNames(prompt, model, selectedRegionsSubsetOnly, db, excludeGlobal);
  combo->clear();
  for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
}

}  // namespace modMultiRegion
