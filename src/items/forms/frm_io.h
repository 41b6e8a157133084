#pragma once
// The commodity pick of the energy system diagram: one entry of the texts handed over, returned
// whole. Empty texts are left out of the list. Centred on the screen.

#include <string>

#include "items/forms/single_choice_picker.h"

class frmIO : public items::SingleChoicePicker {
 public:
  frmIO();

  // The entry picked at the last OK.
  const std::string& SelectedItem() const { return selectedItem_; }
  void SetSelectedItem(const std::string& item) { selectedItem_ = item; }

 private:
  void Accept(int index, const std::string& text) override;

  std::string selectedItem_;
};
