#pragma once
// What the main window hands the item commands while a test's window has a model open.

#include <QApplication>

#include <stdexcept>

#include "core/settings.h"
#include "database/open_model.h"
#include "items/command_subject.h"
#include "services/services.h"
#include "shell/frm_home.h"

namespace itemstest {

// The test's main window: its one top-level frmHome.
inline frmHome& Window() {
  frmHome* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* home = dynamic_cast<frmHome*>(widget)) {
      if (found) throw std::logic_error("the test has more than one main window");
      found = home;
    }
  if (!found) throw std::logic_error("the test has no main window");
  return *found;
}

// The selection of the test's main window.
inline scenarios::Selection& WindowSelection() { return Window().Selection(); }

// In the data mode given; a test without a window gives its model, its selection, its settings, its
// services and the mode it works in.
inline items::CommandSubject WindowSubject(database::OpenModel& model, scenarios::Selection& selection,
                                           const core::Settings& settings, const services::Services& services,
                                           int dataMode) {
  return {model, selection, settings, services, dataMode};
}

// The window's model, selection, settings and services in the data mode of the window's data page.
inline items::CommandSubject WindowSubject() {
  return WindowSubject(Window().Model(), WindowSelection(), Window().ProgramSettings(), Window().Services(),
                       Window().DataMode());
}

}  // namespace itemstest
