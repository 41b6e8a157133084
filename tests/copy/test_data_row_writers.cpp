/*
 * Checks how copied data rows reach a destination region: which are added, which existing ones are
 * updated, and what tag they end with. The first test calls the tag rule directly. The others
 * describe a copy in a DataRowCopy, hand it to the commodity or process writer, and compare the
 * destination's rows with expected lines of text. The cases of a table count from the same
 * starting rows, so the work of one must be gone before the next begins. The last test makes an
 * insert fail and checks the return value, the warning and the caller's rollback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/data_row_writers.h"
#include "copy/declaration_writers.h"
#include "copy_model.h"
#include "support/table_digests.h"

namespace {

using Rows = std::vector<std::string>;
using copyitems::DataRowCopy;
using dao::Value;

// The destination is decided before the origin: from _LIBRARY into _LIBRARY the tag is N, not L.
// Names are compared with their case, so _library and _Library count as ordinary regions and the
// row keeps its tag.
TEST(LibraryOperatorForCopiedRow, NIntoTheLibraryLOutOfItElseTheOriginsTag) {
  // Null is among the tags because an untagged row must stay untagged between ordinary regions,
  // yet still get N or L at the library.
  const Value tags[] = {Value("L"), Value("N"), Value("U"), Value::Null()};
  struct Case {
    const char* origin;
    const char* destination;
    const char* expected;  // nullptr: the origin's own tag
  } cases[] = {
      {"REGION1", "_LIBRARY", "N"}, {"_LIBRARY", "REGION1", "L"}, {"REGION1", "REGION2", nullptr},
      {"_library", "REGION1", nullptr}, {"REGION1", "_Library", nullptr}, {"_LIBRARY", "_LIBRARY", "N"},
  };
  for (const Case& c : cases)
    for (const Value& tag : tags)
      EXPECT_EQ(copyitems::LibraryOperatorForCopiedRow(c.origin, c.destination, tag),
                c.expected ? Value(c.expected) : tag)
          << c.origin << " -> " << c.destination << " " << tag.TextOr("Null");
}

class DataRowWriters : public copytest::CopyModelTest {
 protected:
  // The destination's rows of the copied items, after the work.
  // The destination's rows of the copied component (processes at Item1, else commodities), after
  // the work.
  Rows After(const std::function<void()>& work, bool timeIndependent, const std::string& region, bool processes) {
    // A row is compared as its fields joined by blanks: "COM_PROJ - - C - L 0 5 1 2" has tag L,
    // HasComment 0, IEOptCode 5, then 1 for 2005 and 2 for 2010. The expected lists are compared
    // in order, so the query has to sort.
    const std::string sql =
        std::string(timeIndependent
                        ? "SELECT Parameter, Region2, Item1, Item2, LibraryOperator, HasComment, printf('%g', Value) "
                          "FROM tblTIDDATA "
                        : "SELECT Parameter, Region2, Item1, Item2, Item4, LibraryOperator, HasComment, IEOptCode, "
                          "printf('%g', T2005), printf('%g', T2010) FROM tblTDATA ") +
        "WHERE Region = ? AND ScenarioName = 'BASE' AND " + (processes ? "Item1 = 'P' " : "Item1 = '-' ") +
        "ORDER BY Parameter, Region2, Item1, Item2";
    return Trial(work, sql, {Value(region)});
  }
  // Commodities stand at Item2, hence itemPos 2. The apostrophe in C'Q would break SQL text that
  // took the name in without escaping it.
  static DataRowCopy Commodities(const std::string& origin, const std::string& destination,
                                 std::vector<std::string> items = {"C", "C'Q"}) {
    return {.originScenario = "BASE", .originRegion = origin, .items = std::move(items),
            .destinationScenario = "BASE", .destinationRegion = destination, .itemPos = "2", .cluster = 11};
  }
  // timeIndependent must agree with the flag given to After; otherwise the query reads the table
  // that the writer did not touch.
  static DataRowCopy Processes(const std::string& origin, const std::string& destination, bool timeIndependent,
                               bool allowOverwriteOfU = false) {
    return {.allowOverwriteOfU = allowOverwriteOfU, .timeIndependent = timeIndependent,
            .originScenario = "BASE", .originRegion = origin, .items = {"P"}, .destinationScenario = "BASE",
            .destinationRegion = destination, .itemPos = "1", .cluster = 31};
  }
  // Declares the items in the destination as a bulk copy does before it copies their rows.
  void Declare(const DataRowCopy& copy) {
    // A failing ASSERT ends Declare but not the test that called it, so the memberships are
    // skipped while the copy that follows still runs.
    ASSERT_TRUE(
        copyitems::UpdateOrAddNewTblItems(prompt, Db(), false, copy.originRegion, copy.items, copy.destinationRegion));
    ASSERT_TRUE(copyitems::UpdateOrAddNewTblSets(prompt, Db(), false, copy.originScenario, copy.originRegion,
                                                 copy.items, copy.destinationScenario, copy.destinationRegion));
  }
};

TEST_F(DataRowWriters, CommodityRowsFollowTheGlobalRuleAndTheirItems) {
  const auto commodities = [&](const DataRowCopy& copy, copyitems::CopyTables tables, bool declare = false) {
    // Captured by value, since the case table runs the work later, when the temporary copy passed
    // in is gone.
    return [this, copy, tables, declare] {
      // An item without a membership in the destination gets no rows. With C and C'Q declared
      // first, the absence of COM_GLOB in REGION3 can come from the global rule alone.
      if (declare) Declare(copy);
      EXPECT_TRUE(copyitems::UpdateOrAddNewTblTorTIDCommodityData(prompt, Db(), tables, copy));
    };
  };
  copyitems::CopyTables noIE = Tables();
  noIE.ieColumn = false;
  // Only C is listed, so in BASE its COM_PROJ row takes 9 9 from S1 while the row of C'Q keeps 5
  // 6.
  DataRowCopy acrossScenarios = Commodities("REGION1", "REGION1", {"C"});
  acrossScenarios.originScenario = "S1";
  struct Case {
    const char* name;
    std::function<void()> work;
    const char* region;
    Rows expected;
  } cases[] = {
      // C'Q has no membership in REGION2; SUMMER is no time slice of REGION2; the global
      // parameter's existing row is updated.
      {"between regions", commodities(Commodities("REGION1", "REGION2"), Tables()), "REGION2",
       {"COM_GLOB - - C - N 0 5 3 4", "COM_PROJ - - C - L 0 5 1 2"}},
      {"without the I/E column only years move", commodities(Commodities("REGION1", "REGION2"), noIE), "REGION2",
       {"COM_GLOB - - C - N 0 0 3 4", "COM_PROJ - - C - L 0 0 1 2"}},
      {"a global parameter is never added to an ordinary region",
       commodities(Commodities("REGION1", "REGION3"), Tables(), true), "REGION3",
       {"COM_PROJ - - C - L 0 5 1 2", "COM_PROJ - - C'Q - N 0 5 5 6"}},
      {"into _GLOBAL only global parameters are added", commodities(Commodities("REGION1", "_GLOBAL"), Tables()),
       "_GLOBAL", {"COM_GLOB - - C - N 0 5 3 4", "COM_PROJ - - C - L 0 5 1 2"}},
      {"across scenarios within the region", commodities(acrossScenarios, Tables()), "REGION1",
       {"COM_GLOB - - C - N 0 5 3 4", "COM_IE - - C SUMMER N 0 5 7 8", "COM_PROJ - - C - L 0 5 9 9",
        "COM_PROJ - - C'Q - N 0 5 5 6"}},
      {"into the library every row is N", commodities(Commodities("REGION1", "_LIBRARY"), Tables()), "_LIBRARY",
       {"COM_PROJ - - C - N 0 5 1 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(After(c.work, false, c.region, false), c.expected) << c.name;
  EXPECT_TRUE(prompt.Texts().empty());
}

// Region2 decides what happens to a process row. In a copy to REGION2, '-' stays, REGION1 turns
// into REGION2 with values 12 13, and the row naming REGION3 is written because REGION2 already
// has one. _LIBRARY has no such row, so there it is left out.
TEST_F(DataRowWriters, ProcessRowsFollowTheSecondRegionAndTheUserValueRules) {
  const auto processes = [&](const DataRowCopy& copy) {
    return
        [this, copy] { EXPECT_TRUE(copyitems::UpdateOrAddNewTblTorTIDTechnologyData(prompt, Db(), Tables(), copy)); };
  };
  DataRowCopy updateOnly = Processes("REGION1", "REGION2", false);
  updateOnly.updateOnly = true;
  struct Case {
    const char* name;
    std::function<void()> work;
    bool timeIndependent;
    const char* region;
    Rows expected;
  } cases[] = {
      {"second regions: '-' stays, the origin becomes the destination, a third updates only",
       processes(Processes("REGION1", "REGION2", false)), false, "REGION2",
       {"NCAP_COST - P - - L 0 5 10 11", "NCAP_COST REGION2 P - - N 0 5 12 13",
        "NCAP_COST REGION3 P - - U 0 5 14 15"}},
      {"update only adds nothing", processes(updateOnly), false, "REGION2", {"NCAP_COST REGION3 P - - U 0 5 14 15"}},
      {"a third region's row is never added", processes(Processes("REGION1", "_LIBRARY", false)), false, "_LIBRARY",
       {"NCAP_COST - P - - N 0 5 10 11", "NCAP_COST _LIBRARY P - - N 0 5 12 13"}},
      {"an item without a membership gets nothing", processes(Processes("REGION1", "REGION3", false)), false,
       "REGION3", {}},
      {"user values and untagged rows are kept", processes(Processes("REGION1", "REGION2", true)), true, "REGION2",
       {"NCAP_START - P - <null> 0 2000", "NCAP_TLIFE - P - N 0 30", "PRC_CAPACT - P - U 1 1"}},
      {"overwrite of U rewrites them with the origin's tag, the comment flag kept",
       processes(Processes("REGION1", "REGION2", true, true)), true, "REGION2",
       {"NCAP_START - P - U 0 2010", "NCAP_TLIFE - P - N 0 30", "PRC_CAPACT - P - <null> 1 31.5"}},
      {"out of the library every row is L", processes(Processes("_LIBRARY", "REGION2", true, true)), true, "REGION2",
       {"NCAP_START - P - <null> 0 2000", "NCAP_TLIFE - P - N 0 30", "PRC_CAPACT - P - L 1 8"}},
  };
  // Without allowOverwriteOfU, destination rows tagged U or untagged stay: NCAP_START keeps 2000
  // and PRC_CAPACT keeps 1. With it, they take the origin's value and tag, so NCAP_START becomes U
  // 2010 and PRC_CAPACT untagged 31.5, its HasComment still 1.
  for (const Case& c : cases) EXPECT_EQ(After(c.work, c.timeIndependent, c.region, true), c.expected) << c.name;
  EXPECT_EQ(Db().Scalar("SELECT Comment FROM tblTIDDataComments WHERE Region = 'REGION2'"), Value("mine"));
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(DataRowWriters, AnUnexpectedErrorEndsTheWriterWithItsWarningAndTheCallerRollsBack) {
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // The trigger refuses new rows but lets updates through; its text returns at the end of the
  // warning.
  Db().Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  bool ok = true;
  {
    // The guard is never committed, so leaving the block undoes the update to 99 along with
    // whatever the writer did before it failed. The digests must be compared after the block.
    dao::TransactionGuard copy(Db());
    Db().Execute("UPDATE tblTDATA SET T2005 = 99 WHERE Region = 'REGION2'");
    ok = copyitems::UpdateOrAddNewTblTorTIDTechnologyData(prompt, Db(), Tables(),
                                                          Processes("REGION1", "REGION2", false));
  }
  EXPECT_FALSE(ok);
  // ASSERT rather than EXPECT, because the next checks index the first message.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Unexpected error in CSelector::UpdateOrAddNewTblTorTIDTechnologyData: 3317 - refused");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  Db().Execute("DROP TRIGGER refuse");
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

}  // namespace
