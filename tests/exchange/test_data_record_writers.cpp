/*
 * Feeds tab-separated import records to the writers for tblTDATA (time series) and tblTIDDATA (one
 * value per row) and checks what each record leaves behind. A test makes a run, sets its switches,
 * builds a record from text, calls a writer and then compares the table rows, the good and bad
 * counters, the log text and the hand-over. The switches must be set on the run before the writer
 * is called. Uniform cases go through one table-driven runner, while tests needing prior rows,
 * triggers or special options call the writers directly. The last group adds a helper for RESID
 * records, which works on the run made last.
 */
#include <gtest/gtest.h>

#include "database/open_recordsets.h"
#include "engine_test.h"
#include "exchange/data_record_writers.h"
#include "support/missing_items.h"

namespace exchangetest {
namespace {

using exchange::DataRecordRegions;
using exchange::DataRowHandOver;
using RowList = std::vector<std::string>;

// The parameter and items a record handed over, "" when it handed none.
std::string KeyOf(const DataRowHandOver& handOver) {
  // An empty parameter stands for no hand-over, whatever the items hold. Otherwise the parts are
  // joined by single spaces, for example "NCAP_TLIFE PP1 - - - - -" for a parameter and six items.
  if (handOver.Parameter.empty()) return "";
  std::string key = handOver.Parameter;
  for (const std::string& item : handOver.Items) key += " " + item;
  return key;
}

// An entry ends in a blank line, so the text of several entries is their plain concatenation; the
// test with three warnings relies on that.
std::string Entry(const std::string& message, const std::string& line) { return message + "\n" + line + "\n\n"; }

// The defaults describe a record that is written: new layout, REGION1, counted good, nothing
// logged. A refused case sets good to 0 and bad to 1, gives a log message and leaves rows and key
// empty. Designated initializers must follow the order of the fields here, so moving a field
// breaks the cases that name it.
struct WriterCase {
  std::string name = "";
  int format = exchange::kNewLayout;
  bool library = false;
  DataRecordRegions regions{"REGION1"};
  std::string line = "";
  RowList rows = {};  // of NEWS after the record; the hand-over's bookmark names the last one
  // A skipped record counts as neither good nor bad, so such a case sets only this field to 0 and
  // leaves bad at its default.
  long good = 1;
  long bad = 0;
  std::string log = "";  // the message of the one entry, "" for none
  std::string key = "";  // the hand-over's parameter and items; "" for none (the record failed)
};

// Holds the shared runner; a case is pure data, and the table name alone decides which writer it
// goes through.
class DataRecordWriters : public EngineTest {
 protected:
  // Runs each case on a fresh run and no NEWS rows, through the writer of `table`.
  void RunCases(const std::string& table, const std::vector<WriterCase>& cases) {
    for (const WriterCase& c : cases) {
      SCOPED_TRACE(c.name);
      // Many cases use the same parameter and items. Without this delete a later one would meet
      // the row of an earlier one and change it instead of inserting its own.
      Exec("DELETE FROM " + table + " WHERE ScenarioName = ?", {dao::Value(kTarget)});
      exchange::ImportRun& r = NewRun(c.format);
      r.LibraryOperatorInfo = c.library;
      exchange::ImportRecord record = Record(c.line);
      DataRowHandOver handOver;
      // Any name other than tblTDATA selects the time-independent writer.
      if (table == "tblTDATA")
        ListUtils::ProcessScenarioThisTSDataRecord(r, record, c.regions, handOver);
      else
        ListUtils::ProcessScenarioThisTIDDataRecord(r, record, c.regions, handOver);
      EXPECT_EQ(Rows(table), c.rows);
      EXPECT_EQ(r.GoodRecordCount, c.good);
      EXPECT_EQ(r.BadRecordCount, c.bad);
      // The entry repeats the record's line as it was given, so a case states only the message and
      // the line is added here.
      EXPECT_EQ(LogText(), c.log.empty() ? "" : Entry(c.log, c.line));
      // An empty key means a failed hand-over. This covers the skipped trade record too, which is
      // flagged as failed although the bad counter stays at 0.
      EXPECT_EQ(handOver.RecordFailed, c.key.empty());
      EXPECT_EQ(KeyOf(handOver), c.key);
      // A case with a key must list at least one row, because back() on an empty list is
      // undefined. Without a key the bookmark has to lead to no row, which RowAt reports as
      // "none".
      EXPECT_EQ(RowAt(table, handOver.RowBookmark), c.key.empty() ? "none" : c.rows.back());
      // Checked after refused cases as well as written ones, so neither outcome may leave a row
      // behind that this query reports.
      EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), RowList{});
    }
  }
};

// An expected row reads Region, Region2, Item1 to Item6, parameter, library operator, I/E code and
// the six years T2005 to T2030. In "REGION1 - PP1 - - - - - NCAP_TLIFE N 0 10 20 null null null
// null" the operator is N, the code 0, and only T2005 and T2010 have values. The key keeps an item
// as the record spells it (pp1), while the row holds the stored spelling (PP1).
TEST_F(DataRecordWriters, TimeSeriesRecordsAsTheLayoutsWriteThem) {
  // PP1 of REGION1 has its group and constraint items; PP2 of REGION2 has neither.
  Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('D', 'REGION1', 'PP1-G'), ('C', 'REGION1', 'PP1-U')");
  // A Region2 of "-" passes, but REGION9 does not, and then the record is dropped with this
  // message and without the "has error" wording of a refused one.
  const std::string skipped =
      "Record 7 skipped because not both Region and Region2 are selected regions (Region2 = '-' is OK)";
  // Six items and one value, shared by two layouts that differ only in front of it: the old one
  // puts IRE_FLO before the two regions, the new one behind them. Item6 is looked up in the second
  // region, which is why DEMA fails for REGION2 in the last case.
  const std::string ireFlo = "PP1\tELC\t-\tANNUAL\t-\tELC\t0.9";
  // Items are checked by position. For PRC_ACTFLO with PP1, JUNK, PP1 the unused Item2 is stored
  // as "-" and the process in Item3 becomes its group item PP1-G. In a constraint position PP1
  // becomes PP1-U instead. If the region has no such derived item the message names the derived
  // one, such as PP2-G. Faults in several positions are joined into one entry, each sentence
  // ending in a space.
  RunCases(
      "tblTDATA",
      {
          {.name = "new layout",
           .line = "\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10\t20",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 10 20 null null null null"},
           .key = "NCAP_TLIFE PP1 - - - - -"},
          {.name = "names in other letter case",
           .line = "\tncap_tlife\tpp1\t-\t-\t-\t-\t-\t10",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 10 null null null null null"},
           .key = "NCAP_TLIFE pp1 - - - - -"},
          {.name = "old layout with library operators",
           .format = exchange::kOldLayout,
           .library = true,
           .line = "L\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE L 0 10 null null null null null"},
           .key = "NCAP_TLIFE PP1 - - - - -"},
          {.name = "new layout: the library operator after the empty first field",
           .library = true,
           .line = "\tU\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE U 0 10 null null null null null"},
           .key = "NCAP_TLIFE PP1 - - - - -"},
          {.name = "workbook layout: an I/E code behind Item6, N for the library operator",
           .format = exchange::kWorkbookLayoutV2,
           .library = true,
           .line = "NCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t4\t10",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE N 4 10 null null null null null"},
           .key = "NCAP_TLIFE PP1 - - - - -"},
          {.name = "unknown parameter",
           .line = "\tNOPE\tPP1\t-\t-\t-\t-\t-\t10",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'NOPE' is not a valid Data Parameter."},
          {.name = "time-independent parameter",
           .line = "\tprc_capact\tPP1\t-\t-\t-\t-\t-\t10",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'PRC_CAPACT' is a TID Data Parameter. You cannot add it in from a TS DATA "
                  "sheet."},
          {.name = "item missing",
           .line = "\tNCAP_TLIFE\tNOPE\t-\t-\t-\t-\t-\t10",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'NOPE' is not a valid Item Name for Region REGION1. "},
          {.name = "item of the wrong component",
           .line = "\tNCAP_TLIFE\tELC\t-\t-\t-\t-\t-\t10",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: Parameter 'NCAP_TLIFE' requires Processes Item in Item1 position whereas "
                  "'ELC' is Commodities Item. "},
          {.name = "two bad positions in one entry",
           .line = "\tPRC_ACTFLO\tNOPE\t-\tUC1\t-\t-\t-\t1",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'NOPE' is not a valid Item Name for Region REGION1. Parameter 'PRC_ACTFLO' "
                  "requires CommGroups Item in Item3 position whereas 'UC1' is Constraints Item. "},
          {.name = "a process in a commodity-group position, junk in an unused one",
           .line = "\tPRC_ACTFLO\tPP1\tJUNK\tPP1\t-\t-\t-\t1",
           .rows = {"REGION1 - PP1 - PP1-G - - - PRC_ACTFLO N 0 1 null null null null null"},
           .key = "PRC_ACTFLO PP1 - PP1-G - - -"},
          {.name = "a process whose region lacks its group item",
           .regions = {"REGION2"},
           .line = "\tPRC_ACTFLO\tPP2\t-\tPP2\t-\t-\t-\t1",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'PP2-G' is not a valid Item Name for Region REGION2. "},
          {.name = "a process whose region lacks its constraint item",
           .regions = {"REGION2"},
           .line = "\tUC__RHSRT\tPP2\t-\t-\t-\t-\tUP\t5",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'PP2-U' is not a valid Item Name for Region REGION2. "},
          {.name = "a commodity in a commodity-group position",
           .line = "\tPRC_ACTFLO\tPP1\t-\tELC\t-\t-\t-\t1",
           .rows = {"REGION1 - PP1 - ELC - - - PRC_ACTFLO N 0 1 null null null null null"},
           .key = "PRC_ACTFLO PP1 - ELC - - -"},
          {.name = "a process in a constraint position",
           .line = "\tUC__RHSRT\tPP1\t-\t-\t-\t-\tUP\t5",
           .rows = {"REGION1 - PP1-U - - - - UP UC__RHSRT N 0 5 null null null null null"},
           .key = "UC__RHSRT PP1-U - - - - UP"},
          {.name = "trade record with Region2 '-'",
           .regions = {"REGION1", "-", true},
           .line = "REGION1\t-\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10",
           .rows = {"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 10 null null null null null"},
           .key = "NCAP_TLIFE PP1 - - - - -"},
          {.name = "trade record with a region not selected",
           .regions = {"REGION1", "REGION9", true},
           .line = "REGION1\tREGION9\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10",
           .good = 0,
           .log = skipped},
          {.name = "old-layout trade record with its second region's item",
           .format = exchange::kOldLayout,
           .regions = {"REGION1", "REGION2", true},
           .line = "IRE_FLO\tREGION1\tREGION2\t" + ireFlo,
           .rows = {"REGION1 REGION2 PP1 ELC - ANNUAL - ELC IRE_FLO N 0 0.9 null null null null null"},
           .key = "IRE_FLO PP1 ELC - ANNUAL - ELC"},
          {.name = "new-layout trade record with a library operator",
           .library = true,
           .regions = {"REGION1", "REGION2", true},
           .line = "L\tREGION1\tREGION2\tIRE_FLO\t" + ireFlo,
           .rows = {"REGION1 REGION2 PP1 ELC - ANNUAL - ELC IRE_FLO L 0 0.9 null null null null null"},
           .key = "IRE_FLO PP1 ELC - ANNUAL - ELC"},
          {.name = "trade record whose second region lacks the item",
           .regions = {"REGION1", "REGION2", true},
           .line = "REGION1\tREGION2\tIRE_FLO\tPP1\tELC\t-\tANNUAL\t-\tDEMA\t0.9",
           .good = 0,
           .bad = 1,
           .log = "Record 7 has error: 'DEMA' is not a valid Item Name for Region REGION2. "},
      });
}

// A row here ends in the library operator and a single value; there is no I/E code and there are
// no years.
TEST_F(DataRecordWriters, TimeIndependentRecords) {
  // In the workbook case the value is the field right behind Item6, so of 2 and 9 the 2 is stored
  // and the 9 ignored. A global parameter is accepted only in _GLOBAL and a local one only outside
  // it. For G_DYEAR the second item is a placeholder, so JUNK there is stored as "_" and not
  // looked up as an item.
  RunCases("tblTIDDATA",
           {
               {.name = "new layout",
                .line = "\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t31.5",
                .rows = {"REGION1 - PP1 - - - - - PRC_CAPACT N 31.5"},
                .key = "PRC_CAPACT PP1 - - - - -"},
               {.name = "old layout with library operators",
                .format = exchange::kOldLayout,
                .library = true,
                .line = "L\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2",
                .rows = {"REGION1 - PP1 - - - - - PRC_CAPACT L 2"},
                .key = "PRC_CAPACT PP1 - - - - -"},
               {.name = "workbook layout: the value right behind Item6",
                .format = exchange::kWorkbookLayoutV2,
                .line = "PRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2\t9",
                .rows = {"REGION1 - PP1 - - - - - PRC_CAPACT N 2"},
                .key = "PRC_CAPACT PP1 - - - - -"},
               {.name = "time-series parameter",
                .line = "\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t2",
                .good = 0,
                .bad = 1,
                .log = "Record 7 has error: 'NCAP_TLIFE' is a TS Data Parameter. You cannot add it in from a TID "
                       "DATA sheet."},
               {.name = "global parameter in a local region",
                .line = "\tG_DYEAR\t-\t-\t-\t-\t-\t-\t2005",
                .good = 0,
                .bad = 1,
                .log = "Record 7 has error: 'G_DYEAR' is a Global Parameter. You cannot add it into local region "
                       "'REGION1'."},
               {.name = "global parameter in _GLOBAL, the placeholder position whatever it holds",
                .regions = {"_GLOBAL"},
                .line = "\tG_DYEAR\t-\tJUNK\t-\t-\t-\t-\t2005",
                .rows = {"_GLOBAL - - _ - - - - G_DYEAR N 2005"},
                .key = "G_DYEAR - _ - - - -"},
               {.name = "local parameter in _GLOBAL",
                .regions = {"_GLOBAL"},
                .line = "\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2",
                .good = 0,
                .bad = 1,
                .log = "Record 7 has error: 'PRC_CAPACT' is not a Global Parameter. You cannot add it into region "
                       "'_GLOBAL'."},
               {.name = "trade record",
                .regions = {"REGION1", "REGION2", true},
                .line = "REGION1\tREGION2\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2",
                .rows = {"REGION1 REGION2 PP1 - - - - - PRC_CAPACT N 2"},
                .key = "PRC_CAPACT PP1 - - - - -"},
           });
}

// The check of parameter against region depends on this column. Once it is gone G_DYEAR is written
// into REGION1, and a local parameter in _GLOBAL fails only because the item PP1 does not exist
// there.
TEST_F(DataRecordWriters, WithoutIsGlobalParamNoRegionIsRefused) {
  // Has to come before the column is dropped, so that no recordset opened on the old columns is
  // still in use when the table changes.
  basGlob::CloseRecordsets(TheModel());
  Exec("ALTER TABLE tblPARAMDATA DROP COLUMN IsGlobalParam");
  RunCases("tblTIDDATA", {
                             {.name = "global parameter in a local region",
                              .line = "\tG_DYEAR\t-\t-\t-\t-\t-\t-\t2005",
                              .rows = {"REGION1 - - _ - - - - G_DYEAR N 2005"},
                              .key = "G_DYEAR - _ - - - -"},
                             {.name = "local parameter in _GLOBAL",
                              .regions = {"_GLOBAL"},
                              .line = "\tPRC_CAPACT\tPP1\t-\t-\t-\t-\t-\t2",
                              .good = 0,
                              .bad = 1,
                              .log = "Record 7 has error: 'PP1' is not a valid Item Name for Region _GLOBAL. "},
                         });
}

TEST_F(DataRecordWriters, StrongCheckingReadsSetMembershipsOnlyWhenOn) {
  // COM_PROJ requires a demand commodity (DEM) in Item2 and excludes COM_PEAK. BASE data takes the
  // memberships of BASE alone; other targets fall back on their own and then on other scenarios.
  const std::string none = " in Item2 position does not have any Set Memberships associated with it. ";
  // The two message columns differ only for DEMT and DEMO, whose memberships lie outside BASE.
  // NOSET has none at all, while ELC and DEMP have some that do not fit, hence the other wording.
  const struct {
    std::string item;
    std::string strongMessage;  // "" when the item passes
    std::string baseMessage;    // the same for BASE data
  } cases[] = {
      {"DEMA", "", ""},  // memberships in BASE
      {"DEMT", "", "Commodities Item DEMT" + none},  // only in the target scenario
      {"DEMO", "", "Commodities Item DEMO" + none},  // only in a third scenario
      {"NOSET", "Commodities Item NOSET" + none, "Commodities Item NOSET" + none},
      {"ELC",
       "Commodities Item ELC in Item2 position does not have appropriate Set Memberships for Parameter 'COM_PROJ'. ",
       "Commodities Item ELC in Item2 position does not have appropriate Set Memberships for Parameter 'COM_PROJ'. "},
      {"DEMP",
       "Commodities Item DEMP in Item2 position does not have appropriate Set Memberships for Parameter 'COM_PROJ'. ",
       "Commodities Item DEMP in Item2 position does not have appropriate Set Memberships for Parameter 'COM_PROJ'. "},
  };
  // Gives 24 records: two targets, checking off and on, six items. Both list elements must deduce
  // to the same type, so kTarget has to remain a plain character string. The rows are not cleared
  // in between, and the checks therefore look only at the hand-over and the log.
  for (const std::string target : {kTarget, "BASE"})
    for (const bool strong : {false, true})
      for (const auto& c : cases) {
        SCOPED_TRACE(c.item + " into " + target + (strong ? " strong" : ""));
        exchange::ImportRun& r = NewRun(exchange::kNewLayout, strong, target);
        exchange::ImportRecord record = Record("\tCOM_PROJ\t-\t" + c.item + "\t-\t-\t-\t-\t1");
        DataRowHandOver handOver;
        ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
        const std::string& message = target == "BASE" ? c.baseMessage : c.strongMessage;
        // With strong checking off even NOSET must pass, so a message in the table counts only
        // when checking is on.
        const bool refused = strong && !message.empty();
        EXPECT_EQ(handOver.RecordFailed, refused);
        EXPECT_EQ(LogText(), refused ? Entry("Record 7 has error: " + message, record.Text) : "");
      }
}

// The calls share their output variables on purpose: what one call leaves in them is part of what
// the next check looks at.
TEST_F(DataRecordWriters, TheStandAloneParameterLookupTellsTheKind) {
  exchange::ImportRun& r = NewRun();
  std::string stored, message = "old";
  // Starts as true so that the TS answer for COM_PROJ shows the flag was really set to false.
  bool isTID = true;
  EXPECT_TRUE(ListUtils::LookupDataParameter(r, "com_proj", stored, isTID, message));
  // One comparison covers three outputs: the stored spelling replaces com_proj, the kind is TS,
  // and the old message has been emptied.
  EXPECT_EQ(stored + (isTID ? " TID" : " TS") + message, "COM_PROJ TS");
  EXPECT_TRUE(ListUtils::LookupDataParameter(r, "PRC_CAPACT", stored, isTID, message));
  EXPECT_TRUE(isTID);
  EXPECT_FALSE(ListUtils::LookupDataParameter(r, "NOPE", stored, isTID, message));
  // A failed lookup leaves the stored name alone, so PRC_CAPACT from the call before is still
  // there in front of the message.
  EXPECT_EQ(stored + message, "PRC_CAPACT'NOPE' is not a valid TS or TID Data Parameter.");
}

// A record whose key already exists updates that row. The existing rows carry values that make
// each untouched column visible.
TEST_F(DataRecordWriters, ADuplicateKeyChangesOnlyOperatorCodeAndTheYearsRead) {
  // The region needs PP3 as an item, or the record for it would be refused before reaching the
  // existing row.
  Exec("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', 'PP3')");
  // Both rows start with code 2, a comment mark and the years 1 to 6, and differ only in item and
  // operator.
  for (const auto& [item, libraryOperator] : {std::pair{"PP1", "L"}, std::pair{"PP3", "N"}})
    Exec("INSERT INTO tblTDATA (Region, Region2, Item1, ScenarioName, Parameter, LibraryOperator, IEOptCode, "
         "HasComment, T2005, T2010, T2015, T2020, T2025, T2030) "
         "VALUES ('REGION1', '-', ?, ?, 'NCAP_TLIFE', ?, 2, 1, 1, 2, 3, 4, 5, 6)",
         {dao::Value(item), dao::Value(kTarget), dao::Value(libraryOperator)});
  // The lower-case pp3 must find the row stored under PP3 instead of adding a second one.
  for (const std::string item : {"PP1", "pp3"}) {
    exchange::ImportRun& r = NewRun();
    // Only T2005 and T2010 are taken from the record. The third value, 30, is ignored and T2015 to
    // T2030 keep 3, 4, 5 and 6. The code falls from 2 to 0 because the record has none.
    r.PeriodsToRead = 2;
    exchange::ImportRecord record = Record("\tNCAP_TLIFE\t" + item + "\t-\t-\t-\t-\t-\t10\t20\t30");
    DataRowHandOver handOver;
    ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
    EXPECT_EQ(r.GoodRecordCount, 1);
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(RowAt("tblTDATA", handOver.RowBookmark), Rows("tblTDATA", "Item1 = '" + item + "'").at(0));
  }
  // Without library operators in the records "L" becomes "U" and "N" stays.
  EXPECT_EQ(Rows("tblTDATA"), (RowList{"REGION1 - PP1 - - - - - NCAP_TLIFE U 0 10 20 3 4 5 6",
                                    "REGION1 - PP3 - - - - - NCAP_TLIFE N 0 10 20 3 4 5 6"}));
  // The comment mark survives in both rows, which would not hold if they were deleted and written
  // anew.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE HasComment = 1").ToLong(), 2);

  // Now the record brings its own operator, so the row that had become U takes L as written.
  exchange::ImportRun& r = NewRun(exchange::kOldLayout);
  r.LibraryOperatorInfo = true;
  r.PeriodsToRead = 2;
  exchange::ImportRecord record = Record("L\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t7");
  DataRowHandOver handOver;
  ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
  // T2010 lies within the two periods read but has no field in the record, so its 20 becomes null.
  // The years beyond the second period still stay as they were.
  EXPECT_EQ(Rows("tblTDATA", "Item1 = 'PP1'"), RowList{"REGION1 - PP1 - - - - - NCAP_TLIFE L 0 7 null 3 4 5 6"});
}

TEST_F(DataRecordWriters, ADuplicateKeyWhoseRowCannotBeFoundFailsTheRecord) {
  // Forces a key clash that does not come from tblTDATA: the insert fires a second insert of the
  // scenario BASE, and that one collides. The writer then looks for an existing row to update, but
  // the table is empty.
  Exec("CREATE TEMP TRIGGER clash BEFORE INSERT ON main.tblTDATA "
       "BEGIN INSERT INTO tblScenarios (ScenarioName) VALUES ('BASE'); END");
  exchange::ImportRun& r = NewRun();
  exchange::ImportRecord record = Record("\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10");
  DataRowHandOver handOver;
  ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
  EXPECT_TRUE(handOver.RecordFailed);
  EXPECT_EQ(r.GoodRecordCount, 0);
  EXPECT_EQ(r.BadRecordCount, 1);
  // The search for the row ends in an ordinary record error, logged with the record's text and
  // counted as bad.
  EXPECT_EQ(LogText(), Entry("Record 7 has error: LOGIC ERROR: the existing row was not found", record.Text));
  EXPECT_EQ(Rows("tblTDATA"), RowList{});
}

TEST_F(DataRecordWriters, IEOptionCodes) {
  // An empty field takes the parameter's default, 3 for NCAP_TLIFE and 0 where there is none. The
  // text null and other non-numbers give 0 and do not fall back on the default. A fraction is
  // stored as a whole number, so 5.4 becomes 5, while 7 is refused.
  const struct {
    std::string parameter;
    std::string code;
    std::string stored;  // "" when the record is refused
  } cases[] = {
      {"NCAP_TLIFE", "", "3"},  // the parameter's default
      {"NCAP_ELIFE", "", "0"},  // no default
      {"NCAP_TLIFE", "null", "0"},
      {"NCAP_TLIFE", "abc", "0"},
      {"NCAP_TLIFE", "5.4", "5"},
      {"NCAP_TLIFE", "7", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter + " '" + c.code + "'");
    // All cases share a key per parameter, so an old row would be updated and could hide that a
    // refused record wrote nothing.
    Exec("DELETE FROM tblTDATA");
    exchange::ImportRun& r = NewRun();
    // Tells the writer that the field behind Item6 is the code, which makes the 10 after it the
    // value for T2005.
    r.FileHasIEOptCodes = true;
    exchange::ImportRecord record = Record("\t" + c.parameter + "\tPP1\t-\t-\t-\t-\t-\t" + c.code + "\t10");
    DataRowHandOver handOver;
    ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
    if (c.stored.empty()) {
      // The 7 is spelled out in the message because it is the only code in the table that is
      // refused.
      EXPECT_EQ(LogText(), Entry("Record 7 has error: 7 is not a valid Interpolate/Extrapolate Option Code.",
                                 record.Text));
      EXPECT_EQ(Rows("tblTDATA"), RowList{});
    } else {
      EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - " + c.parameter + " N " + c.stored +
                                       " 10 null null null null null"});
    }
  }

  TheModel().Flags.IEColumn = false;  // a database that keeps no codes: none checked, none written
  exchange::ImportRun& r = NewRun();
  // The file still has the code field although the database keeps no codes. The 7 refused above
  // must now be passed over, so that 10 lands in T2005 and not the 7. The last case of the loop
  // left the table empty, so the row seen below is this record's own.
  r.FileHasIEOptCodes = true;
  exchange::ImportRecord record = Record("\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t7\t10");
  DataRowHandOver handOver;
  ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
  EXPECT_FALSE(handOver.RecordFailed);
  EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 10 null null null null null"});
}

TEST_F(DataRecordWriters, ValuesAndTextsThatAreNotWhollyNumbers) {
  // Empty, null and +INF are stored as null without a warning. Other texts are read as far as they
  // form a number: 12.5xyz gives 12.5, 1,5 stops at the comma and gives 1, and abc gives 0. A
  // warning is due only when part of the text was left unread.
  const struct {
    std::string text;
    std::string stored;
    bool warned;
  } cases[] = {
      {"", "null", false},           {"null", "null", false},     {"+INF", "null", false},
      {"1.5E-05", "1.5E-05", false}, {"-2e+20", "-2E+20", false}, {"abc", "0", true},
      {"1,5", "1", true},            {"12.5xyz", "12.5", true},
  };
  for (const bool timeSeries : {true, false})
    for (const auto& c : cases) {
      const std::string table = timeSeries ? "tblTDATA" : "tblTIDDATA";
      SCOPED_TRACE(table + " '" + c.text + "'");
      Exec("DELETE FROM " + table);
      exchange::ImportRun& r = NewRun();
      const std::string parameter = timeSeries ? "NCAP_TLIFE" : "PRC_CAPACT";
      // The extra 7 shows how far each writer reads: it becomes T2010 in a time-series row and is
      // ignored by the time-independent writer.
      exchange::ImportRecord record = Record("\t" + parameter + "\tPP1\t-\t-\t-\t-\t-\t" + c.text + "\t7");
      DataRowHandOver handOver;
      if (timeSeries)
        ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
      else
        ListUtils::ProcessScenarioThisTIDDataRecord(r, record, {"REGION1"}, handOver);
      EXPECT_EQ(Rows(table), RowList{timeSeries ? "REGION1 - PP1 - - - - - NCAP_TLIFE N 0 " + c.stored + " 7 null null null null"
                                             : "REGION1 - PP1 - - - - - PRC_CAPACT N " + c.stored});
      EXPECT_EQ(r.GoodRecordCount, 1);
      EXPECT_EQ(r.BadRecordCount, 0);
      // A warning does not make the record bad. It has its own wording, and names both the text
      // found and the value stored.
      EXPECT_EQ(LogText(), c.warned ? Entry("Warning: record 7: value '" + c.text + "' read as " + c.stored,
                                            record.Text)
                                    : "");
    }
}

// Each value that is not wholly a number is logged; the record written counts as good only.
TEST_F(DataRecordWriters, ARecordOfSeveralValuesThatAreNotWhollyNumbersCountsAsWritten) {
  exchange::ImportRun& r = NewRun();
  // The first value is empty and gives null without a warning. The next four become 0, 1, 7 and
  // 12.5, and T2030 has no field and stays null.
  exchange::ImportRecord record = Record("\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t\tabc\t1,5\t7\t12.5xyz");
  DataRowHandOver handOver;
  ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
  EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 null 0 1 7 12.5 null"});
  EXPECT_EQ(r.GoodRecordCount, 1);
  EXPECT_EQ(r.BadRecordCount, 0);
  // The warnings come in the order of the fields, and each one repeats the whole record.
  EXPECT_EQ(LogText(), Entry("Warning: record 7: value 'abc' read as 0", record.Text) +
                           Entry("Warning: record 7: value '1,5' read as 1", record.Text) +
                           Entry("Warning: record 7: value '12.5xyz' read as 12.5", record.Text));
}

TEST_F(DataRecordWriters, PeriodsToReadBelowOneWritesNoYear) {
  exchange::ImportRun& r = NewRun();
  // Zero periods do not stop the record: its row is still inserted, with all six years null and
  // the 10 unused.
  r.PeriodsToRead = 0;
  exchange::ImportRecord record = Record("\tNCAP_TLIFE\tPP1\t-\t-\t-\t-\t-\t10");
  DataRowHandOver handOver;
  ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver);
  EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - NCAP_TLIFE N 0 null null null null null null"});
}

// Adds a shortcut for RESID records, which take a further argument with options that change or
// extend what is written.
class ResidRecords : public DataRecordWriters {
 protected:
  // A RESID record of the process in REGION1 with the given value fields, in the run last made.
  DataRowHandOver Resid(const std::string& values, const exchange::ResidOptions& options,
                        const std::string& process = "PP1") {
    // Uses the run made last, so a test must call NewRun first. Several calls in a row then share
    // its counters, its log and its list of processes.
    exchange::ImportRun& r = *run;
    exchange::ImportRecord record = Record("\tRESID\t" + process + "\t-\t-\t-\t-\t-\t" + values);
    DataRowHandOver handOver;
    ListUtils::ProcessScenarioThisTSDataRecord(r, record, {"REGION1"}, handOver, options);
    return handOver;
  }
};

TEST_F(ResidRecords, AFirstValueAloneRunsToTheEndOfTheLife) {
  // The life counts from 2005. With 30 the end is 2035, past the last period, so the value 100 is
  // repeated in T2030. With 12 the end is 2017 and a 0 goes into T2020. A second value in the
  // record switches this off, and 100 and 50 are stored as given.
  const struct {
    double life;
    std::string values;
    std::string stored;
  } cases[] = {
      {30, "100", "100 null null null null 100"},  // 2005 + 30 lies past 2030
      {12, "100", "100 null null 0 null null"},    // 2017: the first period at or after it is 2020
      {12, "100\t50", "100 50 null null null null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    Exec("DELETE FROM tblTDATA");
    Exec("DELETE FROM tblTIDDATA");
    // The life is read from the LIFE row of the same process in the target scenario, so it has to
    // be in place before the record is processed. Clearing the table first keeps the cases from
    // clashing on one key.
    Exec("INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('REGION1', 'PP1', ?, 'LIFE', ?)",
         {dao::Value(kTarget), dao::Value(c.life)});
    NewRun();
    Resid(c.values, {.UseLifeToSetResid = true});
    EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - RESID N 0 " + c.stored});
  }
}

TEST_F(ResidRecords, ProcessesWithAFirstValueOfZeroAreListedOnce) {
  const exchange::ResidOptions ignore{.IgnoreTechnologyWhereFPRESID0 = true};
  NewRun();
  // The first two records begin with 0 and name the same process in different letter case, so the
  // list must stay at one entry. The third begins with an empty field, which is not a zero.
  Resid("0\t5", ignore);
  Resid("0", ignore, "pp1");
  Resid("\t0", ignore);
  EXPECT_EQ(run->FPRESID0List(), (std::vector<std::pair<std::string, std::string>>{{"REGION1", "PP1"}}));
  // All three records have the same key, and the row left is that of the third: null for T2005,
  // then 0.
  EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - RESID N 0 null 0 null null null null"});

  // The 1500 calls use only 1200 names, P0 to P1199, so 300 are repeats. With PP1 from above the
  // list holds 1201 entries. It keeps the order of first adding, so P1199 stays last although
  // repeats follow it.
  for (int k = 0; k < 1500; ++k) run->AddFPRESID0("REGION1", "P" + std::to_string(k % 1200));
  EXPECT_EQ(run->FPRESID0List().size(), 1201u);
  EXPECT_EQ(run->FPRESID0List().back(), (std::pair<std::string, std::string>{"REGION1", "P1199"}));
}

TEST_F(ResidRecords, AnIBONDRowOfZerosFollowsEachResidRow) {
  NewRun();
  const DataRowHandOver handOver = Resid("100\t50", {.SetIBONDUPwhereRESID = true});
  // The second row has the same process, UP in Item3, code 0 and a 0 for each of the six years.
  EXPECT_EQ(Rows("tblTDATA"), (RowList{"REGION1 - PP1 - - - - - RESID N 0 100 50 null null null null",
                                       "REGION1 - PP1 - UP - - - IBOND(BD) N 0 0 0 0 0 0 0"}));
  // The bookmark and the key part ways here: the bookmark names the added IBOND(BD) row, written
  // last, while parameter and items remain those of the RESID record.
  EXPECT_EQ(RowAt("tblTDATA", handOver.RowBookmark), Rows("tblTDATA").back());
  EXPECT_EQ(KeyOf(handOver), "RESID PP1 - - - - -");
  // The counter counts records and not rows, so two rows add only 1.
  EXPECT_EQ(run->GoodRecordCount, 1);
}

TEST_F(ResidRecords, AFailedIBONDRowCountsTheRecordAsBad) {
  // Refuses only the second row. The RESID insert does not meet the condition and goes through, so
  // the failure comes halfway through the record.
  Exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.tblTDATA WHEN NEW.Parameter = 'IBOND(BD)' "
       "BEGIN SELECT RAISE(ABORT, 'IBOND(BD) refused'); END");
  NewRun();
  const DataRowHandOver handOver = Resid("100", {.SetIBONDUPwhereRESID = true});
  EXPECT_TRUE(handOver.RecordFailed);
  // The record may count as good only after both rows are written; here it moves to the bad
  // counter instead.
  EXPECT_EQ(run->GoodRecordCount, 0);
  EXPECT_EQ(run->BadRecordCount, 1);
  // The RESID row written before the failure stays in the table, even though the record is
  // reported as failed.
  EXPECT_EQ(Rows("tblTDATA"), RowList{"REGION1 - PP1 - - - - - RESID N 0 100 null null null null null"});
  // The text raised by the trigger reaches the log unchanged behind the usual start of an error
  // message.
  EXPECT_EQ(LogText(), Entry("Record 7 has error: IBOND(BD) refused", "\tRESID\tPP1\t-\t-\t-\t-\t-\t100"));
}

}  // namespace
}  // namespace exchangetest
