#pragma once
// "Browse Emissions Values Derived from ENV_ENT/ENV_MAT": a modal, read-only grid of the derived
// emission rows of the scenario shown (the editable one, BASE when none is) for the items that the
// caller names, inputs and outputs together, detail rows and sum rows. Each time the window is
// shown it refills both detailed tables for its regions and loads the grid; with nothing to show
// it says so and closes itself. Its properties (diagram/derived_emissions_view.h) are kept between
// uses, its place and size in the settings.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "diagram/derived_emissions_view.h"
#include "grid/sheet_grid_listener.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"

namespace Ui {
class frmBrowseParamsInSpread;
}
namespace grid {
class SheetGrid;
}
namespace items {
struct DerivedEmissionsSelection;
}

class frmBrowseParamsInSpread : public QDialog, private grid::SheetGridListener {
  Q_OBJECT

 public:
  // A window on the model, of the selection's editable scenario, with the grid options of the
  // settings; all three must outlive it. Its messages go through `prompt`.
  frmBrowseParamsInSpread(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                          const scenarios::Selection& selection, QWidget* parent = nullptr);
  ~frmBrowseParamsInSpread() override;

  void SetBrowseParamsInSpreadMode(long mode) { properties_.BrowseParamsInSpreadMode = mode; }
  void SetItemSelected(const std::string& item) { properties_.ItemSelected = item; }
  void SetRegionSelected(const std::string& region) { properties_.RegionSelected = region; }
  void SetRegionItemsForSpreadRecordSource(const dao::BoundSql& condition) {
    properties_.RegionItemsForSpreadRecordSource = condition;
  }
  const dao::BoundSql& RegionItemsForSpreadRecordSource() const { return properties_.RegionItemsForSpreadRecordSource; }
  void RegionsSelected(const std::vector<std::string>& regions) { properties_.mcolRegions = regions; }
  // Before each show: the window closes after its activation only when it then has nothing to show.
  void BeforeShow();

  Ui::frmBrowseParamsInSpread& Controls() { return *ui_; }
  grid::SheetGrid& Grid();
  // The text tip over a cell of the grid, or nothing.
  std::optional<std::string> GetCellTextTip(int col, int row) const;
  // The rows shown, in grid order.
  const std::vector<diagram::DerivedEmissionRow>& Rows() const { return rows_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void TextTipFetch(int col, int row, bool& multiLine, int& tipWidth, std::string& tipText, bool& showTip) override;
  void Form_Activate();
  void ApplyTextTipSettings();
  void SetCaptionAndMessage();
  void LoadDerivedEmissions();
  void SetUpGrid();
  void FillGridRow(int row, const diagram::DerivedEmissionRow& derived);
  void FitColumnsToTexts();
  void ShowNoRowsMessage();

  ui::Prompt& prompt_;
  const database::OpenModel& model_;
  const core::Settings& settings_;
  const scenarios::Selection& selection_;
  std::unique_ptr<Ui::frmBrowseParamsInSpread> ui_;
  diagram::BrowseParamsInSpreadProperties& properties_;
  std::string scenario_;  // of the rows shown
  std::vector<diagram::DerivedEmissionRow> rows_;
  bool mbCloseAfterActivate = false;
  bool positioned_ = false;
};

namespace diagram {

// The diagram popup's entry: the item of its last right click (component "T" mode 1, "E" 3, "L" 5,
// "M" 7; another leaves the earlier mode) in the diagram's region.
void BrowseDerivedEmissions(ui::Prompt& prompt, const database::OpenModel& model, const core::Settings& settings,
                            const scenarios::Selection& selection, const std::string& item,
                            const std::string& component, const std::string& region);
// The item selector's entry, on the tab's selection.
void BrowseSelectedDerivedEmissions(ui::Prompt& prompt, const database::OpenModel& model,
                                    const core::Settings& settings, const scenarios::Selection& selection,
                                    const items::DerivedEmissionsSelection& itemsSelection);

}  // namespace diagram
