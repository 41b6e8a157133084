/*
 * Joins the unit controls of a window to a ProcessUnits model in both directions. The user's
 * choices and typing go to the model's handlers, and the model calls back through the Show and
 * Focus methods, because the constructor registers this object as its view. The model must outlive
 * the binding, whose destructor still calls it.
 */
#include "processes/forms/process_units_binding.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace processes {

ProcessUnitsBinding::ProcessUnitsBinding(ProcessUnits& model, dao::Database& db, UnitControls controls)
    : model_(model), db_(db), controls_(controls) {
  // QComboBox::activated comes from the user's choice and not from setCurrentIndex, so what
  // ShowUnitCombo selects does not return to the model as a click.
  connect(controls_.activity, &QComboBox::activated, this, [this](int index) { model_.cboTechActUnits_Click(db_, index); });
  connect(controls_.capacity, &QComboBox::activated, this, [this](int index) { model_.cboTechCapUnits_Click(db_, index); });
  connect(controls_.changeUnits, &QPushButton::clicked, this, [this] { model_.cmdChangeUnits_Click(); });
  // textEdited is not sent for setText, so a value written by ShowCapUnitValue does not come back
  // as typing.
  connect(controls_.value, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.txtCapUnitValue_Change(text.toStdString()); });
  controls_.value->installEventFilter(this);
  model_.SetView(this);
}

ProcessUnitsBinding::~ProcessUnitsBinding() { model_.SetView(nullptr); }

void ProcessUnitsBinding::ShowUnitCombo(const UnitComboModel& combo) {
  QComboBox* box = combo.UnitComponent() == "TACT" ? controls_.activity : controls_.capacity;
  const QSignalBlocker blocker(box);
  box->clear();
  for (const std::string& entry : combo.Entries()) box->addItem(QString::fromStdString(entry));
  // Adding to an emptied box can make its first entry current, so the model's selection is applied
  // last; -1 leaves nothing selected.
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

// The leave check runs once the focus has moved, so that its message does not interrupt the move;
// a focus lost to another window or a popup is no leaving.
bool ProcessUnitsBinding::eventFilter(QObject* watched, QEvent* event) {
  if (watched == controls_.value && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      // Qt has already recorded the new focus widget when FocusOut arrives. It is read now,
      // because the focus may have moved on by the time the queued call runs.
      const bool toCancel = QApplication::focusWidget() == controls_.cancel;
      QMetaObject::invokeMethod(this, [this, toCancel] { model_.txtCapUnitValue_LostFocus(toCancel); },
                                Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace processes
