/*
 * Copies one region's data between the open database and a second file in both directions and
 * compares the merged rows, the progress texts and the messages with fixed expectations.
 * TransferRegionData does the copy and throws on failure; RunTransfer wraps it with checks
 * beforehand, messages and a true or false result. Tests of a failure take a digest of the tables
 * first and compare it afterwards, which shows that nothing was left half written. Answers to
 * message boxes are queued on the prompt before the call that shows them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "region_transfer_test.h"
#include "regions/region_transfer.h"
#include "regions/region_transfer_dialog.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using testsupport::QueryColumn;

// One query with the rows it must give. The region is bound to the single placeholder, so the same
// kind of list serves R1 after an import and R2 after an export.
struct Expected {
  const char* what;
  const char* sql;  // over region ? of the target
  std::vector<std::string> rows;
};

// Keeps the progress texts in the order shown and drops the number passed with them. It never asks
// to cancel, so a transfer ends by finishing or by failing.
class RecordingProgress : public core::Progress {
 public:
  void Show(const std::string& text, double) override { texts.push_back(text); }
  bool CancelRequested() override { return false; }
  std::vector<std::string> texts;
};

class RegionTransfer : public regionstest::RegionTransferTest {
 protected:
  // Rows are compared in order, so a query that can give several rows needs an ORDER BY. Columns
  // are joined with || into one string, and since || gives Null when one side is Null, nullable
  // columns go through coalesce.
  void Check(dao::Database& target, const std::string& region, const std::vector<Expected>& expectations) {
    for (const Expected& e : expectations) EXPECT_EQ(QueryColumn(target, e.sql, {region}), e.rows) << e.what;
  }
};

TEST_F(RegionTransfer, ImportMergesTheRegionIntoTheOpenDatabase) {
  RecordingProgress progress;
  {
    // The source handle lives only in this block, so the other file is released before the results
    // are read.
    auto source = dao::Database::Open(other.Path(), dao::OpenMode::Shared);
    regions::TransferRegionData(*source, Db(), Periods(), "R1", "R1", {}, &progress);
  }
  // One text is shown for each table, before that table is copied, so ten tables count down from
  // 10 to 1. The plural stays as it is for the last one.
  const std::vector<std::string> countdown = {
      "10 tables remaining...", "9 tables remaining...", "8 tables remaining...", "7 tables remaining...",
      "6 tables remaining...",  "5 tables remaining...", "4 tables remaining...", "3 tables remaining...",
      "2 tables remaining...",  "1 tables remaining..."};
  EXPECT_EQ(progress.texts, countdown);
  // The merge has three outcomes: a row in both takes the source's values (PP1), a row only in the
  // source is added (PP2), and one only in the target stays (OWN1). Some item kinds are exempt:
  // FEQ and TRADE keep their own description and set flags, and DAY is not added at all. Null
  // counts as a value, so PP1's T2005 becomes Null, but its I/E code 3 survives while the new PP2
  // row gets 0.
  Check(Db(), "R1",
        {
            {"descriptions overwritten, added and kept",
             "SELECT Item || ':' || Component || ':' || Description FROM tblITEMS WHERE Region = ? "
             "AND Item IN ('PP1', 'PP2', 'ELC', 'OWN1', 'FEQ', 'TRADE', 'DAY') ORDER BY Item",
             {"ELC:E:Electricity A", "FEQ:E:Equation B", "OWN1:T:Own in B", "PP1:T:Plant from A", "PP2:T:Only in A",
              "TRADE:H:Inter-regional trade"}},
            {"set memberships: overwritten for PP1, TRADE (H) and FEQ left alone, DAY (W) not added",
             "SELECT Item || ':' || GroupFlags FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = ? "
             "AND Item IN ('PP1', 'PP2', 'OWN1', 'FEQ', 'TRADE', 'DAY') ORDER BY Item",
             {"FEQ:5", "OWN1:1", "PP1:3", "PP2:1", "TRADE:1"}},
            {"units: overwritten and added, TRADE's through its existing item; DAY and TOTAL_COM left behind",
             "SELECT Item || ':' || UnitComponent || ':' || UnitID FROM tblITEMSUNITS WHERE Region = ? "
             "AND Item <> '_' ORDER BY Item, UnitComponent",
             {"ELC:COMM:PJ", "OWN1:TCAP:GW", "PP1:TCAP:GW", "PP2:TCAP:GW", "TRADE:COMM:PJ"}},
            {"comments where the target has the set row: ANNUAL, TOTAL_COM, FEQ and TRADE too, not DAY",
             "SELECT Item || ':' || Comment FROM tblItemsComments WHERE ScenarioName = 'BASE' AND Region = ? "
             "ORDER BY Item",
             {"ANNUAL:Annual A", "FEQ:FEQ A", "OWN1:Own B", "PP1:Comment A", "TOTAL_COM:Total A", "TRADE:Trade A"}},
            {"time series: Null over a number, the I/E code kept when overwritten, the default on a new row",
             "SELECT Parameter || ':' || Item1 || ':' || coalesce(T2005, 'null') || ':' || coalesce(T2010, 'null') || "
             "':' || IEOptCode || ':' || LibraryOperator || ':' || HasComment FROM tblTDATA WHERE Region = ? "
             "ORDER BY Parameter, Item1",
             {"ACT_BND:OWN1:5.0:null:3:N:0", "ACT_BND:PP1:null:2.0:3:U:1", "NCAP_COST:PP2:null:7.0:0:N:0"}},
            {"time-independent values, Null included",
             "SELECT Item1 || ':' || coalesce(Value, 'null') FROM tblTIDDATA WHERE Region = ? AND Parameter = 'PRC_CAPACT' "
             "ORDER BY Item1",
             {"PP1:31.5", "PP2:null"}},
            {"time-series comments", "SELECT Item1 || ':' || Comment FROM tblTDataComments WHERE Region = ?",
             {"PP1:Data A"}},
            {"time-independent comments", "SELECT Item1 || ':' || Comment FROM tblTIDDataComments WHERE Region = ?",
             {"PP1:TID A"}},
            {"rows of the second region R2 and of another scenario stay behind",
             "SELECT Parameter FROM tblTDATA WHERE Region = ? AND (Region2 <> '-' OR ScenarioName <> 'BASE')",
             {}},
        });
  // Since DAY is not added, a unit or comment row copied for it would name an item the region does
  // not have.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(RegionTransfer, ExportMergesAnOpenRegionIntoARegionOfTheOtherFile) {
  {
    auto target = dao::Database::Open(other.Path(), dao::OpenMode::Shared);
    // An export is the same call with the databases swapped. The region names may differ, and a
    // null progress is accepted.
    regions::TransferRegionData(Db(), *target, Periods(), "R1", "R2", {}, nullptr);
  }
  // Everything is read under R2, the target's name, although the rows came from R1. PP1 was there
  // and is overwritten except for its I/E code 3; OWN1 is new and gets code 0.
  Check(other.Db(), "R2",
        {
            {"items", "SELECT Item || ':' || Description FROM tblITEMS WHERE Region = ? AND Component = 'T' ORDER BY Item",
             {"OWN1:Own in B", "PP1:Plant from B", "TOTAL_PRC:All processes"}},
            {"units", "SELECT Item || ':' || UnitID FROM tblITEMSUNITS WHERE Region = ? AND Item <> '_' ORDER BY Item",
             {"ELC:PJ", "OWN1:GW", "PP1:MW"}},
            {"comments", "SELECT Item || ':' || Comment FROM tblItemsComments WHERE Region = ? ORDER BY Item",
             {"OWN1:Own B", "PP1:Comment B"}},
            {"time series: R2's own I/E code kept, the default on the new row",
             "SELECT Item1 || ':' || T2005 || ':' || coalesce(T2010, 'null') || ':' || IEOptCode FROM tblTDATA "
             "WHERE Region = ? ORDER BY Item1",
             {"OWN1:5.0:null:0", "PP1:9.0:9.0:3"}},
            {"time-independent",
             "SELECT Item1 || ':' || Value FROM tblTIDDATA WHERE Region = ? AND Parameter = 'PRC_CAPACT'",
             {"PP1:1.0"}},
        });
  EXPECT_EQ(QueryColumn(other.Db(), "SELECT Description FROM tblITEMS WHERE Region = 'R1' AND Item = 'PP1'"),
            std::vector<std::string>{"Plant from A"})
      << "the other regions of the target stay as they were";
  EXPECT_EQ(testsupport::RowsNamingMissingItems(other.Db()), std::vector<std::string>{});
}

TEST_F(RegionTransfer, AnErrorRollsTheWholeTransferBack) {
  // Makes the copy fail partway, after other tables have already been written. The digest is taken
  // after the trigger exists, so the trigger is part of the state to return to.
  Db().Execute("CREATE TRIGGER refuseTid BEFORE INSERT ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'refused here'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  RecordingProgress progress;
  prompt.Press(ui::Answer::OK);
  // The true selects import, which makes the open database the target. The error comes back as a
  // message and a false result, not as an exception.
  EXPECT_FALSE(regions::RunTransfer(prompt, Opened(), TimesFamily(), true, other.Path(), "R1", "R1", {}, &progress));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Unexpected Error");
  // The start and the trigger's own text are checked apart, because the error number between them
  // is not fixed here.
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("An unexpected error occurred during the Import process:\r\nError#"))
      << prompt.Messages()[0].text;
  EXPECT_NE(prompt.Messages()[0].text.find("refused here"), std::string::npos) << prompt.Messages()[0].text;
  ASSERT_FALSE(progress.texts.empty());
  EXPECT_EQ(progress.texts.back(), "Error occurred");
  // The error text comes last, so the one before it names the failing step: six tables done out of
  // ten leave 4, shown as the seventh begins.
  EXPECT_EQ(progress.texts[progress.texts.size() - 2], "4 tables remaining...") << "the seventh table failed";
}

TEST_F(RegionTransfer, TheLibraryMapCopiesRunLastInTheSameTransaction) {
  std::vector<std::string> calls;
  // Two callbacks run after the table copy. The first records its arguments, and the second
  // throws, so the test sees both the order and what a late failure undoes.
  const regions::LibraryMapCopies mapCopies{
      [&](dao::Database& source, dao::Database& target, std::string_view sourceScenario, std::string_view sourceRegion,
          std::string_view targetScenario, std::string_view targetRegion) {
        // The callback must get the open connection itself: writes made through a second
        // connection would not belong to the transaction that is rolled back.
        EXPECT_EQ(&target, &Db());
        calls.push_back("technologies " + std::string(sourceScenario) + " " + std::string(sourceRegion) + " " +
                        std::string(targetScenario) + " " + std::string(targetRegion));
      },
      [&](dao::Database&, dao::Database& target, std::string_view, std::string_view, std::string_view,
          std::string_view) {
        calls.push_back("parameters");
        // The code and the text reach the message as Error#3078 and its sentence; the table name
        // given as third argument does not appear there.
        throw dao::DbError(dao::err::kTableNotFound, "The table is missing.", "tblMapLibraryTechnologyParametersToDatabase");
      }};
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(regions::RunTransfer(prompt, Opened(), TimesFamily(), true, other.Path(), "R1", "R1", mapCopies, nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{"technologies BASE R1 BASE R1", "parameters"}));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(prompt.Messages().at(0).text,
            "An unexpected error occurred during the Import process:\r\nError#3078 - The table is missing.");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

TEST_F(RegionTransfer, CompletionMessagesNameTheRegionsAndTheFile) {
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  RecordingProgress progress;
  EXPECT_TRUE(regions::RunTransfer(prompt, Opened(), TimesFamily(), true, other.Path(), "R1", "R1", {}, &progress));
  EXPECT_EQ(progress.texts.back(), "Import Complete");
  // The source region is named first in either direction. With false the open database's R1 is the
  // source and the file's R2 the target.
  EXPECT_TRUE(regions::RunTransfer(prompt, Opened(), TimesFamily(), false, other.Path(), "R1", "R2", {}, &progress));
  EXPECT_EQ(progress.texts.back(), "Export Complete");
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "Import Complete");
  EXPECT_EQ(prompt.Messages()[0].text, "Region 'R1' from '" + other.Path() + "' has been imported into region 'R1'");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(prompt.Messages()[1].title, "Export Complete");
  EXPECT_EQ(prompt.Messages()[1].text, "Region 'R1' has been exported to region 'R2' in '" + other.Path() + "'");
}

TEST_F(RegionTransfer, APeriodColumnTheOtherFileLacksFailsTheCopy) {
  // Only the list of period columns in memory grows; no table gains T2050. The copy is called
  // directly, without RunTransfer's checks, so the missing column shows up as a database error
  // during the copy.
  Opened().Periods.PeriodColumnNames.push_back("T2050");
  auto source = dao::Database::Open(other.Path(), dao::OpenMode::Shared);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  EXPECT_THROW(regions::TransferRegionData(*source, Db(), Periods(), "R1", "R1", {}, nullptr), dao::DbError);
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

// The transfer checks what it can copy before it writes: the open database's period years and the
// file's, and the width of every item name it would write.
TEST_F(RegionTransfer, OtherPeriodYearsOrNamesTooWideAreRefusedBeforeAnythingIsWritten) {
  // Opens the other file for one change and closes it on return, so no handle of the test is left
  // on it when RunTransfer opens it.
  const auto onOther = [&](const std::function<void(dao::Database&)>& change) {
    auto db = dao::Database::Open(other.Path());
    change(*db);
  };
  // The other file must hold names of 18 and 21 characters for the cases below, while the open
  // database stays at 16.
  onOther([](dao::Database& db) {
    db.ResizeTextField("tblITEMS", "Item", 24);
    db.ResizeTextField("tblTDATA", "Item1", 24);
  });
  const auto execute = [&](const std::string& sql) { onOther([&](dao::Database& db) { db.Execute(sql); }); };
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::function<void()> undo;
    std::string title;
    std::string text;  // "FILE", where it stands, for the other file's path
  };
  // A reference to the open database's own list, so that a case can add a year and take it away
  // again.
  std::vector<std::string>& periods = Opened().Periods.PeriodColumnNames;
  // The cases share both databases, so each one relies on the undo of the one before. The last has
  // no undo and must stay last: its T2060 column remains for the export at the end.
  const Case cases[] = {
      {"the file lacks a year of the open database", [&] { periods.push_back("T2050"); }, [&] { periods.pop_back(); },
       "Different Period Years", "The file 'FILE' lacks the period years 2050 of the open database."},
      {"an item name too wide for the open database",
       [&] {
         execute("INSERT INTO tblITEMS (Component, Region, Item, Description) "
                 "VALUES ('T', 'R1', 'PP_OF_EIGHTEEN_CHS', 'Wide')");
       },
       [&] { execute("DELETE FROM tblITEMS WHERE Item = 'PP_OF_EIGHTEEN_CHS'"); }, "Item Name Too Long",
       "The item 'PP_OF_EIGHTEEN_CHS' of region 'R1' has 18 characters; the open database holds item names of at "
       "most 16 characters."},
      {"an item of a data row too wide for the open database",
       [&] {
         // This item has no row in tblITEMS, so it is found only if the names in data rows are
         // measured as well as those in the item table.
         execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                 "Parameter) VALUES ('R1', '-', 'A_COMMODITY_OF_21_CHR', '-', '-', '-', '-', '-', 'BASE', 'COM_PROJ')");
       },
       [&] { execute("DELETE FROM tblTDATA WHERE Item1 = 'A_COMMODITY_OF_21_CHR'"); }, "Item Name Too Long",
       "The item 'A_COMMODITY_OF_21_CHR' of region 'R1' has 21 characters; the open database holds item names of "
       "at most 16 characters."},
      {"an import from a file with a year the open database lacks",
       [&] {
         onOther([](dao::Database& db) { db.AppendField("tblTDATA", {.name = "T2060", .type = dao::FieldType::Double}); });
       },
       [] {}, "Different Period Years", "The open database lacks the period years 2060 of the file 'FILE'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    // Taken after the planted change, so the comparison covers only what the transfer itself does,
    // in the open database here and in the file below.
    const testsupport::TableDigests open = testsupport::DigestTables(Db());
    testsupport::TableDigests file;
    onOther([&](dao::Database& db) { file = testsupport::DigestTables(db); });
    prompt.Press(ui::Answer::OK);
    std::string failure;
    EXPECT_FALSE(regions::RunTransfer(prompt, Opened(), TimesFamily(), true, other.Path(), "R1", "R1", {}, nullptr, &failure));
    std::string text = c.text;
    // Puts the real path in place of the four letters of FILE; texts without them stay unchanged.
    if (const size_t file = text.find("FILE"); file != std::string::npos) text.replace(file, 4, other.Path());
    ASSERT_FALSE(prompt.Messages().empty());
    EXPECT_EQ(prompt.Messages().back().title, c.title);
    EXPECT_EQ(prompt.Messages().back().text, text);
    // The optional last argument receives the same text as the message box.
    EXPECT_EQ(failure, text);
    EXPECT_EQ(testsupport::ChangedTables(open, testsupport::DigestTables(Db())), "");
    onOther([&](dao::Database& db) { EXPECT_EQ(testsupport::ChangedTables(file, testsupport::DigestTables(db)), ""); });
    c.undo();
  }
  // An export writes no period year the file lacks and may leave the file's other years as they are.
  prompt.Press(ui::Answer::OK);
  // The file still has T2060 from the last case, the very difference that refused the import.
  EXPECT_TRUE(regions::RunTransfer(prompt, Opened(), TimesFamily(), false, other.Path(), "R1", "R1", {}, nullptr));
}

}  // namespace
