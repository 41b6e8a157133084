#pragma once
// "Delete Time Periods from Database": the user ticks data periods and results periods of the
// open database; Delete asks twice and drops their year columns, with their values, from every
// table of each kind. The caller shows it modally and, when Cancel is False afterwards, reopens
// the database.

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace Ui {
class frmDeletePeriodsFromDatabase;
}
class PeriodGridWidget;

class frmDeletePeriodsFromDatabase : public QDialog {
  Q_OBJECT

 public:
  // Deletes periods from the model; the grids take the colours of `settings`.
  frmDeletePeriodsFromDatabase(ui::Prompt& prompt, database::OpenModel& model, const core::Settings& settings,
                               QWidget* parent = nullptr);
  ~frmDeletePeriodsFromDatabase() override;

  // True from load until periods were deleted; the close box leaves it True.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // Runs right before the tables change: the caller lets go of what reads them.
  void SetBeforeChange(std::function<void()> beforeChange) { beforeChange_ = std::move(beforeChange); }

  // What loading does: the remembered position and one column of cleared check cells per period of
  // each kind. Showing the dialog does it once.
  void Form_Load();

  Ui::frmDeletePeriodsFromDatabase& Controls() { return *ui_; }
  // Index 0 the data periods, 1 the results periods.
  PeriodGridWidget& Side(int index) { return *sides_.at(static_cast<size_t>(index)); }
  // The year texts whose check cell is set, in column order.
  std::vector<std::string> GetSelectedPeriods(int index) const;

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmDeletePeriodsFromDatabase> ui_;
  std::array<PeriodGridWidget*, 2> sides_{};
  std::function<void()> beforeChange_;
  bool cancel_ = true;
  bool loaded_ = false;
};
