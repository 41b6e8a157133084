#pragma once
// The time-slice dialog's parent list in its combo box.

#include "timeslices/parent_lookups.h"

class QComboBox;

namespace modNewTimeSliceTIMES {

// Empties the combo and lists the entries in a fixed-pitch font (so that the descriptions line up),
// each entry's time slice as its data; then selects the entry to select, or none.
void PopulateParentTimeSliceCombo(QComboBox& combo, const ParentTimeSliceChoices& choices);

}  // namespace modNewTimeSliceTIMES
