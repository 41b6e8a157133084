#pragma once
// A parameter grid's controller over a small model, as the data page drives it: its selector's
// selection set as the item list sets it, the model handed to it as the main window hands the one it
// opened, and the rows it shows.

#include <gtest/gtest.h>

#include <QItemSelection>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/open_recordsets.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_dialog_ports.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_listener.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "grid/grid_testing.h"
#include "selector/grid_page.h"
#include "selector/selector_state.h"
#include "services/services.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace gridtest {

// Region -> its selected items.
using Selection = std::vector<std::pair<std::string, std::vector<std::string>>>;

// A tab's selector that knows its grid controllers, as the data page's does.
class TabSelector : public selector::SelectorState {
 public:
  // Of the family in `settings`, in the data mode the test sets in `dataMode`.
  TabSelector(const std::string& component, const core::Settings& settings, bool hasDefaultUnits, int parentsTabIndex,
              const int& dataMode)
      : SelectorState(component, settings.Family, hasDefaultUnits, parentsTabIndex,
                      [&dataMode] { return dataMode; }) {}
  CTable* FindCtable(std::string_view name) const override {
    for (CTable* table : tables)
      if (table->id() == name) return table;
    return nullptr;
  }
  std::vector<CTable*> tables;
};

// The data page as a grid's controller reaches it: the other tabs by component (those the test
// names) and the room of the data frame (none unless the test gives it). Nothing else is reached.
class TabsPage : public selector::GridPage {
 public:
  std::function<selector::SelectorState*(std::string_view component)> lookup;
  int innerHeight = 0;  // twips

  selector::SelectorState* FindSelector(std::string_view component) override {
    return lookup ? lookup(component) : nullptr;
  }
  int DataFrameInnerHeight() override { return innerHeight; }
  database::OpenModel& Model() const override { throw std::logic_error("the controllers are handed their model"); }
  int DataMode() const override { return 0; }
  selector::GridTarget* TimeSeriesGrid() override { return nullptr; }
  selector::GridTarget* TimeIndependentGrid() override { return nullptr; }
  selector::SelectorState* CurrentSelector() override { return nullptr; }
  void SetFilterApplied(bool, bool) override {}
  ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string&, ui::Buttons, int, ui::Answer within) override {
    return within;
  }
  void ShowFilterState(bool) override {}
  void SetFilterButtonPressed(bool) override {}
  std::string ToolsFilterCaption() override { return {}; }
  selector::GridFocus FocusedGrid() override { return selector::GridFocus::None; }
  std::optional<selector::FilterFormResult> ShowFilterForm(bool) override { return std::nullopt; }
  void SelectAllItems() override {}
  void ToggleAddRowComboMemory() override {}
  void Repaint() override {}
};

// The windows a grid's controller opens, as the test scripts them; each one the test leaves alone
// answers Cancel (the popup: no entry chosen).
class ScriptedGridDialogs : public grid::GridDialogs {
 public:
  std::function<grid::ParameterInfoReply(const grid::ParameterInfoRequest&)> parameterInfo;
  std::function<grid::ChoiceReply(const grid::ChoiceRequest&)> choice;
  std::function<void(const grid::PopupState&)> popup;
  std::function<grid::EditLibTechParamsReply(const grid::EditLibTechParamsRequest&)> editLibTechParams;
  std::function<core::UnitConflictOutcome(const core::UnitConflictRequest&)> unitConflict;

  grid::ParameterInfoReply ShowParameterInfo(const grid::ParameterInfoRequest& request) override {
    return parameterInfo ? parameterInfo(request) : grid::ParameterInfoReply{};
  }
  grid::ChoiceReply ShowChoice(const grid::ChoiceRequest& request) override {
    return choice ? choice(request) : grid::ChoiceReply{};
  }
  void ShowGridPopupMenu(const grid::PopupState& state) override {
    if (popup) popup(state);
  }
  grid::EditLibTechParamsReply ShowEditLibTechParams(const grid::EditLibTechParamsRequest& request) override {
    return editLibTechParams ? editLibTechParams(request) : grid::EditLibTechParamsReply{};
  }
  core::UnitConflictOutcome ShowUnitConflict(const core::UnitConflictRequest& request) override {
    return unitConflict ? unitConflict(request) : core::UnitConflictOutcome{};
  }
};

// P1 and P2 of REGION1, P1 of REGION2.
inline const Selection kP1AndP2 = {{"REGION1", {"P1", "P2"}}, {"REGION2", {"P1"}}};

inline constexpr int kEdit = 1, kBrowse = 2, kResults = 3;

// Regions REGION1 and REGION2, scenarios BASE and S; processes P1 (both regions) and P2. Time
// series: NCAP_COST and ACT_BND (cluster 31 at position 1), UC_ACT with P1 at position 3 (cluster
// 33); time independent: PRC_CAPACT, a stochastic row (cluster 81, position 6) and a _GLOBAL row
// (cluster 1 of the global tab, position 2).
class GridControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_.Family.ModelFamilyName = core::kTimesFamilyName;
    model_ = std::make_unique<testsupport::ModelFixture>();
    testsupport::ModelFixture& model = *model_;
    model.Region("REGION2").Scenario("S");
    for (const char* region : {"REGION1", "REGION2"}) model.Item(region, "T", "P1", 1);
    model.Item("REGION1", "T", "P2", 1).Item("REGION1", "C", "UC1", 1);
    model.TimeSeries({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0})
        .TimeSeries({.region = "REGION2", .parameter = "NCAP_COST", .items = {"P1"}}, {2.0})
        .TimeSeries({.parameter = "NCAP_COST", .items = {"P2"}}, {3.0})
        .TimeSeries({.parameter = "ACT_BND", .items = {"P1"}, .scenario = "S"}, {4.0})
        .TimeSeries({.region = "REGION2", .parameter = "ACT_BND", .items = {"P1"}, .scenario = "S"}, {5.0})
        .TimeSeries({.parameter = "UC_ACT", .items = {"UC1", "-", "P1"}}, {6.0})
        .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"P1"}}, 31.536)
        .TimeIndependent({.parameter = "SW_SPROB", .items = {"-", "-", "-", "-", "-", "SOW1"}}, 0.5)
        .TimeIndependent({.region = "_GLOBAL", .parameter = "G_DYEAR", .items = {"-", "_"}}, 2005.0);
    model.Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE Region = 'REGION2' AND Parameter = 'NCAP_COST'");
    OpenModel();
  }

  // Opens the fixture as the model the controllers are handed, with its long-lived recordsets,
  // component names and years, both scenarios selected, Browse Data, every region.
  void OpenModel() {
    testsupport::ModelFixture& model = *model_;
    database::OpenModel& openModel = handed_.emplace(model).Model();
    basGlob::OpenRecordsets(prompt, openModel, core::IsTimesFamily(settings_.Family));
    basGlob::LoadComponentLookups(openModel);
    openModel.Periods = {};
    openModel.gcolRegions.Clear();
    openModel.gcolSelectedRegions.Clear();
    openModel.Flags.IEColumn = true;
    openModel.Flags.IsGlobalParam = true;
    openModel.Periods.PeriodCount = static_cast<std::int16_t>(model.Years().size());
    openModel.Periods.ResultsPeriodCount = openModel.Periods.PeriodCount;
    for (int year : model.Years()) {
      openModel.Periods.PeriodColumnNames.push_back("T" + std::to_string(year));
      openModel.Periods.PeriodYears.push_back(year);
    }
    openModel.Periods.ResultsPeriodColumnNames = openModel.Periods.PeriodColumnNames;
    openModel.Periods.ResultsPeriodYears = openModel.Periods.PeriodYears;
    selection_.SetSelectedScenarioNames({"BASE", "S"});
    selection_.SetParamsDisplayMode(1);
    dataMode_ = kBrowse;
    for (const char* region : {"REGION1", "REGION2"}) {
      openModel.gcolRegions.Add(region, region);
      openModel.gcolSelectedRegions.Add(region, region);
    }
    settings_.Options.GridColor = 0x808080;
    settings_.Options.GridFilterColor = 0xC0FFFF;
  }

  // A controller of the tab on its grid, bound to the model, on the cluster given.
  CTable& Table(const std::string& component, bool tid, int cluster) {
    selector_ = std::make_unique<TabSelector>(component, settings_, false, 0, dataMode_);
    table_ = MakeTable();
    table_->Construct(tid, &grid, &grid);
    table_->AddToSelector(component, selector_.get());
    table_->ChangeDatabase();
    table_->ChangeCluster(cluster);
    selector_->tables = {table_.get()};
    return *table_;
  }
  virtual std::unique_ptr<CTable> MakeTable() { return std::make_unique<CTable>(Inputs()); }
  // What the main window hands a controller: the model, asked for at each use, and the settings,
  // the selection, the services (with the data page's tabs) and the data mode the test holds.
  grid::ControllerInputs Inputs() {
    return {[this]() -> database::OpenModel& { return Model(); }, settings_, selection_, services_, dataMode_};
  }
  // The model OpenModel() opened, and its database.
  database::OpenModel& Model() const { return handed_->Model(); }
  dao::Database& Db() const { return handed_->Db(); }
  // Ends the model, before the test replaces model_ with a fixture of its own.
  void CloseModel() { handed_.reset(); }
  // Selects items as region -> items, and builds the selector's condition as its list does.
  void Select(const Selection& selection) {
    selector::SelectorState& s = *selector_;
    s.mcolRegionItemsSelected.Clear();
    s.mcolRegionsSelected.Clear();
    s.miNumItemsSelected = 0;
    for (const auto& [region, items] : selection)
      for (const std::string& item : items) {
        s.GetOrAddRegionCollection(region).push_back(item);
        ++s.miNumItemsSelected;
      }
    s.mbMultipleItemsSelected = s.miNumItemsSelected > 1;
    s.msSQLRegionItemsForSpreadRecordSource = s.BuildSelectedItemsInList(s.ClusterItemPos());
  }

  // Each record row as "scenario parameter region item...", items "-" left out.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= grid.RecordCount() && r <= grid.MaxRows(); ++r) {
      std::string row = grid.CellText(1, r) + " " + grid.CellText(2, r) + " " + grid.CellText(4, r);
      for (int c = 6; c <= 11; ++c)
        if (grid.CellText(c, r) != "-") row += " " + grid.CellText(c, r);
      rows.push_back(row);
    }
    return rows;
  }
  // The first record row of these keys; 0 when none.
  int RowOf(const std::string& scenario, const std::string& parameter, const std::string& region) const {
    for (int r = 1; r <= grid.RecordCount(); ++r)
      if (grid.CellText(1, r) == scenario && grid.CellText(2, r) == parameter && grid.CellText(4, r) == region)
        return r;
    return 0;
  }
  // A field of the stored time-series row of these keys.
  dao::Value StoredTs(const std::string& field, const std::string& scenario, const std::string& parameter,
                    const std::string& region, const std::string& item1 = "P1") const {
    return Db().Scalar("SELECT " + field +
                           " FROM tblTDATA WHERE ScenarioName = ? AND Parameter = ? AND "
                           "Region = ? AND Item1 = ?",
                       {scenario, parameter, region, item1});
  }
  // Selects the blocks as a user makes them one after the other (columns -1: whole rows).
  void SelectBlocks(const std::vector<grid::Block>& blocks) {
    grid.ClearSelection();
    for (grid::Block b : blocks) {
      if (b.col1 == -1) b.col1 = 1, b.col2 = grid.MaxCols();
      grid.Selection().select(QItemSelection(grid.Model().index(grid::ModelRow(b.row1), grid::ModelColumn(b.col1)),
                                             grid.Model().index(grid::ModelRow(b.row2), grid::ModelColumn(b.col2))),
                              QItemSelectionModel::Select);
    }
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int c = 1; c <= grid.MaxCols(); ++c) captions.push_back(grid.ColumnCaption(c));
    return captions;
  }

  testsupport::TempSettings userSettings_;  // the controllers read the column widths
  // The program's settings, which the controllers read, in the main window's place: of the TIMES family.
  core::Settings settings_;
  testsupport::StrictPrompt prompt;
  std::unique_ptr<testsupport::ModelFixture> model_;
  grid::SheetGrid grid;
  // The user's selection, which the controllers read, in the main window's place.
  scenarios::Selection selection_;
  // The data page's mode, which the controllers and the selector read.
  int dataMode_ = kBrowse;
  // The data page's other tabs and the windows the controllers open, in the services they are
  // handed.
  TabsPage tabs_;
  ScriptedGridDialogs dialogs_;
  services::Services services_{.prompt = &prompt, .gridPage = &tabs_, .gridDialogs = &dialogs_};
  std::unique_ptr<TabSelector> selector_;
  std::unique_ptr<CTable> table_;
  // Declared last: the model ends before the controllers and the fixture it works on.
  std::optional<testsupport::HandedModel> handed_;
};

// Passes the grid's events to its controller, as the main window does.
class ControllerEvents : public grid::SheetGridListener {
 public:
  explicit ControllerEvents(CTable& table) : table_(table) {}
  void Change(int col, int row) override { table_.ChangeData(col, col, row); }
  void Click(int col, int row) override { table_.Click(col, row); }
  void RightClick(int clickType, int col, int row, int x, int y) override {
    if (clickType == 0) table_.RightClick(col, row, x, y);
  }
  void DataFill(int col, int row, int dataType, bool getData, bool& cancel) override {
    table_.DataFill(col, row, dataType, getData, cancel);
  }

 private:
  CTable& table_;
};

// Writes the filter rows as the filter dialog does: every column of every row, the empty text
// where a row has no criterion for the column.
inline void SetFilterRows(CTable& table, const std::vector<std::map<std::string, std::string>>& rows) {
  auto& filters = table.Filters();
  for (const auto& entry : filters) filters.Item(entry.item.ItemName()).ClearFilterRows();
  for (size_t r = 0; r < rows.size(); ++r)
    for (const auto& entry : filters) {
      const std::string key = entry.item.ItemName();
      const auto found = rows[r].find(key);
      filters.Item(key).SetFilterRows(static_cast<int>(r + 1), found == rows[r].end() ? "" : found->second);
    }
}

}  // namespace gridtest
