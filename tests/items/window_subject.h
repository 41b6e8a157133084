#pragma once
// What the main window hands the item commands while a test's window has a model open.

#include "core/program_state.h"
#include "database/current_model.h"
#include "items/command_subject.h"
#include "scenarios/selection/current_selection.h"

namespace itemstest {

inline items::CommandSubject WindowSubject() {
  return {database::Model(), scenarios::CurrentSelection(), core::State(), core::State().DataMode};
}

}  // namespace itemstest
