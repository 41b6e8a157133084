#include "formview/form_session.h"

#include "core/settings.h"
#include "dbinfo/tool_database.h"
#include "formview/case_dialog_windows.h"
#include "formview/filter_dialog_windows.h"
#include "formview/tool_run_watcher.h"
#include "platform/qtprompt/qt_prompt.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace formview {

bool ShowForm(const FormEntry& form, const std::string& database, const std::string& argument) {
  // The tool's settings and selection, kept for its run.
  core::Settings settings;
  scenarios::Selection selection;
  dbinfo::ToolDatabase opened("formview", database, false, "", settings);
  if (!opened.Opened()) return false;
  // The opening's messages went to the console; the dialog's own show as the program shows them.
  ui::QtPrompt prompt;
  const services::ScopedMember shown(opened.Services().prompt, prompt);
  FormContext context{opened.Model(), settings, selection, opened.Services()};
  ToolRunWatcher runWatcher(context);
  const services::ScopedMember watching(context.services.runWatcher, runWatcher.Watcher());
  CaseDialogWindows caseDialogs(context);
  const services::ScopedMember providedCases(context.services.caseDialogs, caseDialogs);
  FilterDialogWindows filterDialogs(context);
  const services::ScopedMember providedFilters(context.services.filterDialogs, filterDialogs);
  form.show(context, argument);
  return true;
}

}  // namespace formview
