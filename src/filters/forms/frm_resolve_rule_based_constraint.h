#pragma once
// "Resolve Rule-based Constraint": for one rule-based constraint in its region and a case the
// modeller chooses, the constraint's time-series rows as a run of that case writes them, each rule
// row expanded over the processes of its items filter; rows that the run leaves out are pink. The
// caller sets the constraint and region, calls BeforeShow and shows the dialog modally; it makes
// a new dialog for each use. The steps are runs/rule_constraint_resolution.h.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "grid/sheet_grid_listener.h"
#include "runs/rule_constraint_resolution.h"
#include "services/services.h"

namespace Ui {
class frmResolveRuleBasedConstraint;
}
namespace grid {
class SheetGrid;
}

class frmResolveRuleBasedConstraint : public QDialog, private grid::SheetGridListener {
  Q_OBJECT

 public:
  // A dialog on the model, its grid's text tips, colours and column widths as the settings give them.
  // Select Case picks through the CaseDialogs of `services`.
  frmResolveRuleBasedConstraint(const services::Services& services, database::OpenModel& model,
                                const core::Settings& settings, QWidget* parent = nullptr);
  ~frmResolveRuleBasedConstraint() override;

  void SetItemSelected(std::string item) { item_ = std::move(item); }
  void SetRegionSelected(std::string region) { region_ = std::move(region); }
  const std::string& RegionSelected() const { return region_; }
  // Builds the temporary case of the selected scenarios and fills the dialog for the stored case.
  void BeforeShow(const std::vector<std::string>& selectedScenarios);

  Ui::frmResolveRuleBasedConstraint& Controls() { return *ui_; }
  grid::SheetGrid& Grid();
  void cmdSelectCase_Click();
  void cmdCaseScenarioDetails_Click();
  void cmdResolve_Click();
  // The text tip over a cell of the grid, or nothing.
  std::optional<std::string> GetCellTextTip(int col, int row) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void TextTipFetch(int col, int row, bool& multiLine, int& tipWidth, std::string& tipText, bool& showTip) override;
  void InitialiseDialog();
  void ShowCase(const runs::ResolveCase& resolveCase);
  void LayoutGrid(int rowCount);
  void FillGridRow(int row, const runs::ResolvedRow& resolved);
  std::string CaseName() const;

  const services::Services& services_;
  database::OpenModel& model_;
  const core::Settings& settings_;
  std::unique_ptr<Ui::frmResolveRuleBasedConstraint> ui_;
  std::string item_;
  std::vector<std::string> caseScenarios_;  // those of the case shown
  std::string region_;
  std::vector<runs::ResolvedRow> rows_;
  bool positioned_ = false;
};

namespace filters {

// Shows the dialog on the model for the constraint in the region and a temporary case of the
// selected scenarios, modally, in a new window.
void ShowResolveRuleBasedConstraint(const services::Services& services, database::OpenModel& model,
                                    const core::Settings& settings,
                                    const std::vector<std::string>& selectedScenarios, const std::string& item,
                                    const std::string& region);

}  // namespace filters
