// The sets, trees, tabs, fixed items and run settings of the templates, checked against what the
// program relies on.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "built_files.h"
#include "support/query_rows.h"

namespace {

using templatetests::OpenBuilt;
using testsupport::QueryColumn;
using testsupport::QueryRows;
using testsupport::TextRow;

using templatetests::kPlain;

// Taking 1 away flips the lowest set bit and all bits below it, so the AND is 0 for a single bit:
// 16 & 15 is 0, but 24 & 23 is 16. The first test keeps out 0, which would pass the AND, and
// negative numbers.
bool IsSingleBit(long long flag) { return flag > 0 && (flag & (flag - 1)) == 0; }

// Sets are combined and tested as bit masks, so a flag with two bits would stand for two sets at
// once. For the commodity types the range above 1 up to 32 leaves out COM, and SQL counts
// characters from 1, so substr(GAMSArgs, 5) drops the first four and must leave exactly the set's
// name.
TEST(TimesSets, SetsAreSingleBitsAndTheFlagsTheProgramHardCodesNameTheirSets) {
  // Component, set and flag, the flag as text because QueryColumn returns text. Numbering starts
  // again at 1 in each component: 1 is COM for E but PRC for T, so a flag means nothing without
  // its component.
  const TextRow hardCoded[] = {
      {"E", "COM", "1"},           {"E", "DEM", "2"},      {"E", "NRG", "4"},      {"E", "ENV", "8"},
      {"E", "MAT", "16"},          {"E", "FIN", "32"},     {"T", "PRC", "1"},      {"T", "SRCENCP", "16"},
      {"T", "STGTSS", "2048"},     {"T", "IRE", "262144"}, {"T", "NST", "524288"}, {"T", "STK", "1048576"},
      {"C", "RULE_BASED", "8192"}, {"W", "ALL_TS", "1"},   {"W", "ANNUAL", "2"},   {"W", "SEASON", "4"},
      {"W", "WEEKLY", "8"},        {"W", "DAYNITE", "16"}, {"D", "COM_GRP", "1"},  {"D", "CG_USER", "2"},
      {"D", "CG_TYPE", "4"},       {"S", "STOCH", "1"},    {"S", "STAGE", "2"},    {"S", "SWPAIR", "4"},
      {"S", "SOW", "8"},           {"@", "ALL_REG", "1"},  {"@", "REG", "2"},      {"@", "EXT_REG", "4"},
  };
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    std::vector<std::string> problems;
    for (const TextRow& set : QueryRows(*db, "SELECT Component, \"Group\", Flag FROM tblGROUPS"))
      if (!IsSingleBit(std::stoll(set[2]))) problems.push_back(set[1] + " is not one bit");
    // The comparison with a list of one value catches three faults at once: another flag, a set
    // that is missing and a set that is there twice.
    for (const TextRow& expected : hardCoded)
      if (QueryColumn(*db, "SELECT Flag FROM tblGROUPS WHERE Component = ? AND \"Group\" = ?",
                      {expected[0], expected[1]}) != std::vector<std::string>{expected[2]})
        problems.push_back(expected[0] + " " + expected[1] + " is not " + expected[2]);
    // The commodity type of a commodity is read from the fifth character of its type set's GAMSArgs.
    for (const TextRow& type : QueryRows(*db,
                                         "SELECT \"Group\", substr(GAMSArgs, 5) FROM tblGROUPS "
                                         "WHERE Component = 'E' AND Flag > 1 AND Flag <= 32"))
      if (type[0] != type[1]) problems.push_back("commodity type " + type[0] + " reads as " + type[1]);
    // Set names are sought without their component, new names within it.
    for (const auto& name : QueryColumn(*db, "SELECT \"Group\" FROM tblGROUPS GROUP BY \"Group\" HAVING count(*) > 1"))
      problems.push_back("set name " + name + " twice");
    // Grouped by component as well, so two components may use the same new name, while a set name
    // must be unique in the whole table.
    for (const auto& name : QueryColumn(*db,
                                        "SELECT NewGroup FROM tblGROUPS GROUP BY Component, NewGroup "
                                        "HAVING count(*) > 1"))
      problems.push_back("new set name " + name + " twice");
    // The commodity-group block of the data dictionary is named after the first commodity-group set.
    EXPECT_EQ(db->Scalar("SELECT \"Group\" FROM tblGROUPS WHERE Component = 'D' AND GAMSArgs IS NOT NULL "
                         "ORDER BY Flag")
                  .TextOr(),
              "COM_GRP");
    EXPECT_EQ(problems, std::vector<std::string>{}) << kind.fileName;
  }
}

// Checks the two tables that describe set trees against the sets of tblGROUPS, then that each
// component that needs a tree has at least one row to start from.
TEST(TimesSets, SetTreesStartAtARootAndOfferOnlySetsOfTheirComponent) {
  for (const auto& kind : maketemplates::TemplateKinds()) {
    auto db = OpenBuilt(kind.fileName);
    // All flags of a component joined into one mask. A component without sets gets 0, so that any
    // flag in its tree rows is reported.
    std::map<std::string, long long> setsOf;
    for (const TextRow& set : QueryRows(*db, "SELECT Component, Flag FROM tblGROUPS"))
      setsOf[set[0]] |= std::stoll(set[1]);
    std::vector<std::string> problems;
    for (const char* table : {"tblCREATEITEM", "tblUNITDEFAULTSEDIT"}) {
      for (const TextRow& node : QueryRows(*db, std::string("SELECT Component, FlagsSelected, FlagsNext, FlagsNext2, "
                                                            "FlagsNext3 FROM ") +
                                                    table)) {
        // Field 0 is the component, the others are masks. With sets 1, 2 and 4 the mask is 7: a
        // node with 6 leaves nothing outside it, while a node with 8 keeps the 8 and is reported.
        for (size_t i = 1; i < node.size(); ++i)
          if ((std::stoll(node[i]) & ~setsOf[node[0]]) != 0)
            problems.push_back(std::string(table) + " " + node[0] + " " + node[1] + ": a flag that is no set");
      }
    }
    // A component whose items are imported or created needs a root to build its tree from; so does
    // every component whose default units can be edited.
    const auto imported = QueryColumn(*db,
                                      "SELECT DISTINCT Component FROM tblCREATEITEM WHERE Component IN "
                                      "('C', 'D', 'E', 'S', 'T', 'W', '@') ORDER BY Component");
    // The whole list is compared, so a component without a row shows as a gap. "@" comes first
    // because it sorts before the letters.
    EXPECT_EQ(imported, (std::vector<std::string>{"@", "C", "D", "E", "S", "T", "W"})) << kind.fileName;
    EXPECT_EQ(QueryColumn(*db,
                          "SELECT Component FROM tblCOMPONENTS WHERE HasDefaultUnits AND Component NOT IN "
                          "(SELECT Component FROM tblUNITDEFAULTSEDIT)"),
              std::vector<std::string>{})
        << kind.fileName;
    EXPECT_EQ(problems, std::vector<std::string>{}) << kind.fileName;
  }
}

// Works on the plain template only. Apart from the tab order, each check asks for the components
// that lack something and expects an empty answer, so a failure prints their names.
TEST(TimesSets, TabsFollowEachOtherAndHaveClustersAndSetsToFilterBy) {
  auto db = OpenBuilt(kPlain);
  const auto positions = QueryColumn(*db,
                                     "SELECT TabPosition FROM tblCOMPONENTS WHERE TabPosition IS NOT NULL "
                                     "ORDER BY TabPosition");
  // Sorted positions must equal their own index, which rules out gaps and duplicates alike: 0, 1,
  // 1, 2 fails at index 2, where 2 is expected.
  for (size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i], std::to_string(i));
  // Component P has a tab but is exempt from needing a cluster.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT Component FROM tblCOMPONENTS WHERE TabPosition IS NOT NULL AND Component <> 'P' "
                        "AND Component NOT IN (SELECT TabComponent FROM tblCLUSTERS)"),
            std::vector<std::string>{});
  // Every selector, the results one included, fills its filter combo with displayed sets.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT Component FROM tblCOMPONENTS WHERE (TabPosition IS NOT NULL OR Component = 'R') "
                        "AND Component NOT IN (SELECT Component FROM tblGROUPS WHERE DisplayToUser)"),
            std::vector<std::string>{});
}

// For the components B, J, K and Y, each combination of component and allowed sets that a
// definition uses must find at least one item in region "-". Otherwise that position would have
// nothing to offer there.
TEST(TimesSets, EveryPositionOfAFixedComponentOffersItemsOfTheTemplateRegion) {
  auto db = OpenBuilt(kPlain);
  std::vector<std::string> problems;
  for (int p = 1; p <= 6; ++p) {
    const std::string n = std::to_string(p);
    // DISTINCT leaves one row for each pair of component and flags, so a gap shared by many
    // parameters is reported once for each position.
    for (const TextRow& use : QueryRows(*db, "SELECT DISTINCT Component" + n + ", GroupFlags" + n +
                                                 " FROM tblPARAMDATA WHERE instr('BJKY', Component" + n + ") > 0")) {
      // One common bit is enough: allowed flags 6 accept an item whose sets hold 2 or 4. The join
      // can count an item more than once, which does no harm because only a count of 0 matters.
      const long long offered = db->Scalar(
                                      "SELECT count(*) FROM tblITEMS i JOIN tblSETS s ON s.Region = i.Region "
                                      "AND s.Item = i.Item AND s.ScenarioName = 'BASE' WHERE i.Region = '-' "
                                      "AND i.Component = ? AND (s.GroupFlags & ?) <> 0",
                                      {use[0], std::stoll(use[1])})
                                    .ToLong();
      if (offered == 0) problems.push_back("component " + use[0] + " with sets " + use[1] + " at Item" + n);
    }
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
  // The null texts of a bound parameter follow these exact bound types.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT i.Item FROM tblITEMS i JOIN tblSETS s ON s.Region = i.Region AND s.Item = i.Item "
                        "WHERE i.Region = '-' AND i.Component = 'B' AND (s.GroupFlags & 2) <> 0 ORDER BY i.Item"),
            (std::vector<std::string>{"FX", "LO", "UP"}));
}

// Several separate rules on small settings tables. They use EXPECT, so one broken rule does not
// keep the later ones from being checked.
TEST(TimesRunSettings, VariantsUnitsAndDiagramTypesFollowTheRulesOfTheirReaders) {
  auto db = OpenBuilt(kPlain);
  // The standard model is found by its name alone and shown in no row.
  EXPECT_EQ(QueryRows(*db,
                      "SELECT VariantDesc, Optimizer, VariantNo < 0 FROM tblSingleVariants "
                      "WHERE VariantName = 'TIMES'"),
            (std::vector<TextRow>{{"Standard TIMES", "LP", "1"}}));
  // Rows 8 (FIXBOH) and 9 (time-stepped) are check-box rows with inputs beside them.
  EXPECT_EQ(QueryRows(*db,
                      "SELECT VariantNo, VariantPos, VariantRowType IN (2, 3) FROM tblSingleVariants "
                      "WHERE VariantNo IN (8, 9) ORDER BY VariantNo, VariantPos"),
            (std::vector<TextRow>{{"8", "0", "1"}, {"8", "1", "1"}, {"9", "0", "1"}, {"9", "1", "1"}}));
  // Descriptions are joined with "+" and looked up in quotes; each identifies one choice.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT VariantName FROM tblSingleVariants WHERE VariantNo > 9 OR VariantPos NOT "
                        "BETWEEN 0 AND 3 OR instr(VariantDesc, '+') > 0 OR instr(VariantDesc, '''') > 0 OR "
                        "instr(VariantName, '''') > 0"),
            std::vector<std::string>{});
  // "-" is left out because it may stand in several rows; every other description must be unique
  // to be found again by its text.
  EXPECT_EQ(QueryColumn(*db,
                        "SELECT VariantDesc FROM tblSingleVariants WHERE VariantDesc <> '-' "
                        "GROUP BY VariantDesc HAVING count(*) > 1"),
            std::vector<std::string>{});
  EXPECT_LE(db->Scalar("SELECT count(*) FROM tblInterExtrapolateOptions").ToLong(), 51);
  // Exactly one Money and one Macro Money unit.
  EXPECT_EQ(QueryRows(*db,
                      "SELECT UnitComponent, count(*) FROM tblUNITGROUPS WHERE UnitComponent IN "
                      "('MONY', 'M-MONY') GROUP BY UnitComponent ORDER BY UnitComponent"),
            (std::vector<TextRow>{{"M-MONY", "1"}, {"MONY", "1"}}));
  // Diagram types: at most five, of processes, their flags made of process sets, and every process
  // (set PRC) finds one.
  long long processSets = 0;
  // The flags of all process sets in one mask, against which the diagram types are checked below.
  for (const auto& flag : QueryColumn(*db, "SELECT Flag FROM tblGROUPS WHERE Component = 'T'"))
    processSets |= std::stoll(flag);
  const auto types = QueryRows(*db,
                               "SELECT TechnologyType, TechnologyFlag FROM tblRESTechnologyConstants "
                               "ORDER BY TechnologyFlag");
  EXPECT_LE(types.size(), 5u);
  // Collects the flags of all diagram types, since PRC has to be covered by the types together and
  // not by a particular one.
  long long covered = 0;
  for (const TextRow& type : types) {
    EXPECT_EQ(type[0].substr(0, 1), "T") << type[0];
    // Whatever remains after the known process sets are masked out is a bit that no set defines.
    EXPECT_EQ(std::stoll(type[1]) & ~processSets, 0) << type[0];
    covered |= std::stoll(type[1]);
  }
  // Bit 1 is the flag of PRC, as the list of fixed flags in the first test of the sets demands. If
  // that flag changed, this line would have to follow.
  EXPECT_NE(covered & 1, 0);
}

}  // namespace
