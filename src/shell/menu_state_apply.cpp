/*
 * Carries a computed menu state over to the Qt objects. Each name is tried as an action first and
 * as a widget second, and a name that matches neither is skipped silently.
 */
#include "shell/menu_state_apply.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include "shell/named_controls.h"

namespace shell {

namespace {

// The tests ask whether a property is present, not whether it is true, so a stored false is
// applied and an unset one leaves the action alone.
void Apply(QAction* entry, const EntryState& state) {
  if (state.caption) entry->setText(QString::fromStdString(*state.caption));
  if (state.enabled) entry->setEnabled(*state.enabled);
  if (state.visible) entry->setVisible(*state.visible);
  if (state.checked) entry->setChecked(*state.checked);
}

void Apply(QWidget* control, const EntryState& state) {
  if (state.caption) {
    const QString caption = QString::fromStdString(*state.caption);
    // QWidget has no common caption setter, so the type decides: text for buttons and labels,
    // title for group boxes. Other widgets ignore the caption.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(caption);
    if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(caption);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(caption);
  }
  if (state.enabled) control->setEnabled(*state.enabled);
  if (state.visible) control->setVisible(*state.visible);
  if (state.checked)
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setChecked(*state.checked);
}

}  // namespace

void ApplyMenuState(const NamedControls& named, const MenuState& state) {
  for (const auto& [name, entry] : state) {
    if (QAction* action = named.Entry(name))
      Apply(action, entry);
    else if (QWidget* control = named.Control(name))
      Apply(control, entry);
  }
}

}  // namespace shell
