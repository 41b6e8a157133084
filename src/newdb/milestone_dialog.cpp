/*
 * Keeps the milestone years, B and E in a grid and turns them into entries once a rule has
 * generated them successfully. Load fills the grid from the model years and the current entries; a
 * rule is then chosen, and both OK and saving as default generate again before they build entries
 * from the grid. The outcome of generation passes between the handlers through generationFailed_,
 * and Cancel tells the caller whether OK succeeded.
 */
#include "newdb/milestone_dialog.h"

#include "newdb/milestone_rules.h"
#include "platform/prompt/prompt.h"
#include "runs/milestone_years.h"

namespace newdb {

namespace {

// The summary line of each rule's failure.
std::string FailureSummary(BandERule rule) {
  switch (rule) {
    case BandERule::Halfway: return "Unable to calculate B and E from First B and Last E for selected Milestone Years.";
    case BandERule::ETSAP: return "Unable to calculate B and E from First B for selected Milestone Years.";
    case BandERule::Alternative: return "Unable to calculate B from First B and Every E for selected Milestone Years.";
    case BandERule::None: break;
  }
  return {};
}

// An empty result means success, and rule None gives it too without computing anything, so callers
// must rule out None themselves.
CheckResult Generate(ui::Prompt& prompt, MilestoneGrid& grid) {
  switch (grid.rule) {
    case BandERule::Halfway: return GenerateHalfwayBandE(grid);
    case BandERule::ETSAP: {
      ui::BusyCursor busy(prompt);  // the search may take a while
      return GenerateETSAPBandE(grid);
    }
    case BandERule::Alternative: return GenerateAlternativeBandE(grid);
    case BandERule::None: break;
  }
  return std::nullopt;
}

}  // namespace

std::string MilestoneYearsDialog::ModeCaption() const {
  switch (CallingMode) {
    case 0:
    case 3: return "Milestone Years, B and E for Case '" + CaseName + "' are displayed in Edit mode.";
    case 1: return "Milestone Years, B and E for the New Case are displayed in Edit mode.";
    case 2: return "Milestone Years, B and E for the Copy of Case '" + CaseName + "' are displayed in Edit mode.";
    case kDefaultMilestoneYearsMode: return "Default Milestone Years, B and E stored in Database are displayed in Edit mode.";
    default: return {};
  }
}

void MilestoneYearsDialog::Load(const std::vector<int>& modelYears) {
  grid_ = SetupYearGrid(modelYears);
  LoadGridFromEntries(grid_, MilestoneYearsBandE);
  generationFailed_ = false;
  // Set from the start, so closing the dialog in any way other than a successful OK counts as
  // cancelled.
  Cancel = true;
}

// The B cell of the first ticked column, or nothing when no year is ticked.
std::optional<MilestoneCell> MilestoneYearsDialog::FirstB() const {
  const std::vector<size_t> ticked = TickedColumns(grid_);
  if (ticked.empty()) return std::nullopt;
  return MilestoneCell{ticked.front(), MilestoneRow::B};
}

void MilestoneYearsDialog::cmdAutoGenerateBandE_Click() {
  const BandERule rule = grid_.rule;
  if (rule == BandERule::None) return;
  if (CheckResult failure = Generate(prompt_, grid_)) {
    ui::Inform(prompt_, FailureSummary(rule) + "\n\n" + failure->message);
    // Only the Alternative rule uses the cell named by its failure; for the others the focus goes
    // back to the First B they start from.
    FocusOn(rule == BandERule::Alternative ? failure->cell : FirstB());
    generationFailed_ = true;
    return;
  }
  generationFailed_ = false;
  // Only the Alternative rule is checked against the condition afterwards, and breaking it is a
  // question to the user, not an error.
  if (rule != BandERule::Alternative) return;
  const CheckResult condition = CheckETSAPCondition(grid_);
  if (!condition) return;
  const ui::Answer answer = prompt_.Say(
      "Auto-generation has been successful, but these B and E do not satisfy the official ETSAP condition.\n\n" +
          condition->message + "\n\nDo you want to proceed with these B and E?",
      ui::Buttons::YesNo, ui::Icon::Question, {}, 2);
  if (answer == ui::Answer::Yes) return;
  // Declining counts as a failed generation, so OK and saving as default stop and the user can
  // correct the cell shown.
  generationFailed_ = true;
  FocusOn(condition->cell);
}

// Call it only with a rule selected: for None the click returns early and the answer would come
// from an earlier attempt.
bool MilestoneYearsDialog::AutoGenerateSucceeded() {
  cmdAutoGenerateBandE_Click();
  return !generationFailed_;
}

// A list without its option entry would lose its last milestone year in every reader.
bool MilestoneYearsDialog::RuleSelected() {
  if (grid_.rule != BandERule::None) return true;
  ui::Inform(prompt_, "Please select one of the Beginning Year and Ending Year options.");
  return false;
}

bool MilestoneYearsDialog::cmdOK_Click() {
  // The rule is tested first for that reason. On failure the entries and Cancel stay as they were.
  if (!RuleSelected() || !AutoGenerateSucceeded()) return false;
  MilestoneYearsBandE = BuildEntriesFromGrid(grid_);
  Cancel = false;
  return true;
}

// Updates the dialog's entries as well as the database, but leaves Cancel alone, so saving
// defaults does not accept the dialog.
void MilestoneYearsDialog::cmdSaveAsDefaultMYears_Click(const database::OpenModel& model) {
  if (!RuleSelected() || !AutoGenerateSucceeded()) return;
  MilestoneYearsBandE = BuildEntriesFromGrid(grid_);
  if (modRunModelUtils::SaveDefaultMilestoneYearsBandE(prompt_, database::DatabaseOf(model), MilestoneYearsBandE))
    ui::Inform(prompt_, "Current Milestone Years, B and E have been saved as Defaults for this database.");
}

// The stored defaults replace the current entries without being generated or checked here; that
// happens when OK is pressed.
void MilestoneYearsDialog::cmdLoadDefaultMYears_Click(const database::OpenModel& model) {
  MilestoneYearsBandE = modRunModelUtils::GetDefaultMilestoneYearsBandE(prompt_, model);
  LoadGridFromEntries(grid_, MilestoneYearsBandE);
}

// Choosing a rule only moves the focus to the first B; B and E are not computed until generation
// is asked for.
void MilestoneYearsDialog::RuleClicked(BandERule rule) {
  grid_.rule = rule;
  GoToFirstB();
}

void MilestoneYearsDialog::GoToFirstB() { FocusOn(FirstB()); }

}  // namespace newdb
