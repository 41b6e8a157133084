#pragma once
// What the milestone-year dialog does, without its window: the mode caption and buttons, loading
// a list into the year grid, auto-generation by the chosen rule with its messages and question,
// and the commands OK, Save As Default, Load Default, Clear B and E, the rule click and Cancel.
// The window (forms/frm_specify_milestone_years_b_and_e.h) shows Grid() and, after each command,
// gives the grid the focus that TakeFocus() hands it.
//
// Calling modes: 0 the run dialog's case, 1 a new case, 2 the copy of a case, 3 an edited case,
// 5 the database's default (its two default buttons hidden).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/open_model.h"
#include "newdb/milestone_grid.h"
#include "platform/prompt/prompt.h"

namespace newdb {

inline constexpr int kDefaultMilestoneYearsMode = 5;

// Where a command sends the grid's focus: the grid, and the cell it makes active (none: the
// active cell stays).
struct MilestoneFocus {
  std::optional<MilestoneCell> activeCell;
};

class MilestoneYearsDialog {
 public:
  // The commands speak through `prompt`.
  explicit MilestoneYearsDialog(ui::Prompt& prompt) : prompt_(prompt) {}

  // --- Set by the caller before Load ---
  std::string CaseName;
  int CallingMode = 0;
  // The list handed in; replaced by a new list at OK and at Save As Default, and by the stored
  // default at Load Default.
  std::vector<std::string> MilestoneYearsBandE;
  // True until a successful OK.
  bool Cancel = true;

  // The caption of lblCalledFromGamsOrCase and whether the two default buttons are shown.
  std::string ModeCaption() const;
  bool DefaultButtonsShown() const { return CallingMode != kDefaultMilestoneYearsMode; }

  // One column per model year, the list loaded into it; Cancel True.
  void Load(const std::vector<int>& modelYears);

  MilestoneGrid& Grid() { return grid_; }
  const MilestoneGrid& Grid() const { return grid_; }
  bool GenerationFailed() const { return generationFailed_; }
  // Where the commands since the last call sent the focus; nothing when they left it alone.
  std::optional<MilestoneFocus> TakeFocus() { return std::exchange(focus_, std::nullopt); }

  // Runs the selected rule: a failure is told and sets the generation-failed flag, a success
  // clears it (rule 9903 asks first when its B and E break the ETSAP condition). Without a rule
  // nothing happens.
  void cmdAutoGenerateBandE_Click();
  bool AutoGenerateSucceeded();
  // True when the dialog closes: a rule is selected and its generation succeeded.
  bool cmdOK_Click();
  // The model's default list: stored, and loaded into the grid.
  void cmdSaveAsDefaultMYears_Click(const database::OpenModel& model);
  void cmdLoadDefaultMYears_Click(const database::OpenModel& model);
  void cmdClearBandE_Click() { ClearBandE(grid_); }
  // A click on a rule option: the rule is chosen and B of the first ticked year made active.
  void RuleClicked(BandERule rule);
  void GoToFirstB();
  void cmdCancel_Click() { Cancel = true; }

 private:
  bool RuleSelected();
  void FocusOn(std::optional<MilestoneCell> cell) { focus_ = MilestoneFocus{cell}; }
  std::optional<MilestoneCell> FirstB() const;

  ui::Prompt& prompt_;
  MilestoneGrid grid_;
  bool generationFailed_ = false;
  std::optional<MilestoneFocus> focus_;
};

}  // namespace newdb
