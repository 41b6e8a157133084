// The item popup's seven copy and update entries on a library model in a main window, through the
// bulk copy command, with a scripted region copy dialog: each writes what its operation says, logs
// under its operation's heading and, with ambiguous operator parameters, warns.

#include <gtest/gtest.h>

#include <QAction>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "copy/bulk_copy_setup.h"
#include "copy/region_copy_port.h"
#include "items/item_commands_test.h"
#include "library_copy_model.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "scripted_region_copy.h"
#include "support/files.h"
#include "support/table_digests.h"

namespace {

using copyitems::RegionCopyResult;

struct EntryCase {
  const char* entry;
  std::int32_t mode;
  const char* key;  // the selected entry of the process list
  RegionCopyResult answer;
  std::vector<std::pair<const char*, long long>> counts;  // query, its count after the copy
};

void PrintTo(const EntryCase& entry, std::ostream* out) { *out << entry.entry; }

RegionCopyResult Answer(const char* originRegion, const char* destinationScenario, std::vector<std::string> regions,
                        const char* item) {
  return {.OKPressed = true, .OriginScenarioSelected = "BASE", .OriginRegionSelected = originRegion,
          .DestinationScenarioSelected = destinationScenario, .RegionsSelected = std::move(regions),
          .ItemList = {item}, .NoItemsInList = 1};
}

constexpr const char* kLocalInS1 = "SELECT count(*) FROM tblSETS WHERE Item = 'P1' AND Region = 'REGION1' AND "
                                   "ScenarioName = 'S1'";
constexpr const char* kLocalInBase = "SELECT count(*) FROM tblSETS WHERE Item = 'P1' AND Region = 'REGION1' AND "
                                     "ScenarioName = 'BASE'";
constexpr const char* kLocalRowsInS1 = "SELECT count(*) FROM tblTDATA WHERE Item1 = 'P1' AND ScenarioName = 'S1' AND "
                                       "Parameter = 'NCAP_COST' AND T2005 = 3";
// The child PADD of REGION1 with its NCAP_COST values after the library's and the operators'.
constexpr const char* kChildUpdated = "SELECT count(*) FROM tblTDATA WHERE Region = 'REGION1' AND Item1 = 'PADD' AND "
                                      "Parameter = 'NCAP_COST' AND ScenarioName = 'BASE' AND T2005 = 14 AND T2010 = 26";

const EntryCase kCases[] = {
    {"mnuPopupCopyItemsToScenario", 0, "P1!REGION1", Answer("REGION1", "S1", {"REGION1"}, "P1"),
     {{kLocalInS1, 1}, {kLocalRowsInS1, 1}, {kLocalInBase, 1}}},
    {"mnuPopupMoveItemsToScenario", 1, "P1!REGION1", Answer("REGION1", "S1", {"REGION1"}, "P1"),
     {{kLocalInS1, 1}, {kLocalRowsInS1, 1}, {kLocalInBase, 0}}},
    {"mnuPopupCopyLibraryItemsToRegions", 2, "PMUL!_LIBRARY", Answer("_LIBRARY", "BASE", {"REGION3"}, "PMUL"),
     {{"SELECT count(*) FROM tblSETS WHERE Item = 'PMUL' AND Region = 'REGION3'", 1},
      {"SELECT count(*) FROM tblTDATA WHERE Item1 = 'PMUL' AND Region = 'REGION3' AND Parameter = 'NCAP_COST'", 1}}},
    {"mnuPopupCopyLocalItemsToLibraryRegion", 3, "P1!REGION1", Answer("REGION1", "BASE", {"_LIBRARY"}, "P1"),
     {{"SELECT count(*) FROM tblSETS WHERE Item = 'P1' AND Region = '_LIBRARY'", 1}}},
    {"mnuPopupCopyLocalItemsToRegions", 4, "P1!REGION1", Answer("REGION1", "BASE", {"REGION2"}, "P1"),
     {{"SELECT count(*) FROM tblSETS WHERE Item IN ('P1', 'C1') AND Region = 'REGION2'", 2}}},
    {"mnuPopupUpdateLibraryItemsInRegions", 5, "PADD!_LIBRARY",
     Answer("_LIBRARY", "BASE", {"REGION1", "REGION3"}, "PADD"),
     {{kChildUpdated, 1}, {"SELECT count(*) FROM tblSETS WHERE Item = 'PADD' AND Region = 'REGION3'", 0}}},
    {"mnuPopupUpdateLocalChildItemsInRegions", 6, "PADD!REGION1", Answer("_LIBRARY", "BASE", {"REGION1"}, "PADD"),
     {{kChildUpdated, 1}}},
};

// The library copy model in a main window, with a local process P1 of REGION1 whose row names the
// commodity C1, and PADD already a child in REGION1 (of other values).
class BulkCopyEntries : public itemstest::ItemCommandsTest {
 protected:
  BulkCopyEntries()
      : ItemCommandsTest({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    copytest::BuildLibraryCopyModel(model);
    model.Item("REGION1", "E", "C1", 5, "Local commodity")
        .Item("REGION1", "T", "P1", 1, "Local process")
        .TimeSeries({.region = "REGION1", .parameter = "FLO_COST", .items = {"P1", "C1"}}, {1.0, 2.0})
        .TimeSeries({.region = "REGION1", .parameter = "NCAP_COST", .items = {"P1"}}, {3.0, 4.0})
        .Item("REGION1", "T", "PADD", 1, "Library PADD")
        .TimeSeries({.region = "REGION1", .parameter = "NCAP_COST", .items = {"PADD"}}, {1.0, 1.0});
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
    Selection().SetEditScenarioName("BASE");
    Home().Services().copyDialogs = &regionCopy;
  }
  std::string LogPath() {
    return folders::JoinPath(folders::ProgramPath(Home().ProgramSettings().WorkFolder),
                             "CopyLibraryOrLocalItemsToRegions.log");
  }
  std::string Log() { return testsupport::ReadFile(LogPath()); }

  copytest::ScriptedRegionCopy regionCopy;
};

class BulkCopyEntry : public BulkCopyEntries, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BulkCopyEntry, WritesWhatItsOperationSays) {
  const EntryCase& entry = GetParam();
  ShowItem("T", entry.key);
  regionCopy.answer = entry.answer;
  Home().MenuEntry(entry.entry)->trigger();

  ASSERT_EQ(regionCopy.shown.size(), 1u) << "the dialog is asked once";
  EXPECT_EQ(regionCopy.shown[0].operation, copyitems::CopyOrUpdateOperation(entry.mode));
  EXPECT_EQ(regionCopy.shown[0].variant, entry.mode == 6 ? copyitems::RegionCopyVariant::frmCopyWithSelectRegions2
                                              : copyitems::RegionCopyVariant::frmCopyWithSelectRegions);
  EXPECT_TRUE(prompt.Texts().empty()) << prompt.Texts().front();
  for (const auto& [query, expected] : entry.counts) EXPECT_EQ(Count(query), expected) << query;
  EXPECT_TRUE(Log().starts_with("Log file for " + regionCopy.shown[0].operation + "\n"));
}

INSTANTIATE_TEST_SUITE_P(SevenEntries, BulkCopyEntry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.entry).substr(8); });

TEST_F(BulkCopyEntries, AmbiguousOperatorParametersAreWarnedOfWithTheLogsPath) {
  ShowItem("T", "PAMB!_LIBRARY");
  regionCopy.answer = Answer("_LIBRARY", "BASE", {"REGION2"}, "PAMB");
  prompt.Press(ui::Answer::OK);
  Home().MenuEntry("mnuPopupCopyLibraryItemsToRegions")->trigger();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const std::string log = LogPath();
  EXPECT_EQ(prompt.Messages()[0].text,
            "Ambiguous use of Operator Parameters detected - see file " + log + " for details.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(prompt.Messages()[0].title, "");
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PAMB' AND Region = 'REGION2'"), 1);
}

// Without a region copy dialog in the services the entry stops with the warning that names what
// is missing, where an empty slot once answered as if the user had cancelled.
TEST_F(BulkCopyEntries, WithoutCopyDialogsAnEntrySaysThatNoneIsProvidedAndCopiesNothing) {
  ShowItem("T", "P1!REGION1");
  Home().Services().copyDialogs = nullptr;
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  Home().MenuEntry("mnuPopupCopyLocalItemsToRegions")->trigger();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_NE(prompt.Texts()[0].find("No CopyDialogs is provided"), std::string::npos) << prompt.Texts()[0];
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

}  // namespace
