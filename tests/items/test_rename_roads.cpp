// Every road on which an item dialog renames an item takes the cases' item rows along, so that the
// results of a case stay listed under the new name, and leaves no row naming the old one: in a main
// window on a copy of the demonstration model whose case BASE_RUN lists every item BASE declares.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "itemdialogs/general/forms/frm_add_item.h"
#include "itemdialogs/process/forms/frm_add_item_times.h"
#include "itemdialogs/timeslice/forms/frm_add_item_times_time_slice.h"
#include "itemdialogs/trade/forms/frm_add_item_times_trade_process.h"
#include "items/item_commands_test.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "ui_frmAddItem.h"
#include "ui_frmAddItemTIMES.h"
#include "ui_frmAddItemTIMESTimeSlice.h"
#include "ui_frmAddItemTIMESTradeProcess.h"

namespace {

using Strings = std::vector<std::string>;

class RenameRoads : public itemstest::ItemCommandsTest {
 protected:
  RenameRoads() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
  }
  // The case lists every item that BASE declares now.
  void ListEveryItemInTheCase() {
    Db().Execute("INSERT OR IGNORE INTO tblCasesItems (CaseName, Region, Item, GroupFlags) SELECT 'BASE_RUN', Region, "
                 "Item, GroupFlags FROM tblSETS WHERE ScenarioName = 'BASE'");
  }
  // The case's item rows of the names, as "<region> <item>".
  Strings CaseItems(const Strings& names) {
    dao::Params params;
    std::string list;
    for (const std::string& name : names) {
      list += (list.empty() ? "?" : ", ?");
      params.push_back(dao::Value(name));
    }
    return testsupport::QueryColumn(Db(),
                                    "SELECT Region || ' ' || Item FROM tblCasesItems WHERE CaseName = 'BASE_RUN' AND "
                                    "Item IN (" + list + ") ORDER BY 1",
                                    params);
  }
  // Runs the Edit command on the tab's item with the dialog of that type; `act` works on it.
  template <typename Dialog>
  void EditWith(const std::string& component, const std::string& key, std::function<void(Dialog&)> act) {
    RunItemDialog<Dialog>(ShowItem(component, key), Edit, std::move(act));
  }
};

TEST_F(RenameRoads, EveryRenameTakesTheCaseRowsAlong) {
  struct Road {
    const char* name;
    bool sameTimeSlicesInEveryRegion;
    std::function<void()> prepare;  // before the case lists the items
    std::function<void()> rename;
    Strings names;   // the old and new names
    Strings before;  // the case rows of those names before and after
    Strings after;
  };
  const Road roads[] = {
      {"a process, with the group that the process dialog made for its activity",
       true,
       [this] {
         // Electricity and heat as its activity: the dialog makes the group PPGAS-G.
         EditWith<frmAddItemTIMES>("T", "PPGAS!REGION1", [](frmAddItemTIMES& dialog) {
           processes::CommodityGrids& grids = dialog.Model().grids;
           grids.AppendRows(processes::kOutputGrid, {{"HET", "District heat", "NRG", true}});
           dialog.Controls().cmdOK->click();
         });
       },
       [this] {
         EditWith<frmAddItemTIMES>("T", "PPGAS!REGION1", [](frmAddItemTIMES& dialog) {
           dialog.Controls().txtName->setText("PPGS2");
           dialog.Controls().cmdOK->click();
         });
       },
       {"PPGAS", "PPGAS-G", "PPGS2", "PPGS2-G"},
       {"REGION1 PPGAS", "REGION1 PPGAS-G", "REGION2 PPGAS"},
       {"REGION1 PPGS2", "REGION1 PPGS2-G", "REGION2 PPGAS"}},
      {"a commodity", true, {},
       [this] {
         EditWith<frmAddItem>("E", "HET!REGION1", [](frmAddItem& dialog) {
           dialog.Controls().txtName->setText("HEAT");
           dialog.Controls().cmdOK->click();
         });
       },
       {"HET", "HEAT"},
       {"REGION1 HET", "REGION2 HET"},
       {"REGION1 HEAT", "REGION2 HET"}},
      {"a time slice in every region", true, {},
       [this] {
         EditWith<frmAddItemTIMESTimeSlice>("W", "S!REGION1", [](frmAddItemTIMESTimeSlice& dialog) {
           dialog.Controls().txtName->setText("SU");
           dialog.Controls().cmdOK->click();
         });
       },
       {"S", "SU"},
       {"- S", "REGION1 S", "REGION2 S", "_GLOBAL S"},
       {"- SU", "REGION1 SU", "REGION2 SU", "_GLOBAL SU"}},
      // Regions of their own time slices: the slice is renamed region by region, in each that holds it.
      {"a time slice in each region that holds it", false, {},
       [this] {
         EditWith<frmAddItemTIMESTimeSlice>("W", "W!REGION1", [](frmAddItemTIMESTimeSlice& dialog) {
           dialog.Controls().txtName->setText("WI");
           dialog.Controls().cmdOK->click();
         });
       },
       {"W", "WI"},
       {"- W", "REGION1 W", "REGION2 W", "_GLOBAL W"},
       {"- W", "REGION1 WI", "REGION2 WI", "_GLOBAL WI"}},
      {"a trade process", true, {},
       [this] {
         CSelector& selector = ShowTab("H");
         ASSERT_TRUE(selector.SelectSingleLVItem(ListKeys(selector).front(), true));
         RunItemDialog<frmAddItemTIMESTradeProcess>(selector, Edit, [](frmAddItemTIMESTradeProcess& dialog) {
           dialog.Controls().txtName->setText("TRDPOWER");
           dialog.Controls().cmdOK->click();
         });
       },
       {"TRDELC", "TRDPOWER"},
       {"REGION1 TRDELC", "REGION2 TRDELC"},
       {"REGION1 TRDPOWER", "REGION2 TRDPOWER"}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    TheModel().Flags.SameTimeSlicesInEveryRegion = road.sameTimeSlicesInEveryRegion;
    if (road.prepare) road.prepare();
    ListEveryItemInTheCase();
    ASSERT_EQ(CaseItems(road.names), road.before);
    road.rename();
    EXPECT_EQ(CaseItems(road.names), road.after);
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Strings{});
    EXPECT_TRUE(prompt.Texts().empty()) << testing::PrintToString(prompt.Texts());
    prompt.Clear();
  }
}

}  // namespace
