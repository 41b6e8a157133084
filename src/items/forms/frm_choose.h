#pragma once
// The pick of one entry of a list of names with their descriptions: the grid's key cells and its
// View Descriptions, and the trade-process dialog. Every text handed over is an entry, empty ones
// too; the caller reads the index of the picked entry and the name in front of its first blank.
// The window takes its remembered place, section "frmChoose".

#include <cstdint>
#include <string>

#include "items/forms/single_choice_picker.h"

class frmChoose : public items::SingleChoicePicker {
 public:
  frmChoose();

  // The index of the current entry (-1 for none), kept as entries become current and at OK.
  std::int16_t SelectedItem() const { return selectedItem_; }
  void SetSelectedItem(std::int16_t index) { selectedItem_ = index; }
  // The picked entry's name: its text in front of the first blank, or the whole text.
  const std::string& ItemName() const { return itemName_; }

 private:
  void EntryMadeCurrent(int index) override;
  void ItemsAdded(int currentIndex) override { EntryMadeCurrent(currentIndex); }
  void Accept(int index, const std::string& text) override;
  void BeforeShowing(QDialog& window) override;
  void AfterClosing(QDialog& window) override;

  std::int16_t selectedItem_ = -1;
  std::string itemName_;
};
