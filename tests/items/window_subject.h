#pragma once
// What the main window hands the item commands while a test's window has a model open.

#include "core/program_state.h"
#include "database/current_model.h"
#include "items/command_subject.h"
#include "scenarios/selection/current_selection.h"
#include "selector/grid_page.h"

namespace itemstest {

// In the data mode given; a test without a window gives the mode it works in.
inline items::CommandSubject WindowSubject(int dataMode) {
  return {database::Model(), scenarios::CurrentSelection(), core::State(), dataMode};
}

// In the data mode of the window's data page.
inline items::CommandSubject WindowSubject() {
  const selector::GridPage* page = selector::CurrentGridPage();
  return WindowSubject(page ? page->DataMode() : 0);
}

}  // namespace itemstest
