// A process's capacity-unit row through the grid, and the unit check of a row that binds a
// technology to a commodity.

#include <optional>

#include "core/item_units.h"
#include "core/unit_conflict_port.h"
#include "database/item_lookups.h"
#include "grid_controller_testing.h"
#include "support/query_rows.h"

namespace {

using gridtest::kEdit;

// Adds rows to a parameter grid by filling its add row and double-clicking column 0, then compares
// the stored rows, the item units and the prompts with what each case expects. The fixture seeds
// items, sets and units and puts a scripted answer in place of the unit conflict dialog. Requests
// land in asked and the reply is whatever answer holds, so answer has to be set before the double
// click. Unless it cancels, the script also writes the commodity's unit as the technology's.
class CapacityUnits : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    dao::Database& db = Db();
    // DMD1 a demand device (DMD 32 and PRC 1), DEM1 and DEM2 commodities of set 2.
    const std::pair<const char*, int> items[] = {{"DMD1", 33}, {"DEM1", 2}, {"DEM2", 2}};
    for (const auto& [item, flags] : items) {
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES (?, 'REGION1', ?)",
                 {std::string(item).starts_with("DMD") ? "T" : "E", item});
      db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, ?)",
                 {item, flags});
    }
    // DMD1 has PJ, so binding it to DEM1 (TWh) is a conflict and binding it to DEM2 (PJ) is not.
    const char* units[][3] = {{"DMD1", "TACT", "PJ"}, {"DEM1", "COMM", "TWh"}, {"DEM2", "COMM", "PJ"},
                              {"P1", "TACT", "PJ"}};
    for (const auto& unit : units)
      db.Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', ?, ?, ?)",
                 {unit[0], unit[1], unit[2]});
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    settings_.Family.CapacityParameter = "PRC_CAPACT";
    dialogs_.unitConflict = [this](const core::UnitConflictRequest& request) {
      asked.push_back(request);
      // A cancelled dialog leaves the unit alone. Otherwise the unit is written here, before the
      // factor is saved, so a failing save has something to undo.
      if (!answer.cancel)
        basGlob::UpdateTblItemsUnits(Db(), false, request.technology, request.region, "TACT",
                                        request.matchedUnit);
      return answer;
    };
  }
  // The add row completed for a row binding the technology to the commodity in REGION1, 1 in the
  // value column given; its row number.
  int FillAddRow(const std::string& parameter, const std::string& technology, const std::string& commodity,
                 int valueColumn) {
    const int addRow = grid.MaxRows();
    grid.SetCellText(2, addRow, parameter);
    grid.SetCellText(4, addRow, "REGION1");
    // Dashes go into the whole range first; columns 6 and 7 are overwritten just below, so this
    // loop has to come before them.
    for (int col = 5; col <= 11; ++col) grid.SetCellText(col, addRow, "-");
    grid.SetCellText(6, addRow, technology);
    grid.SetCellText(7, addRow, commodity);
    grid.SetCellText(valueColumn, addRow, "1");
    return addRow;
  }
  std::string TechnologyUnit() { return basGlob::GetItemUnitID(Db(), "DMD1", "REGION1", "TACT"); }
  long long RowsOfS(const std::string& parameter, const std::string& item) {
    return Db()
        .Scalar("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = 'S' AND Parameter = ? AND Item1 = ?",
                {parameter, item})
        .ToLong();
  }

  std::vector<core::UnitConflictRequest> asked;
  core::UnitConflictOutcome answer;
};

TEST_F(CapacityUnits, UnitConflictCheckBeforeTheAddRowIsAdded) {
  struct Case {
    const char* what;
    std::string parameter, technology, commodity;
    bool affectsTCAP = true, adviseUser = true;
    std::optional<core::UnitConflictOutcome> dialog;  // the answer when the dialog is to be shown
    std::string message;                              // the start of the one message expected
    bool added = true;
    std::string unitAfter = "PJ";
  };
  const std::string advice =
      "Activity units units for Technology DMD1 in region REGION1, previously PJ,\nhave been updated to TWh, to "
      "match those of Commodity DEM1.";
  // The rule's flags pick the path for DMD1 (PJ) with DEM1 (TWh): AffectsTCAP true opens the
  // dialog; false changes the unit at once, with a message only if AdviseUser is true. Of the
  // dialog's answers, "1" and "1" saves no factor, while "" and "2" saves one.
  const std::vector<Case> cases = {
      {"a parameter without a rule", "PRC_CAPACT", "DMD1", "-", true, true, {}, "", true, "PJ"},
      {"no common sets", "TOP-OUT", "P1", "DEM1", true, true, {}, "found parameter but null intersection on groupflags",
       true, "PJ"},
      {"equal units", "TOP-OUT", "DMD1", "DEM2", true, true, {}, "", true, "PJ"},
      {"different units, told", "TOP-OUT", "DMD1", "DEM1", false, true, {}, advice, true, "TWh"},
      {"different units, not told", "TOP-OUT", "DMD1", "DEM1", false, false, {}, "", true, "TWh"},
      {"the dialog cancelled", "TOP-OUT", "DMD1", "DEM1", true, true, core::UnitConflictOutcome{true, "", ""}, "",
       false, "PJ"},
      {"the dialog with the factor unchanged", "TOP-OUT", "DMD1", "DEM1", true, true,
       core::UnitConflictOutcome{false, "1", "1"}, "", true, "TWh"},
      {"the dialog with a new factor", "TOP-OUT", "DMD1", "DEM1", true, true,
       core::UnitConflictOutcome{false, "", "2"}, "", true, "TWh"},
  };
  CTable& table = Table("T", true, 32);
  Select({{"REGION1", {"DMD1", "P1"}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dao::Database& db = Db();
    // An earlier case may have left TWh here and rows in S. Both are put back, or the next case
    // would find equal units and count old rows.
    db.Execute("UPDATE tblITEMSUNITS SET UnitID = 'PJ' WHERE Item = 'DMD1'");
    db.Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = 'S'");
    // Without a WHERE clause the flags go to every rule in the table, so the case holds whichever
    // rule its row meets.
    db.Execute("UPDATE tblUNITCONFLICTCHECK SET AffectsTCAP = ?, AdviseUser = ?", {c.affectsTCAP, c.adviseUser});
    asked.clear();
    answer = c.dialog.value_or(core::UnitConflictOutcome{});
    prompt.Clear();
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);
    table.ChangeItem();
    table.SpreadDblClick(0, FillAddRow(c.parameter, c.technology, c.commodity, 12));

    EXPECT_EQ(prompt.Texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    EXPECT_EQ(RowsOfS(c.parameter, c.technology), c.added ? 1 : 0);
    EXPECT_EQ(TechnologyUnit(), c.unitAfter);
    ASSERT_EQ(asked.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
      EXPECT_EQ(asked[0].technology, "DMD1");
      EXPECT_EQ(asked[0].technologyUnit, "PJ");
      EXPECT_EQ(asked[0].matchedItem, "DEM1");
      EXPECT_EQ(asked[0].matchedUnit, "TWh");
      EXPECT_EQ(asked[0].region, "REGION1");
      // Only the answer with "2" stores a factor row; the unchanged "1" must leave none, though
      // the unit still becomes TWh.
      EXPECT_EQ(RowsOfS("PRC_CAPACT", "DMD1"), c.dialog->capUnitValue == "2" ? 1 : 0);
    }
  }
}

TEST_F(CapacityUnits, AFailingFactorSaveLeavesTheUnitRowsAsBefore) {
  CTable& table = Table("T", true, 32);
  Select({{"REGION1", {"DMD1"}}});
  table.ChangeItem();
  // The trigger refuses PRC_CAPACT rows alone, so it would let the TOP-OUT row through. That row's
  // absence below shows that a failed factor save stops the add as well.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = 'PRC_CAPACT' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  answer = {false, "", "2"};
  const int addRow = FillAddRow("TOP-OUT", "DMD1", "DEM1", 12);
  prompt.Press(ui::Answer::OK);
  table.SpreadDblClick(0, addRow);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in CTable::UnitConflictCheck: ", 0), 0u) << prompt.Texts()[0];
  // The scripted dialog had already written TWh, so PJ here means that write was rolled back.
  EXPECT_EQ(TechnologyUnit(), "PJ");
  EXPECT_EQ(RowsOfS("TOP-OUT", "DMD1"), 0);
  // Depth 0 means the failure left no transaction open on this connection.
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

// On the process tab's time-series grid the new factor goes through the tab's time-independent
// grid; a factor row that grid refuses takes the unit rows back too.
TEST_F(CapacityUnits, TheFactorGoesThroughTheProcessTabsTimeIndependentGrid) {
  dao::Database& db = Db();
  // DMD1 carries flags 33 = 32 + 1: the 1 fits this definition and the 32 fits the conflict rule
  // below, so one technology meets both.
  db.Execute("INSERT INTO tblPARAMDATA (Parameter, Component1, Component2, Cluster1, GroupFlags1, TID) "
             "VALUES ('TS_FLOW', 'T', 'E', 31, 1, False)");
  db.Execute("INSERT INTO tblUNITCONFLICTCHECK (Parameter, GroupFlags1, UnitComponent1, GroupFlags2, UnitComponent2, "
             "AffectsTCAP, AdviseUser) VALUES ('TS_FLOW', 32, 'TACT', 2, 'COMM', True, True)");
  CTable& ts = Table("T", false, 31);
  // Declared before tid, which is given its address, so that it is destroyed after it.
  grid::SheetGrid tidGrid;
  CTable tid(Inputs());
  tid.Construct(true, &tidGrid, &tidGrid);
  tid.AddToSelector("T", selector_.get());
  tid.ChangeDatabase();
  tid.ChangeCluster(31);
  selector_->tables.push_back(&tid);
  Select({{"REGION1", {"DMD1"}}});
  answer = {false, "", "2"};
  // The refused pass comes first because it leaves the unit and the rows as they were; the second
  // pass can then start without a reset.
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "saved");
    if (refused)
      db.Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = 'PRC_CAPACT' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    else
      db.Execute("DROP TRIGGER refuse");
    ts.ChangeItem();
    tid.ChangeItem();
    // The value goes into column 13 on this grid, against column 12 on the time-independent one.
    const int addRow = FillAddRow("TS_FLOW", "DMD1", "DEM1", 13);
    prompt.Clear();
    if (refused) prompt.Press(ui::Answer::OK);
    ts.SpreadDblClick(0, addRow);
    EXPECT_EQ(prompt.Texts().size(), refused ? 1u : 0u);
    EXPECT_EQ(TechnologyUnit(), refused ? "PJ" : "TWh");
    EXPECT_EQ(RowsOfS("PRC_CAPACT", "DMD1"), refused ? 0 : 1);
    EXPECT_EQ(StoredTs("Parameter", "S", "TS_FLOW", "REGION1", "DMD1").IsEmpty(), refused);
    EXPECT_EQ(tidGrid.RecordCount(), refused ? 0 : 1);
  }
}

TEST_F(CapacityUnits, UpdateCAPUNITChangesTheValueOrAddsTheRow) {
  selection_.SetEditScenarioName("BASE");
  CTable& table = Table("T", true, 31);
  Select({{"REGION1", {"P1", "P2"}}});
  table.ChangeItem();
  // There is no scenario condition, so a second row for P1, written instead of changing the
  // existing one, would show up as an extra line.
  const auto stored = [this] {
    return testsupport::QueryRows(Db(),
                                  "SELECT Item1, Value, LibraryOperator FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' "
                                  "AND Region = 'REGION1' ORDER BY Item1");
  };
  const std::vector<testsupport::TextRow> before = stored();
  ASSERT_EQ(before.size(), 1u);
  // Only the leading number is kept: "8.76 PJ/GW" is stored as 8.76, in the row P1 already has and
  // with its operator unchanged.
  EXPECT_TRUE(table.Rows().UpdateCAPUNIT("P1", "REGION1", "8.76 PJ/GW"));
  EXPECT_EQ(stored(), (std::vector<testsupport::TextRow>{{"P1", "8.76", before[0][2]}}));

  // P2 has no row yet, so one is added, with operator N; the text 5 reads back as 5.0.
  EXPECT_TRUE(table.Rows().UpdateCAPUNIT("P2", "REGION1", "5"));
  EXPECT_EQ(stored(), (std::vector<testsupport::TextRow>{{"P1", "8.76", before[0][2]}, {"P2", "5.0", "N"}}));
  EXPECT_GT(RowOf("BASE", "PRC_CAPACT", "REGION1"), 0);
  EXPECT_EQ(grid.ActiveCell().row, grid.MaxRows());
}

// The method puts "_" into items[0] before it looks up, so {"x"} at position 0 asks for "_" and
// not for "x". DEM1 has only a COMM unit, so TACT gives the placeholder with the item's name; an
// empty item gives it without one.
TEST_F(CapacityUnits, UnitLookupMovedNamesTheUnitOrWhatIsMissing) {
  CTable& table = Table("T", true, 31);
  struct Case {
    std::vector<std::string> items;
    int position;
    std::string id, description;
  } cases[] = {
      {{"x", "DMD1"}, 1, "PJ", "Petajoules"},
      {{"x", "DEM1", ""}, 2, "{TACTunit}", "{TACTunit}"},
      {{"x", "DEM1"}, 1, "{TACTunit for DEM1}", "{TACTunit for DEM1}"},
      {{"x"}, 0, "{TACTunit for _}", "{TACTunit for _}"},
  };
  for (Case& c : cases) {
    std::string id, description;
    table.Rows().UnitLookupMoved("TACT", c.position, c.items, id, description);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(description, c.description);
    EXPECT_EQ(c.items[0], "_");
  }
}

}  // namespace
