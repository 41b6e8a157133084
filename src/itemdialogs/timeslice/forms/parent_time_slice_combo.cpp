/*
 * Rebuilds the parent combo box from a prepared list of choices, keeping each entry's name as item
 * data beside its display text, then applies the list's index.
 */
#include "itemdialogs/timeslice/forms/parent_time_slice_combo.h"

#include <QComboBox>
#include <QFontDatabase>

namespace modNewTimeSliceTIMES {

void PopulateParentTimeSliceCombo(QComboBox& combo, const ParentTimeSliceChoices& choices) {
  combo.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  combo.clear();
  for (const ParentTimeSliceEntry& entry : choices.entries)
    combo.addItem(QString::fromStdString(entry.text), QString::fromStdString(entry.name));
  combo.setCurrentIndex(choices.selectIndex);
}

}  // namespace modNewTimeSliceTIMES
