/*
 * Puts two questions in a row, and the answer to the first has no bearing on the result. The
 * counts shown are those the run holds at the call, so every record must have been counted by
 * then.
 */
#include "exchange/refused_records.h"

#include "core/external_viewers.h"
#include "platform/prompt/prompt.h"
#include "services/services.h"

namespace exchange {

bool ProceedDespiteRefusedRecords(const ImportRun& run, const std::string& records, const std::string& import) {
  ui::Prompt& prompt = run.Prompt;
  if (prompt.Say(std::to_string(run.GoodRecordCount) + " " + records + " can be imported, but " +
                     std::to_string(run.BadRecordCount) +
                     " records cannot be imported.\r\nDo you wish to see the error log before deciding whether or "
                     "not to proceed with the import?",
                 ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(prompt, services::Need(run.Launcher, "Launcher"), run.TextEditor,
                                        run.Log.Path());
  // Asked whether or not the log was opened; an answer other than Yes gives false.
  return prompt.Say("Proceed with " + import + "?", ui::Buttons::YesNo, ui::Icon::Question, {}, 2) == ui::Answer::Yes;
}

}  // namespace exchange
