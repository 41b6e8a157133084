/*
 * Refills a combo with its signals blocked, so that clearing, filling and selecting do not set off
 * the dialog's handlers.
 */
#include "items/forms/unit_combo.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace items {

void FillUnitCombo(QComboBox* combo, const std::vector<std::string>& descriptions, int selected) {
  const QSignalBlocker quiet(combo);
  combo->clear();
  for (const std::string& description : descriptions) combo->addItem(QString::fromStdString(description));
  combo->setCurrentIndex(selected);
}

}  // namespace items
