/*
 * Opens a new details dialog for one case over the active window and blocks until it is closed.
 */
#include "scenarios/forms/scenario_details.h"

#include <QApplication>

#include "scenarios/forms/frm_scenario_details.h"

namespace scenarios {

void ShowScenarioDetails(dao::Database& db, const std::string& caseName) {
  frmScenarioDetails dialog(db, caseName, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace scenarios
