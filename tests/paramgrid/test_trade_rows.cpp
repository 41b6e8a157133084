// The check of a bilateral trade row against the model's regions and the process topology: an
// export technology EXP1 of REGION1 sends electricity ELC1 to the import technology IMP1 of
// REGION2 in the time slice SUMMER.

#include "grid_controller_testing.h"

namespace {

using gridtest::kEdit;

// The two sets are separate bits, so an item can be in both: ELC1 of REGION1 gets 4 | 64 = 68,
// ELC1 of REGION2 only 64, and GAS only 4.
constexpr std::int32_t kNrg = 4, kElc = 64;

// Fills the model's tables by plain SQL before a test opens the grid. Nearly every wrong value the
// tests try is one that exists elsewhere in this small model, so a refusal shows that the columns
// are compared with each other and not just looked up.
class TradeRows : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    Exec(
        "INSERT INTO tblPARAMDATA (Parameter, Component1, Component2, Component3, Component4, Component5, "
        "Component6, GroupFlags2, GroupFlags4, Cluster6, TID) "
        "VALUES ('BI_TRD(ELC)', 'T', 'E', 'X', 'S', 'T', 'E', 4, 1, 41, False)");
    Item("REGION1", "E", "ELC1", kNrg | kElc);
    Item("REGION1", "E", "GAS", kNrg);
    Item("REGION2", "E", "ELC1", kElc);  // the import side is tested against the ELC set
    Item("REGION1", "S", "SUMMER", 1);
    for (const char* process : {"EXP1", "EXPB"}) Item("REGION1", "T", process, 1);
    for (const char* process : {"IMP1", "IMPX"}) Item("REGION2", "T", process, 1);
    Topology("INP(ENT)x", "REGION1", "EXP1", "ELC1");
    // GAS is a real commodity of REGION1 with an exporter of its own. Putting it beside EXP1
    // therefore fails because EXP1 does not export it, not because the name is unknown.
    Topology("INP(ENT)x", "REGION1", "EXPB", "GAS");
    Topology("OUT(ENT)r", "REGION2", "IMP1", "ELC1");
    // IMPX has the same topology as IMP1. Only its name sets it apart: the export technology is
    // EXP1, and the ending "1" is matched by IMP1 but not by IMPX.
    Topology("OUT(ENT)r", "REGION2", "IMPX", "ELC1");
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("BASE");
    Model().OtherFamilyFlags.ELC = kElc;
  }
  void Exec(const std::string& sql, const dao::Params& params = {}) { Db().Execute(sql, params); }
  // The item row is kept if it is there already, but the flags in tblSETS are overwritten, not
  // combined. A second call for the same region and item must therefore pass all the bits wanted.
  void Item(const std::string& region, const std::string& component, const std::string& item, std::int32_t flags) {
    Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES (?, ?, ?) ON CONFLICT (Region, Item) DO NOTHING",
         {component, region, item});
    Exec(
        "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET GroupFlags = excluded.GroupFlags",
        {region, item, flags});
  }
  // Writes one topology row within a single region. The columns it does not use hold "-", not null
  // or empty text.
  void Topology(const std::string& parameter, const std::string& region, const std::string& process,
                const std::string& commodity) {
    Exec(
        "INSERT INTO tblTDATA (ScenarioName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6) "
        "VALUES ('BASE', ?, ?, '-', ?, ?, '-', '-', '-', '-')",
        {parameter, region, process, commodity});
  }
};

// Each refused case differs from the valid row in one column, so the message names the check that
// stopped it. An empty expected message means that the row is accepted without a word.
TEST_F(TradeRows, EachColumnOfATradeRowIsCheckedInTurn) {
  using Row = std::vector<std::string>;  // parameter, Region, Region2, Item1 .. Item6
  const Row valid = {"BI_TRD(ELC)", "REGION1", "REGION2", "EXP1", "ELC1", "-", "SUMMER", "IMP1", "ELC1"};
  // Works on a copy, so the changes of one case never reach the next.
  const auto with = [&](size_t index, const std::string& value) {
    Row row = valid;
    row[index] = value;
    return row;
  };
  const std::string technology2 =
      "Invalid entry in Technology2 column! Not a valid Import Technology or P does not match P for Export Technology!";
  const struct {
    const char* name;
    Row row;
    std::string message;
  } cases[] = {
      {"a valid row", valid, ""},
      {"another parameter", {"NCAP_COST", "", "", "", "", "x", "", "", ""}, ""},
      {"unknown region", with(1, "NOWHERE"), "Invalid entry in Region column! Not a valid region!"},
      {"same regions", with(2, "REGION1"), "Invalid entry in Region2 column! Region2 must differ from Region."},
      // Another letter case differs, and is then a region of the model with no import technology.
      {"same region in other case", with(2, "region1"), technology2},
      {"unknown region2", with(2, "NOWHERE"), "Invalid entry in Region2 column! Not a valid region!"},
      {"part of a technology's name", with(3, "EXP"),
       "Invalid entry in Technology column! Not a valid Export Technology!"},
      {"not the exported commodity", with(4, "GAS"),
       "Invalid entry in Commodity column! Not the commodity that the Export Technology exports!"},
      {"item3 not a dash", with(5, "_"), "Invalid entry in Item3 column! Not '-' !"},
      {"unknown time slice", with(6, "WINTER"), "Invalid entry in TimeSlice column! Not a valid Time-Slice!"},
      {"import technology ending otherwise", with(7, "IMPX"), technology2},
      {"not the imported commodity", with(8, "GAS"),
       "Invalid entry in Commodity2 column! Not the commodity that the Import Technology imports!"},
  };
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}});
  table.ChangeItem();
  const int addRow = grid.MaxRows();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same grid row serves all cases. Each case writes all nine cells, so nothing of the case
    // before is left over. Index 0 goes to column 2, and columns 4 to 11 take indexes 1 to 8
    // (column 7 takes 7 - 3 = 4, the commodity); column 3 is not written.
    grid.SetCellText(2, addRow, c.row[0]);
    for (int col = 4; col <= 11; ++col) grid.SetCellText(col, addRow, c.row[static_cast<size_t>(col - 3)]);
    // Messages pile up over the cases, so the count is compared with the one before the check and
    // not with zero.
    const size_t before = prompt.Messages().size();
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);
    EXPECT_EQ(table.Copier().CheckBiTradeRow(addRow), c.message.empty());
    // This must stop the test on a mismatch, because the text check below reads the last message
    // and would otherwise see none or that of an earlier case.
    ASSERT_EQ(prompt.Messages().size(), before + (c.message.empty() ? 0 : 1));
    if (!c.message.empty()) {
      EXPECT_EQ(prompt.Messages().back().text, c.message);
    }
  }
}

// Uses the row that is valid in the test above and changes only the model's ELC mask. The export
// side still passes, since 68 & 4 is not zero, while ELC1 of REGION2 has 64 & 4 = 0, so the
// refusal comes from the import side.
TEST_F(TradeRows, AnImportTechnologyOfANonElcCommodityIsTestedAgainstTheTradedSet) {
  Model().OtherFamilyFlags.ELC = 0;  // ELC1 then counts as an ordinary commodity
  CTable& table = Table("T", false, 31);
  Select({{"REGION1", {"P1"}}});
  table.ChangeItem();
  const int addRow = grid.MaxRows();
  const std::vector<std::string> row = {"BI_TRD(ELC)", "REGION1", "REGION2", "EXP1", "ELC1",
                                        "-",           "SUMMER",  "IMP1",    "ELC1"};
  grid.SetCellText(2, addRow, row[0]);
  for (int col = 4; col <= 11; ++col) grid.SetCellText(col, addRow, row[static_cast<size_t>(col - 3)]);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(table.Copier().CheckBiTradeRow(addRow));  // ELC1 of REGION2 is not in NRG
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the message and leaves its remaining words open.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Invalid entry in Technology2 column!", 0), 0u);
}

}  // namespace
