#pragma once
// "Increase Scenario and Case Name Maximum Length": widens the open database's scenario and case
// names to 12 or 16 characters (newdb::NameLengthChoicesFor tells what is offered). OK asks for
// confirmation and widens through modDatabase::IncreaseScenarioAndCaseNameLength, its progress in
// lblProgress; Cancel is False only after a completed OK, when the caller reopens the database.

#include <QDialog>

#include <functional>
#include <memory>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmIncreaseScenarioAndCaseNameLength;
}

class frmIncreaseScenarioAndCaseNameLength : public QDialog {
  Q_OBJECT

 public:
  // `beforeWidening` runs just before the columns are widened (the main window closes the record
  // sources of its grids there); it may be empty.
  // Widens the names of the model's database; the dialog speaks through `prompt`.
  frmIncreaseScenarioAndCaseNameLength(ui::Prompt& prompt, database::OpenModel& model, QWidget* parent = nullptr,
                                       std::function<void()> beforeWidening = {});
  ~frmIncreaseScenarioAndCaseNameLength() override;

  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  int CurrentLength() const { return length_; }

  // Cancel True, the current length read and shown, the options offered for it.
  void Form_Load();
  void cmdOK_Click();
  void cmdCancel_Click();

  Ui::frmIncreaseScenarioAndCaseNameLength& Controls() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  ui::Prompt& prompt_;
  database::OpenModel& model_;
  std::unique_ptr<Ui::frmIncreaseScenarioAndCaseNameLength> ui_;
  std::function<void()> beforeWidening_;
  int length_ = 0;
  bool cancel_ = true;
  bool placed_ = false;
};
