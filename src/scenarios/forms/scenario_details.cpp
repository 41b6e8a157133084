#include "scenarios/forms/scenario_details.h"

#include <QApplication>

#include "scenarios/forms/frm_scenario_details.h"

namespace scenarios {

void ShowScenarioDetails(const std::string& caseName) {
  frmScenarioDetails dialog(caseName, QApplication::activeWindow());
  dialog.exec();
}

}  // namespace scenarios
