#pragma once
// Shows an item's units (itemdialog::ItemUnits) in the general item dialog's unit rows and hands
// the user's picks, typing and "Change Units" to the model: the commodity, activity and capacity
// combos with their labels, the capacity-value box with its label, and the button. The dialog's
// own fills raise no handler; a user's pick (Qt's activated) always does. Leaving the value box
// with a text that is no number is refused unless the focus goes to the dialog's Cancel.

#include <QObject>

#include <array>
#include <functional>

#include "itemdialogs/general/item_units.h"
#include "platform/dao/database.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace itemdialog {

struct UnitRowControls {
  std::array<QLabel*, 4> labels;       // commodity, activity, capacity, value
  std::array<QComboBox*, 3> combos;    // commodity, activity, capacity
  QLineEdit* value;
  QPushButton* changeUnits;
  QPushButton* cancel;
};

class ItemUnitsBinding : public QObject, public ItemUnitsView {
 public:
  // The model shows itself in the controls from now on; declare the binding after the model.
  // `changed` runs after every change the user makes.
  ItemUnitsBinding(ItemUnits& model, const database::OpenModel& opened, UnitRowControls controls,
                   std::function<void()> changed);
  ~ItemUnitsBinding() override;

  void ShowUnitCombo(UnitRow row, const processes::UnitComboModel& combo) override;
  void ShowCapUnitValue(const std::string& text) override;
  void ShowUnitRowsEnabled(const std::array<bool, 4>& enabled) override;
  void FocusCapUnitValue() override;

 private:
  void Picked(UnitRow row, int index);

  ItemUnits& model_;
  const database::OpenModel& opened_;
  UnitRowControls controls_;
  std::function<void()> changed_;
};

}  // namespace itemdialog
