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
  // FOSSILUSE's criteria, as "<column> <grid> <text>", and last its stored condition texts.
  Strings FossilUseCriteria() {
    Strings lines = testsupport::QueryColumn(
        Db(),
        "SELECT Col || CASE WHEN Included THEN ' in ' ELSE ' out ' END || Text FROM tblItemsFiltersCells WHERE "
        "Item = 'FOSSILUSE' ORDER BY Included DESC, Row, Col");
    lines.push_back(testsupport::QueryColumn(
                        Db(),
                        "SELECT 'stored ' || IncFilter1 || '|' || IncFilter2 || '|' || IncFilter3 || '|' || IncFilter4 "
                        "|| '|' || ExcFilter1 || '|' || ExcFilter2 || '|' || ExcFilter3 || '|' || ExcFilter4 FROM "
                        "tblItemsFilters WHERE Item = 'FOSSILUSE'")
                        .at(0));
    return lines;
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
    Strings criteria = {};  // FOSSILUSE's criteria after the rename (the roads follow one another)
    Strings messages = {};
  };
  // The criteria of the items filter that the demonstration model's constraint uses: processes
  // with a coal, gas or oil input, transport aside, residential heating excluded.
  const auto fossilUse = [](const char* inputs, const char* excluded) {
    return Strings{"1 in Not Like \"TRA*\"", std::string("4 in ") + inputs, std::string("1 out ") + excluded,
                   std::string("stored |((tblITEMS.Item Not Like \"TRA*\") AND (INPCOM.Item2 ") + inputs +
                       "))|||((tblITEMS.Item " + excluded + "))|||"};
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
      // A filter's criteria hold for every region: while REGION2 holds the old name, both are named.
      {"a commodity that an items filter names", true, {},
       [this] {
         EditWith<frmAddItem>("E", "COA!REGION1", [](frmAddItem& dialog) {
           dialog.Controls().txtName->setText("COALX");
           dialog.Controls().cmdOK->click();
         });
       },
       {"COA", "COALX"},
       {"REGION1 COA", "REGION2 COA"},
       {"REGION1 COALX", "REGION2 COA"},
       fossilUse("In (\"COA\", \"COALX\", \"GAS\", \"OIL\")", "= \"RSDHEAT\"")},
      // Once no region holds the old name, the new one takes its place.
      {"the same commodity in its other region", true, {},
       [this] {
         EditWith<frmAddItem>("E", "COA!REGION2", [](frmAddItem& dialog) {
           dialog.Controls().txtName->setText("COALX");
           dialog.Controls().cmdOK->click();
         });
       },
       {"COA", "COALX"},
       {"REGION1 COALX", "REGION2 COA"},
       {"REGION1 COALX", "REGION2 COALX"},
       fossilUse("In (\"COALX\", \"GAS\", \"OIL\")", "= \"RSDHEAT\"")},
      {"a process that an items filter names", true, {},
       [this] {
         EditWith<frmAddItemTIMES>("T", "RSDHEAT!REGION1", [](frmAddItemTIMES& dialog) {
           dialog.Controls().txtName->setText("RSDHT");
           dialog.Controls().cmdOK->click();
         });
       },
       {"RSDHEAT", "RSDHT"},
       {"REGION1 RSDHEAT", "REGION2 RSDHEAT"},
       {"REGION1 RSDHT", "REGION2 RSDHEAT"},
       fossilUse("In (\"COALX\", \"GAS\", \"OIL\")", "In (\"RSDHEAT\", \"RSDHT\")")},
      {"a process whose name a pattern of an items filter decides", true, {},
       [this] {
         EditWith<frmAddItemTIMES>("T", "TRAOIL!REGION1", [](frmAddItemTIMES& dialog) {
           dialog.Controls().txtName->setText("OILCAR");
           dialog.Controls().cmdOK->click();
         });
       },
       {"TRAOIL", "OILCAR"},
       {"REGION1 TRAOIL", "REGION2 TRAOIL"},
       {"REGION1 OILCAR", "REGION2 TRAOIL"},
       fossilUse("In (\"COALX\", \"GAS\", \"OIL\")", "In (\"RSDHEAT\", \"RSDHT\")"),
       {"The criteria of the Items Filter(s) FOSSILUSE do not select OILCAR as they selected TRAOIL. Please check "
        "them."}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    TheModel().Flags.SameTimeSlicesInEveryRegion = road.sameTimeSlicesInEveryRegion;
    if (road.prepare) road.prepare();
    ListEveryItemInTheCase();
    ASSERT_EQ(CaseItems(road.names), road.before);
    for (size_t message = 0; message < road.messages.size(); ++message) prompt.Press(ui::Answer::OK);
    road.rename();
    EXPECT_EQ(CaseItems(road.names), road.after);
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Strings{});
    if (!road.criteria.empty()) EXPECT_EQ(FossilUseCriteria(), road.criteria);
    EXPECT_EQ(prompt.Texts(), road.messages);
    prompt.Clear();
  }
}

}  // namespace
