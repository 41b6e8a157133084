/*
 * Ties a dialog's unit widgets to its ProcessUnits model in both directions. User actions reach
 * the model through signal connections and a LeaveCheck, and the model answers through the Show
 * and Focus methods once SetView has registered this object. The model must outlive the binding,
 * since the destructor still calls it to withdraw the view.
 */
#include "itemdialogs/forms/process_units_binding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "itemdialogs/forms/leave_check.h"

namespace processes {

ProcessUnitsBinding::ProcessUnitsBinding(ProcessUnits& model, dao::Database& db, UnitControls controls)
    : model_(model), db_(db), controls_(controls) {
  connect(controls_.activity, &QComboBox::activated, this, [this](int index) { model_.cboTechActUnits_Click(db_, index); });
  connect(controls_.capacity, &QComboBox::activated, this, [this](int index) { model_.cboTechCapUnits_Click(db_, index); });
  connect(controls_.changeUnits, &QPushButton::clicked, this, [this] { model_.cmdChangeUnits_Click(); });
  // textEdited is not emitted by setText, so a text put in by ShowCapUnitValue does not return to
  // the model as a change.
  connect(controls_.value, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.txtCapUnitValue_Change(text.toStdString()); });
  // No pointer is kept, because the LeaveCheck takes the box as its parent and is deleted with it.
  new LeaveCheck(controls_.value, controls_.cancel,
                 [this](bool focusGoesToCancel) { model_.txtCapUnitValue_LostFocus(focusGoesToCancel); });
  model_.SetView(this);
}

ProcessUnitsBinding::~ProcessUnitsBinding() { model_.SetView(nullptr); }

void ProcessUnitsBinding::ShowUnitCombo(const UnitComboModel& combo) {
  // Any component other than TACT goes to the capacity combo.
  QComboBox* box = combo.UnitComponent() == "TACT" ? controls_.activity : controls_.capacity;
  const QSignalBlocker blocker(box);
  box->clear();
  for (const std::string& entry : combo.Entries()) box->addItem(QString::fromStdString(entry));
  box->setCurrentIndex(combo.Selected());
}

void ProcessUnitsBinding::ShowCapUnitValue(const std::string& text) {
  controls_.value->setText(QString::fromStdString(text));
}

void ProcessUnitsBinding::ShowUnitControlsEnabled(bool activity, bool capacity, bool value) {
  controls_.activityLabel->setEnabled(activity);
  controls_.activity->setEnabled(activity);
  controls_.capacityLabel->setEnabled(capacity);
  controls_.capacity->setEnabled(capacity);
  controls_.valueLabel->setEnabled(value);
  controls_.value->setEnabled(value);
}

void ProcessUnitsBinding::FocusCapUnitValue() { controls_.value->setFocus(); }

}  // namespace processes
