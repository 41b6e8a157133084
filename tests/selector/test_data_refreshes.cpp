// Commands of other menus that change rows the data page shows bring its current tab up to date:
// the topology deletions reload the grids of the tab they apply to, the global time-slice commands
// rebuild the list of the time-slice tab and leave the list of any other tab as it is.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/sheet_grid.h"
#include "platform/launcher/scripted_launcher.h"
#include "selector_testing.h"
#include "services/services.h"
#include "timeslices/forms/frm_edit_global_ts_order.h"
#include "ui_frmEditGlobalTSOrder.h"
#include "widgets/list_views.h"

namespace {

using Names = std::vector<std::string>;
using testsupport::WhenModalShows;

// Set flags: every item of the component and ...
constexpr long kProcess = 65;     // ... energy processes
constexpr long kCommodity = 33;   // ... energy commodities
constexpr long kTrueGroup = 3;    // ... true commodity groups
constexpr long kSeason = 5;       // ... seasons
constexpr int kProcessFlows = 32;  // the process tab's cluster of flows and topology

// REGION1's process PP1 takes coal and gives electricity; its group CG1 holds coal and gas. The
// rows naming gas for PP1 do not match its topology, nor does gas's membership of CG1. _GLOBAL
// holds the season OLD that no region has; REGION1 has the season SUM that _GLOBAL lacks.
class DataRefreshes : public selectortest::DataPageTest {
 protected:
  void SetUp() override {
    DataPageTest::SetUp();
    for (const char* commodity : {"COAL", "GAS", "ELC"}) model.Item("REGION1", "E", commodity, kCommodity);
    model.Item("REGION1", "D", "CG1", kTrueGroup)
        .Item("REGION1", "T", "PP1", kProcess)
        .Item("REGION1", "W", "SUM", kSeason)
        .Item("_GLOBAL", "W", "OLD", kSeason);
    for (const auto& [parameter, commodity] : {std::pair{"TOP-IN", "COAL"}, {"TOP-OUT", "ELC"}})
      model.TimeIndependent({.parameter = parameter, .items = {"PP1", commodity}}, dao::Value::Null());
    for (const char* commodity : {"COAL", "GAS"})
      model.TimeSeries({.parameter = "FLO_COST", .items = {"PP1", commodity, "-", "ANNUAL"}}, {1.0})
          .TimeIndependent({.parameter = "FLO_CUM", .items = {"PP1", commodity}}, 1.0)
          .TimeIndependent({.parameter = "COM_GMAP", .items = {"-", commodity, "CG1"}}, dao::Value::Null());
    model.TimeSeries({.parameter = "ACT_EFF", .items = {"PP1", "-", "CG1", "ANNUAL"}}, {1.0});
    Open();
    SelectScenariosAndCases();
    Selection().SetSelectedScenarioNames({"BASE"});
    std::filesystem::create_directories(Root() / ProgramSettings().WorkFolder);
  }

  // The tab of the component in the data mode, with the item selected alone; its grids show the
  // parameters of the cluster when one is given.
  void Show(const std::string& component, int mode, const std::string& item, int cluster) {
    if (Page().DataMode() != mode) Page().ShowHomeOrDataPage(mode);
    Home().MenuEntry("mnuNavComponent(" + std::to_string(Page().FindTabNo(component)) + ")")->trigger();
    ASSERT_EQ(Page().Current()->Component(), component);
    ASSERT_TRUE(Page().Current()->SelectSingleLVItem(item, false)) << item;
    if (cluster == 0) return;
    const int entry = Page().Current()->m_cboCluster->findData(cluster);
    ASSERT_GE(entry, 0) << cluster;
    Page().Current()->ChangePageByMenu(entry);
  }
  // Each record row of the current tab's grid as "parameter item1 item2 item3".
  Names GridRows(const char* grid) {
    const grid::SheetGrid& rows = *Page().Current()->FindCtable(grid)->vasTable();
    Names shown;
    for (int r = 1; r <= rows.RecordCount(); ++r)
      shown.push_back(rows.CellText(2, r) + " " + rows.CellText(6, r) + " " + rows.CellText(7, r) + " " +
                      rows.CellText(8, r));
    return shown;
  }
  Names BothGridsRows() {
    Names rows = GridRows("vasT");
    for (std::string& row : GridRows("vasTID")) rows.push_back(std::move(row));
    return rows;
  }
  // The keys of the current tab's list, or of its first rows.
  Names FirstListKeys(int count) {
    const QTreeWidget* list = Page().Current()->mlvItems;
    Names keys;
    for (int i = 0; i < std::min(count, list->topLevelItemCount()); ++i)
      keys.push_back(ListUtils::ItemKey(list->topLevelItem(i)));
    return keys;
  }
  Names ListKeys() { return FirstListKeys(Page().Current()->mlvItems->topLevelItemCount()); }

  launcher::ScriptedLauncher launch;
};

TEST_F(DataRefreshes, ACommandThatChangesTheShownRowsBringsTheCurrentTabUpToDate) {
  const auto deleteMismatches = [this](const std::string& entry) {
    return [this, entry] {
      prompt.Press(ui::Answer::OK).Press(ui::Answer::No);  // sure; no log
      Home().ChooseCommand(entry);
    };
  };
  const auto generateGlobalTimeSlices = [this] {
    prompt.Press(ui::Answer::OK);
    Home().ChooseCommand("mnuGenerateGlobalTimeSlices");
  };
  const auto editGlobalOrder = [this] {
    WhenModalShows<frmEditGlobalTSOrder>([](frmEditGlobalTSOrder& dialog) { dialog.Controls().cmdOK->click(); });
    prompt.Press(ui::Answer::OK);
    Home().ChooseCommand("mnuEditGlobalTSOrder");
  };
  const std::string kShowLog =
      "\nDo you wish to display the logfile showing the parameter instances that were deleted?";
  const std::string kGenerated = "Global Region TimeSlices have been generated from Region TimeSlices.";
  const std::string kOrderUpdated =
      "The Global TimeSlice Order for this database, used to order TimeSlices in SET ALL_TS, has been updated.";
  struct Road {
    const char* command;
    std::string component;
    int mode;
    std::string item;
    int cluster;  // of the grids shown; 0 for the tab's first
    std::function<void()> behindThePage;  // a change the page is not told of
    std::function<void()> run;
    std::function<Names()> shown;
    Names before;
    Names after;
    std::string said;  // the command's last message
  };
  // The roads run in this order on the one model, each from what the one before left.
  const Road roads[] = {
      {"TS and TID delete", "T", 1, "PP1!REGION1", kProcessFlows, {},
       deleteMismatches("mnuParamsNotMatchingProcessTopology(1)"),
       [this] { return BothGridsRows(); },
       {"ACT_EFF PP1 - CG1", "FLO_COST PP1 COAL -", "FLO_COST PP1 GAS -", "FLO_CUM PP1 COAL -", "FLO_CUM PP1 GAS -",
        "TOP-IN PP1 COAL -", "TOP-OUT PP1 ELC -"},
       {"ACT_EFF PP1 - CG1", "FLO_COST PP1 COAL -", "FLO_CUM PP1 COAL -", "TOP-IN PP1 COAL -",
        "TOP-OUT PP1 ELC -"},
       "2 TS and TID parameter instances not matching their process's topology were deleted." + kShowLog},
      {"COM_GMAP delete", "D", 1, "CG1!REGION1", 0, {}, deleteMismatches("mnuParamsNotMatchingProcessTopology(3)"),
       [this] { return GridRows("vasTID"); },
       {"COM_GMAP - COAL CG1", "COM_GMAP - GAS CG1"},
       {"COM_GMAP - COAL CG1"},
       "1 COM_GMAP parameter instances not matching their Process's topology were deleted." + kShowLog},
      {"global time slices, time-slice tab", "W", 2, "ANNUAL!_GLOBAL", 0, {}, generateGlobalTimeSlices,
       [this] { return ListKeys(); },
       {"ANNUAL!_GLOBAL", "ANNUAL!REGION1", "OLD!_GLOBAL", "SUM!REGION1"},
       {"ANNUAL!_GLOBAL", "ANNUAL!REGION1", "SUM!_GLOBAL", "SUM!REGION1"},
       kGenerated},
      {"global order, time-slice tab", "W", 2, "ANNUAL!_GLOBAL", 0,
       [this] { Db().Execute("DELETE FROM tblITEMS WHERE Item = 'SUM' AND Region = 'REGION1'"); }, editGlobalOrder,
       [this] { return ListKeys(); },
       {"ANNUAL!_GLOBAL", "ANNUAL!REGION1", "SUM!_GLOBAL", "SUM!REGION1"},
       {"ANNUAL!_GLOBAL", "ANNUAL!REGION1", "SUM!_GLOBAL"},
       kOrderUpdated},
      {"global order, parameter tab", "P", 2, "FLO_COST", 0,
       [this] { Db().Execute("DELETE FROM tblPARAMDATA WHERE Parameter = 'ACT_BND'"); }, editGlobalOrder,
       [this] { return FirstListKeys(2); },
       {"ACT_BND", "ACT_COST"},
       {"ACT_COST", "ACT_CSTPL"},
       kOrderUpdated},
      {"global time slices, process tab", "T", 2, "PP1!REGION1", 0,
       [this] { Db().Execute("DELETE FROM tblITEMS WHERE Item = 'PP1'"); }, generateGlobalTimeSlices,
       [this] { return ListKeys(); },
       {"PP1!REGION1", "TOTAL_PRC!_GLOBAL", "TOTAL_PRC!REGION1"},
       {"PP1!REGION1", "TOTAL_PRC!_GLOBAL", "TOTAL_PRC!REGION1"},
       kGenerated},
  };
  const services::ScopedMember launching(Home().Services().launcher, launch);
  for (const Road& road : roads) {
    SCOPED_TRACE(road.command);
    ASSERT_NO_FATAL_FAILURE(Show(road.component, road.mode, road.item, road.cluster));
    ASSERT_EQ(road.shown(), road.before);
    if (road.behindThePage) road.behindThePage();
    prompt.Clear();
    road.run();
    EXPECT_EQ(road.shown(), road.after);
    EXPECT_EQ(prompt.Texts().back(), road.said);
  }
}

}  // namespace
