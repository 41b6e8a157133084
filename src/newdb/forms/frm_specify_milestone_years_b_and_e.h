#pragma once
// "Milestone Years, Beginning Years, Ending Years": the user ticks the milestone years among the
// database's results years, types the first B, the last E or every E, and lets the chosen rule
// fill in the rest. The caller sets CallingMode, CaseName and MilestoneYearsBandE, shows the
// dialog modally and, when Cancel is False afterwards, reads the edited MilestoneYearsBandE.
// The logic is newdb::MilestoneYearsDialog; the window shows its year grid in vaMilestoneYears.

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "grid/sheet_grid_listener.h"
#include "newdb/milestone_dialog.h"

namespace Ui {
class frmSpecifyMilestoneYearsBandE;
}
namespace grid {
class SheetGrid;
}
class QRadioButton;

class frmSpecifyMilestoneYearsBandE : public QDialog, private grid::SheetGridListener {
  Q_OBJECT

 public:
  // The years of the model; its default list is what the two default buttons load and store.
  // The grid takes its colours from the options; the commands speak through `prompt`.
  frmSpecifyMilestoneYearsBandE(ui::Prompt& prompt, const database::OpenModel& model,
                                const core::ProgramOptions& options, QWidget* parent = nullptr);
  ~frmSpecifyMilestoneYearsBandE() override;

  void SetCaseName(std::string caseName) { dialog_.CaseName = std::move(caseName); }
  int CallingMode() const { return dialog_.CallingMode; }
  void SetCallingMode(int mode) { dialog_.CallingMode = mode; }
  const std::vector<std::string>& MilestoneYearsBandE() const { return dialog_.MilestoneYearsBandE; }
  void SetMilestoneYearsBandE(std::vector<std::string> list) { dialog_.MilestoneYearsBandE = std::move(list); }
  // True until a successful OK; the close box leaves it True.
  bool Cancel() const { return dialog_.Cancel; }
  void SetCancel(bool cancel) { dialog_.Cancel = cancel; }

  // What loading does: the remembered position, the mode's caption and buttons, one grid column
  // per results year and the list in it. Showing the dialog does it once.
  void Form_Load();

  Ui::frmSpecifyMilestoneYearsBandE& Controls() { return *ui_; }
  grid::SheetGrid& YearGrid();

  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdAutoGenerateBandE_Click();
  void cmdClearBandE_Click();
  void cmdLoadDefaultMYears_Click();
  void cmdSaveAsDefaultMYears_Click();
  void RuleClicked(newdb::BandERule rule);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  // A tick in row 1 keeps the tick invariant; typed B and E are read when a command starts.
  void Change(int col, int row) override;
  void SetupYearGrid();
  void ReadGrid();
  void ShowGrid();
  // The tick, the B and E texts of one year, and its B and E cells editable in the edit colour
  // when ticked, else locked in the browse colour.
  void ShowYear(size_t column);
  void ShowRule();
  std::array<std::pair<QRadioButton*, newdb::BandERule>, 3> RuleOptions() const;
  void ApplyFocus();
  template <class Command>
  void Run(Command command);

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const core::ProgramOptions& options_;
  std::unique_ptr<Ui::frmSpecifyMilestoneYearsBandE> ui_;
  newdb::MilestoneYearsDialog dialog_;
  bool loaded_ = false;
};
