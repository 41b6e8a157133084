#pragma once
// What the main window hands the item commands while a test's window has a model open.

#include "core/program_state.h"
#include "database/current_model.h"
#include "items/command_subject.h"
#include "scenarios/home_page.h"
#include "selector/grid_page.h"
#include "shell/frm_home.h"

namespace itemstest {

// The selection of the test's main window, the installed home page.
inline scenarios::Selection& WindowSelection() {
  return dynamic_cast<frmHome&>(scenarios::CurrentHomePage()).Selection();
}

// In the data mode given; a test without a window gives its selection and the mode it works in.
inline items::CommandSubject WindowSubject(scenarios::Selection& selection, int dataMode) {
  return {database::Model(), selection, core::State(), dataMode};
}

// The window's selection in the data mode of the window's data page.
inline items::CommandSubject WindowSubject() {
  const selector::GridPage* page = selector::CurrentGridPage();
  return WindowSubject(WindowSelection(), page ? page->DataMode() : 0);
}

}  // namespace itemstest
