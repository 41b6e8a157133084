/*
 * Checks the printouts of item subsets and of item data: their text against golden files, the
 * questions and warnings shown on the way, the file left in the work folder and the editor command
 * that follows. SetUp fills a model and adjusts its group and parameter tables, Inputs() turns
 * that state into a baseline request, and a test changes its own copy before calling the items
 * functions. Answers have to be queued on the prompt before the call that asks for them. Messages
 * and launch requests pile up within a test, so a second run there either clears them or counts on
 * from the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>
#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "items/item_subsets_printout.h"
#include "items/items_data_printout.h"
#include "items_test.h"
#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Commodities in two regions and in two scenarios whose names have 10 and 11 characters. The
// commodity sets are cut down to four, with two more rows carrying the operator-parameter flag.
class Printouts : public itemstest::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    model.Region("REGION2")
        .Scenario("SCENARIO10")
        .Scenario("SCENARIO_11")
        .Item("REGION1", "E", "ELC", 5, "Electricity")
        .Item("REGION1", "E", "ELC", 69, "Electricity", "SCENARIO10")
        .Item("REGION1", "E", "ELC", 69, "Electricity", "SCENARIO_11")
        .Item("REGION2", "E", "ELC", 69, "Power", "SCENARIO_11")
        .Item("REGION1", "E", "GAS", 5, "  Natural gas  ", "SCENARIO_11")
        .Item("REGION1", "E", "RSD", 3, "Residential demand", "SCENARIO10")
        .Item("REGION1", "E", "COAL", 5, "Coal")
        .Unit("REGION1", "ELC", "COMM", "PJ");
    // Data of ELC for the item data printout: two parameters of the tab's first cluster, the
    // second with a time slice, one of another cluster, one time-independent row.
    const dao::Value null = dao::Value::Null();
    // The first series mixes a gap, a long fraction and large numbers, so the golden file pins how
    // each kind of value is laid out in its year column.
    model.TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}}, {1, null, 3.14159265358979, 1.5e10, 123456.789012, 9999999999.0})
        .TimeSeries({.parameter = "COM_BNDPRD", .items = {"-", "ELC", "-", "ANNUAL"}}, {10, 20, 30, 40, 50, 60})
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "SCENARIO10"}, {2, 2, 2, 2, 2, 2})
        .TimeSeries({.parameter = "FLO_COST", .items = {"PP1", "ELC", "-", "ANNUAL"}}, {7, 7, 7, 7, 7, 7})
        .TimeIndependent({.parameter = "DAM_COST", .items = {"-", "ELC"}}, 2.5);
    dao::Database& db = model.Db();
    // Descriptions of 61 and 62 characters before the first year column (62).
    db.Execute("UPDATE tblPARAMDATA SET Description = ? WHERE Parameter = 'COM_PROJ'",
               {"Projected demand" + std::string(45, '.')});
    // 19 characters and 43 dots make 62, while the 16 and 45 above make 61: one description ends
    // just short of the year column and the other reaches it. Changing either text means
    // recounting its dots.
    db.Execute("UPDATE tblPARAMDATA SET Description = ? WHERE Parameter = 'COM_BNDPRD'",
               {"Bound on production" + std::string(43, '.')});
    // One of the four sets that survive the DELETE below is hidden from the user, so the printout
    // of all sets meets both kinds.
    db.Execute("UPDATE tblGROUPS SET DisplayToUser = False WHERE Component = 'E' AND Flag = 64");
    db.Execute("INSERT INTO tblItemsComments (ScenarioName, Region, Item, Comment) "
               "VALUES ('SCENARIO10', 'REGION1', 'ELC', 'Built for the printout')");
    // Adding 512 sets that bit only where it is still clear; on a row that already had it, the sum
    // would carry into the next bit. The parameters.prt case selects by this bit.
    db.Execute("UPDATE tblPARAMDATA SET GroupFlags = GroupFlags + 512 WHERE Parameter IN ('ACT_BND', 'COM_PROJ', "
               "'PRC_CAPACT')");
    // The same addition for results: bit 2 marks the two rows that the results.prt case asks for
    // with setFlag 2.
    db.Execute("UPDATE tblPARAMRESULTS SET GroupFlags = GroupFlags + 2 WHERE Parameter IN ('VAR_ACT', 'VAR_NCAP')");
    db.Execute("DELETE FROM tblGROUPS WHERE Component = 'E' AND Flag NOT IN (1, 2, 4, 64)");
    // Both flags contain bit 30: 1073741824 is that bit alone, and -1073741824 is 0xC0000000 in 32
    // bits, the same bit with the sign bit. A test for the bit has to work on negative flags too.
    db.Execute(
        "INSERT INTO tblGROUPS (Component, [Group], Description, Flag, NewGroup) VALUES "
        "('E', 'AOPER', 'Operator parameters', 1073741824, 'AOPER'), "
        "('E', 'BOPER', 'Operator parameters too', -1073741824, 'BOPER')");
    OpenFixture();
    // Inputs() copies this path, so it must be set before a test calls it; the launch test expects
    // it at the start of the command.
    settings.TextEditorPath = "editor";
  }

  // Baseline request for the commodity set with flag 4. It reads the open database, the settings
  // and the model's years, so it works only after SetUp. BASE is not among the selected scenarios;
  // a test that needs it replaces the list.
  selector::PrintoutInputs Inputs() {
    selector::PrintoutInputs inputs;
    inputs.component = "E";
    inputs.componentDescription = "Commodity";
    inputs.setDescription = "Energy commodities";
    inputs.setFlag = 4;
    inputs.itemPosition = "2";
    inputs.firstCluster = 11;
    inputs.dataMode = 2;
    inputs.itemNameWidth = Db().FieldSize("tblITEMS", "Item");
    inputs.selectedRegions = {"REGION1", "REGION2"};
    inputs.selectedScenarios = {"SCENARIO10", "SCENARIO_11"};
    // Names and years are appended in pairs, so the same index means the same year in both lists;
    // 2005 would give "T2005" and 2005.
    for (int year : model.Years()) {
      inputs.periodColumnNames.push_back("T" + std::to_string(year));
      inputs.periodYears.push_back(year);
    }
    inputs.databasePath = "/models/Printouts.mdb";
    inputs.workFolder = work.Path().string();
    inputs.textEditor = settings.TextEditorPath;
    // A fixed date instead of the clock keeps a text that carries it identical from run to run.
    inputs.date = "2026/01/02 03:04";
    return inputs;
  }

  // Compares with the golden file; the text written is left in the build folder for a look.
  static void ExpectGolden(const std::string& name, const std::string& text) {
    const std::string golden = testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "tests/items/golden" / name);
    if (text != golden) {
      const fs::path actual = fs::path(testsupport::BuildFolder()) / "golden-actual" / name;
      fs::create_directories(actual.parent_path());
      testsupport::WriteFile(actual, text);
      // A non-fatal failure, so a loop over several golden files goes on and leaves every
      // differing text behind in one run.
      ADD_FAILURE() << name << " differs; written: " << actual;
    }
  }

  std::string PrintoutFile(const char* name) { return testsupport::ReadFile(work.Path() / name); }

  // The test framework builds a new fixture for each test, so no printout of one test is seen by
  // another.
  testsupport::TempDir work;
  launcher::ScriptedLauncher launch;
};

TEST_F(Printouts, ItemSubsetsMatchTheirGoldenFiles) {
  const struct {
    const char* golden;
    // Applied to a fresh Inputs() for each case, so changes do not leak from one case into the
    // next.
    std::function<void(selector::PrintoutInputs&)> change;
    bool allSubsets = false;
  } cases[] = {
      {"one_set.prt", [](auto&) {}},
      {"all_sets_region_first.prt",
       [](auto& in) {
         in.setDescription = "All commodities";
         in.setFlag = 1;
         in.sortByRegion = true;
       },
       true},
      {"region_hidden.prt", [](auto& in) { in.hideForSingleRegion = true; }},
      {"no_regions.prt", [](auto& in) { in.selectedRegions.clear(); }},
      {"parameters.prt",
       [](auto& in) {
         in.component = "P";
         in.componentDescription = "Parameter";
         in.parameterTab = true;
         in.dataMode = 1;
         in.setDescription = "  Chosen parameters ";
         // Bit 512 is the one SetUp added to three parameters; bit 1 is combined with it, giving
         // 513.
         in.setFlag = 512 + 1;
       }},
      {"results.prt",
       [](auto& in) {
         in.component = "R";
         in.componentDescription = "Result Parameter";
         in.parameterTab = true;
         in.dataMode = 3;
         in.setDescription = "Chosen results";
         in.setFlag = 2;
       }},
  };
  for (const auto& c : cases) {
    selector::PrintoutInputs inputs = Inputs();
    c.change(inputs);
    ExpectGolden(c.golden, items::ItemSubsetsText(Db(), inputs, false, c.allSubsets));
  }
}

TEST_F(Printouts, AParameterSubsetWithoutFlagBitsListsEveryParameter) {
  selector::PrintoutInputs inputs = Inputs();
  inputs.parameterTab = true;
  inputs.dataMode = 1;
  // The smallest 32-bit number has only its sign bit set. It has to behave like 0, as no flag at
  // all, and not as a filter that matches few or no rows.
  for (std::int32_t flag : {0, std::numeric_limits<std::int32_t>::min()}) {
    inputs.setFlag = flag;
    const std::string text = items::ItemSubsetsText(Db(), inputs, false, false);
    // Cuts the text at the last run of 69 dashes, leaving the rule and the rows under it. Without
    // such a rule, substr would throw and fail the test.
    const auto listed = text.substr(text.rfind(std::string(69, '-')));
    // The rule's own line break is taken off: three parameters under it would give four breaks,
    // and 4 - 1 = 3.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n') - 1,
              Db().Scalar("SELECT COUNT(*) FROM tblPARAMDATA").ToLong())
        << flag;
  }
}

TEST_F(Printouts, TheSetOfAllItemsAsksWhetherToPrintEveryOtherSet) {
  const std::string question = "Do you also wish to print ALL subsets for component Commodity?";
  const std::string notice =
      "First the set of all items for component Commodity will be printed,\n"
      "followed by the remaining subsets in alphabetical order by subset name.";
  selector::PrintoutInputs inputs = Inputs();
  inputs.setFlag = 1;
  inputs.setDescription = "All commodities";
  const std::string path = (work.Path() / "ItemSubsets.prt").string();

  // Answers are used in order: Yes for the question, then OK for the notice about the printing
  // order.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  items::PrintItemSubsets(prompt, launch, Db(), inputs, false);
  // Fatal on a wrong count, because the lines below index both messages.
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, question);
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::YesNo);
  // The second button is No, so printing every set takes a deliberate choice.
  EXPECT_EQ(prompt.Messages()[0].defaultButton, 2);
  EXPECT_EQ(prompt.Messages()[1].text, notice);
  EXPECT_EQ(PrintoutFile("ItemSubsets.prt"), items::ItemSubsetsText(Db(), inputs, false, true));
  // The path is quoted within the command, which keeps a folder name with spaces together as one
  // argument.
  EXPECT_EQ(launch.Requests().back(),
            (launcher::ScriptedLauncher::Request{launcher::ScriptedLauncher::Kind::Program, "editor \"" + path + "\""}));

  // Only the prompt is cleared. The launcher keeps its requests, hence the totals of 2 and 3
  // further down.
  prompt.Clear();
  prompt.Press(ui::Answer::No);
  items::PrintItemSubsets(prompt, launch, Db(), inputs, false);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{question});
  // The same file is written again, now with the one set alone, so nothing of the longer first
  // printout may remain.
  EXPECT_EQ(PrintoutFile("ItemSubsets.prt"), items::ItemSubsetsText(Db(), inputs, false, false));
  EXPECT_EQ(launch.Requests().size(), 2u);

  prompt.Clear();
  inputs.setFlag = 4;  // any other set: no question
  items::PrintItemSubsets(prompt, launch, Db(), inputs, false);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_EQ(launch.Requests().size(), 3u);
}

TEST_F(Printouts, APrintoutThatCannotBeWrittenWarnsAndKeepsTheOlderFile) {
  const fs::path old = work.Path() / "ItemSubsets.prt";
  testsupport::WriteFile(old, "older printout\n");
  prompt.Press(ui::Answer::OK);
  {
    // The older file is written before this limit applies, and the limit object goes out of scope
    // before the checks run.
    testsupport::FileSizeLimit limit(64);  // the printout is longer
    items::PrintItemSubsets(prompt, launch, Db(), Inputs(), false);
  }
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("The printout " + old.string() + " could not be written: "))
      << prompt.Messages()[0].text;
  EXPECT_EQ(PrintoutFile("ItemSubsets.prt"), "older printout\n");
  // The older file must be the only one in the folder: a failed write may not leave a partial or
  // temporary file beside it.
  EXPECT_EQ(testsupport::FilesIn(work.Path()), std::set<std::string>{"ItemSubsets.prt"});
  EXPECT_TRUE(launch.Requests().empty());
}

TEST_F(Printouts, AFailingQueryWarnsAndWritesNothing) {
  // tblITEMS stays, since Inputs() still reads a field size from it; the failure has to come from
  // the printout's own queries.
  Db().Execute("DROP TABLE tblItemsComments");
  Db().Execute("DROP TABLE tblSETS");
  prompt.Press(ui::Answer::OK);
  items::PrintItemSubsets(prompt, launch, Db(), Inputs(), false);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("The printout " + (work.Path() / "ItemSubsets.prt").string() +
                                            " could not be written: "))
      << prompt.Texts()[0];
  EXPECT_FALSE(fs::exists(work.Path() / "ItemSubsets.prt"));
  EXPECT_TRUE(launch.Requests().empty());
}

TEST_F(Printouts, ItemDataIsOnlyToldAboutInTheTimesFamily) {
  prompt.Press(ui::Answer::OK);
  selector::PrintoutInputs inputs = Inputs();
  // An item is selected, as "item!region", so the message cannot be put down to an empty
  // selection. Inputs() leaves timesFamily at its default, which is the family tested here.
  inputs.selectedItemRegions = {"ELC!REGION1"};
  items::PrintItemsData(prompt, launch, Db(), inputs, false);
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Right now the 'File, Print Item(s) Data...' facility doesn't work in ZORVEL-TIMES."});
  EXPECT_FALSE(fs::exists(work.Path() / "ItemsData.prt"));
  EXPECT_TRUE(launch.Requests().empty());
}

TEST_F(Printouts, ItemDataOfTheOtherFamilyMatchesItsGoldenFile) {
  selector::PrintoutInputs inputs = Inputs();
  inputs.timesFamily = false;
  // BASE replaces SCENARIO_11, the only scenario in which SetUp declares GAS, so GAS is selected
  // without a declaration while ELC has one in both.
  inputs.selectedScenarios = {"BASE", "SCENARIO10"};
  inputs.selectedItemRegions = {"ELC!REGION1", "GAS!REGION1"};  // GAS is declared in neither
  items::PrintItemsData(prompt, launch, Db(), inputs, false);
  ExpectGolden("items_data.prt", PrintoutFile("ItemsData.prt"));
  // Two selected items still share one file and open the editor once.
  EXPECT_EQ(launch.Requests().size(), 1u);
}

}  // namespace
