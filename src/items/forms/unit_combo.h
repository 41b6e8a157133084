#pragma once
// A units combo of the "Technology Units " dialogs: the group's unit descriptions, one selected.

#include <string>
#include <vector>

class QComboBox;

namespace items {

// Fills the combo with the descriptions and selects entry `selected` (none for -1).
void FillUnitCombo(QComboBox* combo, const std::vector<std::string>& descriptions, int selected);

}  // namespace items
