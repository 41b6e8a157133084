/*
 * Runs the name-length dialog modally and turns its Cancel flag into the answer, read after exec()
 * while the dialog still exists.
 */
#include "newdb/forms/increase_name_length_command.h"

#include <QApplication>

#include "newdb/forms/frm_increase_scenario_and_case_name_length.h"

namespace newdb {

bool ShowIncreaseNameLength(ui::Prompt& prompt, database::OpenModel& model, std::function<void()> beforeWidening) {
  frmIncreaseScenarioAndCaseNameLength dialog(prompt, model, QApplication::activeWindow(), std::move(beforeWidening));
  dialog.Form_Load();
  dialog.exec();
  return !dialog.Cancel();
}

}  // namespace newdb
