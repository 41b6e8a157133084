/*
 * Wraps a period change in a progress window: the caller's hook runs first, then the window opens,
 * and the work runs inside RunPeriodChange with that window as its progress.
 */
#include "newdb/forms/period_change_progress.h"

#include "widgets/frm_show_progress.h"

namespace newdb {

bool RunPeriodChangeWithProgress(ui::Prompt& prompt, QWidget* owner, const PeriodChangeTexts& texts,
                                 const std::string& heading,
                                 const std::function<void()>& beforeChange,
                                 const std::function<bool(core::Progress&)>& work) {
  // Calling an empty std::function would throw, hence the test.
  if (beforeChange) beforeChange();
  frmShowProgress progress(owner);
  progress.ShowWindowModal(heading + "\nPlease wait ...", true);
  const bool done = RunPeriodChange(prompt, texts, [&] { return work(progress); });
  progress.close();
  return done;
}

}  // namespace newdb
