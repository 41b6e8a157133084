#pragma once
// "Add Time Periods to Database": the user picks years for the data periods and for the results
// periods of the open database; OK asks twice, adds the year columns in year order to every table
// of each kind and remembers the years. The caller shows it modally and, when Cancel is False
// afterwards, reopens the database so that every list reads the new periods.

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "database/period_columns.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmAddPeriodsToDatabase;
}
class AddPeriodsSideWidget;

class frmAddPeriodsToDatabase : public QDialog {
  Q_OBJECT

 public:
  // Adds periods to the model, its tables rebuilt with `rebuild`; the grids take the colours of `settings`.
  // The dialog speaks through `prompt`.
  frmAddPeriodsToDatabase(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                          QWidget* parent = nullptr, database::PeriodRebuildOptions rebuild = {});
  ~frmAddPeriodsToDatabase() override;

  // True from load until periods were added; the close box leaves it True.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // Runs right before the tables change: the caller lets go of what reads them.
  void SetBeforeChange(std::function<void()> beforeChange) { beforeChange_ = std::move(beforeChange); }

  // What loading does: the remembered position, for each kind its candidates, the remembered
  // years it lacks and its current periods. Showing the dialog does it once.
  void Form_Load();

  Ui::frmAddPeriodsToDatabase& Controls() { return *ui_; }
  AddPeriodsSideWidget& Side(int kind) { return *sides_.at(static_cast<size_t>(kind)); }

  void cmdAdd_Click(int kind);
  void cmdRemove_Click(int kind);
  void cmdAddSelectedToOther_Click(int kind);
  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  const std::vector<int>& Current(int kind) const { return current_.at(static_cast<size_t>(kind)); }

  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  const database::PeriodRebuildOptions rebuild_;
  std::unique_ptr<Ui::frmAddPeriodsToDatabase> ui_;
  std::array<AddPeriodsSideWidget*, 2> sides_{};
  std::array<std::vector<int>, 2> current_;
  std::function<void()> beforeChange_;
  bool cancel_ = true;
  bool loaded_ = false;
};
