/*
 * Lets the user edit the database's default milestone-year list and stores the result. The stored
 * list is read and handed to the dialog before exec, which returns only once the window has
 * closed; the edited list is then taken from the dialog and saved.
 */
#include "runs/forms/default_milestone_years_command.h"

#include <QApplication>

#include "core/error_text.h"
#include "newdb/forms/frm_specify_milestone_years_b_and_e.h"
#include "newdb/milestone_dialog.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"

namespace runs {

void mnuRunDefaultMilestoneYearsBandE_Click(ui::Prompt& prompt, const database::OpenModel& model,
                                            const core::ProgramOptions& options) {
  if (model.Periods.ResultsPeriodYears.empty()) {
    core::ShowWarning(
        prompt,
        "You cannot specify Default Milestone Years, B and E because this database does not have any Results Time "
        "Periods specified.\nYou should invoke 'File, Add New Time Periods to Database' and add Results Time Periods!",
        "No Results Time Periods");
    return;
  }
  frmSpecifyMilestoneYearsBandE dialog(prompt, model, options, QApplication::activeWindow());
  dialog.SetCallingMode(newdb::kDefaultMilestoneYearsMode);
  dialog.SetCaseName(modRunModelUtils::kDefaultMilestoneCase);
  dialog.SetMilestoneYearsBandE(modRunModelUtils::GetDefaultMilestoneYearsBandE(prompt, model));
  dialog.exec();
  // The dialog's own Cancel flag decides, not exec's return value, which is ignored.
  if (dialog.Cancel()) return;
  // The message appears only when the save reports success; on false the command ends without one.
  if (modRunModelUtils::SaveDefaultMilestoneYearsBandE(prompt, database::DatabaseOf(model),
                                                      dialog.MilestoneYearsBandE()))
    prompt.Say("Default Milestone Years, B and E for this database have been updated.", ui::Buttons::OK,
               ui::Icon::Information);
}

}  // namespace runs
