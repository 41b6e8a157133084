/*
 * Passes the user's unit picks and typed capacity values to the ItemUnits model and paints that
 * model's state into the Qt controls. A pick or an edit goes to the model first and then to
 * changed_, so the callback finds the model already up to date. The Show methods are the way back,
 * and their fills of the combos and the value box are signal-blocked so that they do not return as
 * input.
 */
#include "itemdialogs/general/forms/item_units_binding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "itemdialogs/forms/leave_check.h"

namespace itemdialog {

ItemUnitsBinding::ItemUnitsBinding(ItemUnits& model, const database::OpenModel& opened, UnitRowControls controls,
                                   std::function<void()> changed)
    : model_(model), opened_(opened), controls_(controls), changed_(std::move(changed)) {
  for (UnitRow row : {kCommodityRow, kActivityRow, kCapacityRow})
    connect(controls_.combos[row], &QComboBox::activated, this, [this, row](int index) { Picked(row, index); });
  connect(controls_.changeUnits, &QPushButton::clicked, this, [this] { model_.cmdChangeUnits_Click(); });
  connect(controls_.value, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.txtCapUnitValue_Change(text.toStdString());
    changed_();
  });
  new processes::LeaveCheck(controls_.value, controls_.cancel, [this](bool focusGoesToCancel) {
    model_.txtCapUnitValue_LostFocus(focusGoesToCancel);
  });
  // The model keeps a pointer to this binding from here until the destructor clears it, so the
  // model has to outlive the binding.
  model_.SetView(this);
}

ItemUnitsBinding::~ItemUnitsBinding() { model_.SetView(nullptr); }

void ItemUnitsBinding::Picked(UnitRow row, int index) {
  switch (row) {
    case kCommodityRow: model_.cboCommUnits_Click(opened_, index); break;
    case kActivityRow: model_.cboTechActUnits_Click(database::DatabaseOf(opened_), index); break;
    default: model_.cboTechCapUnits_Click(database::DatabaseOf(opened_), index);
  }
  changed_();
}

void ItemUnitsBinding::ShowUnitCombo(UnitRow row, const processes::UnitComboModel& combo) {
  QComboBox* box = controls_.combos[row];
  const QSignalBlocker blocker(box);
  box->clear();
  for (const std::string& entry : combo.Entries()) box->addItem(QString::fromStdString(entry));
  box->setCurrentIndex(combo.Selected());
}

void ItemUnitsBinding::ShowCapUnitValue(const std::string& text) {
  // setText emits textChanged too; unblocked, a fill would come back through
  // txtCapUnitValue_Change and run changed_.
  const QSignalBlocker blocker(controls_.value);
  controls_.value->setText(QString::fromStdString(text));
}

void ItemUnitsBinding::ShowUnitRowsEnabled(const std::array<bool, 4>& enabled) {
  // Rows 0 to 2 own a combo; row 3 fails the size test against three combos and reaches the value
  // box.
  for (size_t row = 0; row < enabled.size(); ++row) {
    controls_.labels[row]->setEnabled(enabled[row]);
    if (row < controls_.combos.size())
      controls_.combos[row]->setEnabled(enabled[row]);
    else
      controls_.value->setEnabled(enabled[row]);
  }
}

void ItemUnitsBinding::FocusCapUnitValue() { controls_.value->setFocus(); }

}  // namespace itemdialog
