/*
 * Runs the import-file generator against the engine test's fixture database and checks that what
 * it promises about its output is what the engine does. Options go in through Generate, which
 * reads the model's facts from the database and returns the file or the sheets together with a
 * JSON sidecar of expected counts, sums and log entries. HandOver then feeds the file's records to
 * the engine's own checks and writers, and the tests compare the log, the run's counters and the
 * database rows with the sidecar. Tests that compare data rows first delete those of scenario
 * NEWS, because the sums are read as absolute values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "../exchange/engine_test.h"
#include "core/text_helpers.h"
#include "core/windows1252.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_comments.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_writer.h"
#include "scengen/generator.h"
#include "scengen/sidecar.h"
#include "support/files.h"

namespace exchangetest {
namespace {

// Splits at each line feed and drops one carriage return before it. Text after the last line feed
// is not returned: "a\r\nb\n" gives "a" and "b", but "a\nb" gives "a" alone. Blank lines are kept
// as empty strings, so positions in the result match line numbers in the file.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string rest = text;
  for (size_t at; (at = rest.find('\n')) != std::string::npos; rest = rest.substr(at + 1)) {
    std::string line = rest.substr(0, at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// ZORVEL_SOURCE_DIR must be set to the root of the source tree, since the result of getenv goes
// straight into a std::string, which cannot be built from null.
std::string Golden(const std::string& name) {
  return std::string(std::getenv("ZORVEL_SOURCE_DIR")) + "/tests/scengen/golden/" + name;
}

class Generator : public EngineTest {
 protected:
  // The golden files small-new.imp and small-old.imp are generated from exactly these values, so
  // changing one of them, the seed included, calls for new golden files. Other tests start from
  // here and raise the sizes or set a variant.
  scengen::Options Small(bool oldLayout) {
    scengen::Options options;
    options.oldLayout = oldLayout;
    options.regions = {"REGION1", "REGION2"};
    options.items = 2;
    options.ts = 3;
    options.tid = 3;
    options.trade = 1;
    options.comments = 0.5;
    options.seed = 7;
    return options;
  }
  scengen::Output Generate(const scengen::Options& options) {
    // The facts are read anew at each call, so changes a test has made to the database count. An
    // error fails the test but does not stop it; the output is still returned.
    const scengen::Output output = scengen::Generate(scengen::ModelFacts::Read(Db()), options);
    EXPECT_EQ(output.error, "");
    return output;
  }

  // Hands every record of a new-layout file straight to the item checks and writer and to the data
  // writers and comment writers, as the section readers will; gives the log.
  std::string HandOver(const std::string& file, bool libop) {
    // The tests read GoodRecordCount and BadRecordCount from this run after HandOver returns.
    exchange::ImportRun& r = NewRun(exchange::kNewLayout, true);
    r.LibraryOperatorInfo = libop;
    r.FileHasIEOptCodes = TheModel().Flags.IEColumn;
    std::string section, region;
    long number = 0;
    for (const std::string& line : SplitLines(file)) {
      // Counts every line from 1, headings and blank lines included, because it stands before the
      // lines that skip them.
      r.RecordNumber = ++number;
      const exchange::ImportRecord record = Record(line);
      const std::string& first = record.Field(1);
      // A heading sets the section, and its second field the region, for the records that follow.
      // SCENARIO and REGIONS are recognised so that their records end the previous section; no
      // branch below handles them, so they are passed over.
      if (first == "ITEMS" || first == "TS DATA" || first == "TID DATA" || first == "TS TRADE" ||
          first == "TID TRADE" || first == "SCENARIO" || first == "REGIONS") {
        section = first;
        region = record.Field(2);
        continue;
      }
      if (record.Count == 0) continue;
      if (section == "ITEMS") {
        exchange::ItemDeclaration declaration = ListUtils::CheckItemDeclarationRecord(r, region, record);
        modNewImportExcel::ProcessScenarioThisItemsInfoNew(r, false, declaration);
      } else if (section == "TS DATA" || section == "TID DATA" || section == "TS TRADE" || section == "TID TRADE") {
        // The two flags are independent: "TID TRADE" sets both, "TS DATA" neither.
        const bool trade = section.ends_with("TRADE");
        const bool tid = section.starts_with("TID");
        exchange::DataRecordRegions regions{region};
        // A trade record names its own two regions, which replace the one from the heading. They
        // are fields 1 and 2, or 2 and 3 when the file has library operators.
        if (trade) regions = {record.Field(libop ? 2 : 1), record.Field(libop ? 3 : 2), true};
        // The writers get a copy, so the comment below is read from the record as it was parsed.
        exchange::ImportRecord data = record;
        exchange::DataRowHandOver handOver;
        if (tid) ListUtils::ProcessScenarioThisTIDDataRecord(r, data, regions, handOver);
        else ListUtils::ProcessScenarioThisTSDataRecord(r, data, regions, handOver);
        // Line breaks and tabs inside a comment are written as marks, since a real line feed would
        // split the record in SplitLines. "a{/n}b" becomes "a", carriage return, line feed, "b".
        const std::string comment = modUtilities::ReplaceAll(
            modUtilities::ReplaceAll(record.CommentField(record.Count), "{/n}", "\r\n"), "{/t}", "\t");
        // A line that ends in a tab is taken to have no comment, whatever CommentField returns.
        const bool hasComment = line.back() != '\t' && !comment.empty();
        if (hasComment && tid)
          ListUtils::ProcessScenarioThisTIDDataComment(r, handOver, comment, 0, regions.Region, regions.Region2);
        else if (hasComment)
          ListUtils::ProcessScenarioThisTSDataComment(r, handOver, comment, 0, regions.Region, regions.Region2);
      }
    }
    return LogText();
  }

  long CountRows(const std::string& table) {
    // Tables whose names start with tblITEMS are counted whole, the fixture's own rows included;
    // the others for scenario NEWS alone. Counts are therefore useful as a difference between
    // before and after an import.
    const std::string where = table.starts_with("tblITEMS") ? "" : " WHERE ScenarioName = 'NEWS'";
    return static_cast<long>(Db().Scalar("SELECT count(*) FROM " + table + where).ToLong());
  }
  std::map<std::string, long> TableCounts(const scengen::Sidecar& sidecar) {
    std::map<std::string, long> counts;
    for (const auto& [table, count] : sidecar.tables) counts[table] = CountRows(table);
    return counts;
  }
};

TEST_F(Generator, SameOptionsSameBytes) {
  for (const bool oldLayout : {false, true}) {
    scengen::Options options = Small(oldLayout);
    // The new layout is tried with a fault variant, so the placing of the fault has to be
    // repeatable too.
    options.variant = oldLayout ? "" : "value-abc";
    const scengen::Output first = Generate(options);
    const scengen::Output second = Generate(options);
    EXPECT_EQ(first.file, second.file);
    EXPECT_EQ(first.sidecar, second.sidecar);
    // Guards against a generator that ignores its seed and would pass the two comparisons above.
    options.seed = 8;
    EXPECT_NE(Generate(options).file, first.file);
  }
}

// Second-new-format workbooks: the same sheets for the same options, other sheets for another seed,
// and the options it refuses.
TEST_F(Generator, SecondNewFormatWorkbooks) {
  scengen::Options options;
  options.workbook = "v2";
  options.items = 6;
  // Compares the cell texts of the sheets in order; whatever else a GeneratedSheet holds is left
  // out.
  const auto sheets = [&](const scengen::Options& given) {
    std::vector<std::vector<std::vector<std::string>>> rows;
    for (const scengen::GeneratedSheet& sheet : Generate(given).sheets) rows.push_back(sheet.rows);
    return rows;
  };
  EXPECT_EQ(sheets(options), sheets(options));
  EXPECT_EQ(Generate(options).sidecar, Generate(options).sidecar);
  scengen::Options other = options;
  other.seed = 2;
  EXPECT_NE(sheets(other), sheets(options));

  const struct {
    const char* variant;
    std::vector<std::string> regions;
    const char* error;
  } refused[] = {{"value-abc", {}, "unknown variant value-abc of a second-new-format workbook"},
                 {"", {"_GLOBAL"}, "the database has no region _GLOBAL for a second-new-format workbook"}};
  for (const auto& r : refused) {
    scengen::Options wrong = options;
    wrong.variant = r.variant;
    wrong.regions = r.regions;
    // Calls the generator directly, because the fixture's Generate would report the expected error
    // as a failure.
    EXPECT_EQ(scengen::Generate(scengen::ModelFacts::Read(Db()), wrong).error, r.error);
  }
}

// ZORVEL_UPDATE_GOLDEN=1 rewrites the golden files after a deliberate change of the generator.
// A second-new-format workbook's sidecar expects the TACT and TCAP rows that the import gives an
// electricity or heat carrier from the defaults of its set, when the database has both.
TEST_F(Generator, CarriersCountTheUnitRowsTheirSetsDefaultsAdd) {
  // Zero stands for "not found" and is ruled out by the assertions below; the set flags come from
  // the database and are not fixed here.
  std::int32_t elc = 0, lth = 0;
  for (const auto& [key, names] : scengen::ModelFacts::Read(Db()).SetNames) {
    if (key.first == "E" && names.first == "ELC") elc = key.second;
    if (key.first == "E" && names.first == "LTH") lth = key.second;
  }
  ASSERT_NE(elc, 0);
  ASSERT_NE(lth, 0);
  // Existing defaults go first, so that the three rows inserted next are the ones that decide the
  // counts.
  Exec("DELETE FROM tblUNITDEFAULTS WHERE Component = 'E' AND UnitComponent IN ('TACT', 'TCAP')");
  Exec("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('E', " +
       std::to_string(elc) + ", 'TACT', 'PJ'), ('E', " + std::to_string(elc) + ", 'TCAP', 'GW'), ('E', " +
       std::to_string(lth) + ", 'TACT', 'PJ')");
  // Read after the inserts, since the facts must hold the new defaults.
  const scengen::ModelFacts facts = scengen::ModelFacts::Read(Db());
  // The rows count together or not at all: the first set has both defaults and gives 2, while the
  // second has TACT alone and gives 0, not 1.
  EXPECT_EQ(facts.CarrierUnitRows(elc), 2);
  EXPECT_EQ(facts.CarrierUnitRows(elc | lth), 2);  // an electricity carrier first
  EXPECT_EQ(facts.CarrierUnitRows(lth), 0);        // its TCAP default is missing
  EXPECT_EQ(facts.CarrierUnitRows(0), 0);
}

TEST_F(Generator, SmallFilesOfBothLayoutsAndAUnitsFile) {
  const std::vector<std::pair<std::string, std::string>> files = {
      {"small-new.imp", Generate(Small(false)).file},
      {"small-old.imp", Generate(Small(true)).file},
      {"units.unt", scengen::GenerateUnits(Db(), true)}};
  for (const auto& [name, bytes] : files) {
    // With the variable set, the comparison below reads back what was just written; run again
    // without it to check the generator.
    if (std::getenv("ZORVEL_UPDATE_GOLDEN")) testsupport::WriteFile(Golden(name), bytes);
    EXPECT_EQ(bytes, testsupport::ReadFile(Golden(name))) << name;
  }
}

TEST_F(Generator, LimitsHoldAtAnySize) {
  scengen::Options options = Small(false);
  options.items = 40;
  options.ts = 300;
  options.tid = 300;
  options.trade = 50;
  options.libop = true;
  const std::string file = Generate(options).file;
  const int width = TheModel().ItemNameWidth;
  std::string section;
  for (const std::string& line : SplitLines(file)) {
    const exchange::ImportRecord record = Record(line);
    // Fatal, so the test stops at the first record with too many fields.
    ASSERT_LE(record.Count, exchange::kMaxRecordFields) << line;
    if (record.Field(1) == "ITEMS") section = "ITEMS";
    if (section == "ITEMS" && record.Count > 3) {
      // The name is measured in bytes, the description in characters, so a description with
      // multi-byte characters may take more than 100 bytes.
      EXPECT_LE(static_cast<int>(record.Field(3).size()), width) << line;
      EXPECT_LE(core::CharacterCount(record.Field(4)), 100u) << line;
      // 29 commas separate 30 entries, so the field lists at most 30.
      EXPECT_LE(std::count(record.Field(6).begin(), record.Field(6).end(), ','), 29) << line;
    }
  }
}

TEST_F(Generator, EveryRecordOfAValidFileIsAccepted) {
  for (const bool libop : {false, true}) {
    SCOPED_TRACE(libop);
    // The rows of the first pass would otherwise be added to the sums of the second. Item rows
    // stay, which is why table counts are compared as differences.
    Exec("DELETE FROM tblTDATA WHERE ScenarioName = 'NEWS'");
    Exec("DELETE FROM tblTIDDATA WHERE ScenarioName = 'NEWS'");
    scengen::Options options = Small(false);
    options.libop = libop;
    options.items = 6;
    options.ts = 40;
    options.tid = 40;
    options.trade = 10;
    options.seed = libop ? 11 : 12;
    const scengen::Output output = Generate(options);
    scengen::Sidecar sidecar;
    std::string error;
    ASSERT_TRUE(scengen::Sidecar::FromJson(output.sidecar, sidecar, error)) << error;
    const std::map<std::string, long> before = TableCounts(sidecar);
    EXPECT_EQ(HandOver(output.file, libop), "");
    // HandOver passes on item, data and trade records alone, so good records of other sections in
    // the sidecar are not added.
    EXPECT_EQ(run->GoodRecordCount, sidecar.goodBySection["ITEMS"] + sidecar.goodBySection["DATA"]);
    EXPECT_EQ(run->BadRecordCount, 0);
    for (const auto& [table, count] : TableCounts(sidecar)) EXPECT_EQ(count - before.at(table), sidecar.tables[table]) << table;
    for (const auto& [parameter, totals] : sidecar.parameters) {
      const auto& columns = TheModel().Periods.PeriodColumnNames;
      // A time-series parameter has one sum per period column; another number of sums marks a
      // time-independent one, whose values lie in the single column Value.
      const bool tid = totals.sums.size() != columns.size();
      const std::string table = tid ? "tblTIDDATA" : "tblTDATA";
      std::string select = "count(*)";
      if (tid) select += ", total(Value)";
      else for (const std::string& column : columns) select += ", total(" + column + ")";
      auto row = Db().OpenReader("SELECT " + select + " FROM " + table + " WHERE ScenarioName = 'NEWS' AND Parameter = ?",
                                 {dao::Value(parameter)});
      ASSERT_TRUE(row.Next());
      EXPECT_EQ(row.GetLong(0), totals.count) << parameter;
      // Column 0 is the row count, so sum k is in column k + 1. The comparison is exact, without a
      // tolerance. SQLite's total() gives 0.0 where all values are null, so an empty period
      // compares as zero.
      for (size_t k = 0; k < totals.sums.size(); ++k) EXPECT_EQ(row.GetDouble(static_cast<int>(k) + 1), totals.sums[k]) << parameter;
    }
  }
}

TEST_F(Generator, FaultsTheEngineFindsGiveTheSidecarsLogAndCounts) {
  for (const std::string variant : {"unknown-unit", "description-101", "e-named-as-t", "unknown-parameter", "value-abc"}) {
    SCOPED_TRACE(variant);
    Exec("DELETE FROM tblTDATA WHERE ScenarioName = 'NEWS'");
    Exec("DELETE FROM tblTIDDATA WHERE ScenarioName = 'NEWS'");
    scengen::Options options = Small(false);
    options.variant = variant;
    const scengen::Output output = Generate(options);
    scengen::Sidecar sidecar;
    std::string error;
    ASSERT_TRUE(scengen::Sidecar::FromJson(output.sidecar, sidecar, error)) << error;
    ASSERT_FALSE(sidecar.log.empty());
    const std::vector<std::string> log = SplitLines(HandOver(output.file, false));
    ASSERT_FALSE(log.empty());
    // The first entry must also come first in the log. The others must be there, in whatever order
    // and among whatever further lines.
    EXPECT_EQ(log.front(), sidecar.log.front().first);
    for (const scengen::ExpectedEntry& entry : sidecar.log)
      EXPECT_NE(std::find(log.begin(), log.end(), entry.first), log.end()) << entry.first;
    EXPECT_EQ(run->GoodRecordCount, sidecar.goodBySection["ITEMS"] + sidecar.goodBySection["DATA"]);
    EXPECT_EQ(run->BadRecordCount, sidecar.bad);
  }
}

}  // namespace
}  // namespace exchangetest
