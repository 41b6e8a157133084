#pragma once
// The case dialog as the case commands use it: prepared with a mode and a case, shown modally,
// then read. The commands take it from the program's ScenarioDialogs (scenario_dialogs.h).

#include <string>

namespace scenarios {

enum class CaseDialogMode { New = 1, Edit = 4, Copy = 5 };

class CaseDialog {
 public:
  virtual ~CaseDialog() = default;

  // Prepares the dialog (an empty name for New; the case to edit or to copy) and clears the
  // cancelled flag; a case that cannot be edited is refused here with the dialog's own message,
  // leaving it cancelled.
  virtual void BeforeShow(CaseDialogMode nMode, const std::string& sCaseName) = 0;
  virtual void Show() = 0;
  // True after Cancel, the close box or a refusal; false once OK has stored the case.
  virtual bool mbCancelled() const = 0;
  // The name under which OK stored the case.
  virtual std::string SelectedCase() const = 0;
};

}  // namespace scenarios
