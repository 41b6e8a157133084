#pragma once
// The scenario and case picker: the caller sets CalledForCase, MultiSelect and the caption, fills
// the list from its recordset with AddItems, shows the picker and reads Cancel and, after OK,
// SelectedCases.
//
// A picker remembers its sort as long as its caller keeps it; Pick makes a fresh one for each pick.
// The window is made when a member first needs it (the picker's load: Cancel becomes True) and
// destroyed when it closes; the results and the sort memory outlive it.

#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "cases/case_scen_picker.h"
#include "database/open_model.h"
#include "items/case_scen_entries.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"

class QDialog;

class frmCaseScen {
 public:
  // The scenario details and the regions with data are read from `model`; its messages go through
  // `prompt`.
  frmCaseScen(ui::Prompt& prompt, database::OpenModel& model);
  ~frmCaseScen();
  frmCaseScen(const frmCaseScen&) = delete;
  frmCaseScen& operator=(const frmCaseScen&) = delete;

  // The whole use on a fresh picker, as the case procedures ask for it (installed by the main window).
  static std::optional<std::vector<std::string>> Pick(ui::Prompt& prompt, database::OpenModel& model,
                                                      const cases::CaseScenPickerRequest& request);

  bool CalledForCase() const { return calledForCase_; }
  void SetCalledForCase(bool forCase) { calledForCase_ = forCase; }
  // Before AddItems.
  void SetMultiSelect(bool multiSelect);
  void SetCaption(const std::string& caption);

  // Fills the list from the recordset's current row to its end and makes the entry named
  // `nameToSelect`, or the first, current.
  void AddItems(dao::Recordset& records, const std::string& nameField, const std::string& dateField,
                const std::string& dateCaption, const std::string& nameToSelect = "");
  void OkEnable(bool enabled);

  bool Cancel() const { return cancel_; }
  // The names highlighted at OK, in list order, each keyed by itself.
  const dao::KeyedCollection<std::string>& SelectedCases() const { return selectedCases_; }

  // Shows the window modally at its remembered place; returns when it has closed.
  void Show();
  // The window while one exists, else null.
  QDialog* Window() const;

 private:
  class View;
  View& EnsureWindow();
  void ShowEntries(const std::vector<items::CaseScenEntry>& entries, const std::string& dateCaption,
                   const std::string& nameToSelect);

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  bool calledForCase_ = false;
  bool multiSelect_ = false;
  bool cancel_ = true;
  dao::KeyedCollection<std::string> selectedCases_;
  int sortColumn_ = 0;  // 0 Name, 1 Description, 2 the date
  int sortOrder_ = 0;   // 0 ascending, 1 descending
  QPointer<View> window_;
};
