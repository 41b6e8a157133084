// The mapping of data dictionary entries onto scenario-file records, set memberships and the
// entries no scenario file can carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddimport/definitions.h"
#include "ddimport/files.h"
#include "ddimport/mapping.h"
#include "newdb/dd_reader.h"
#include "support/model_fixture.h"

namespace {

using ddimport::Conversion;

// A small model of two internal regions and an external one, whose definitions the entries use.
constexpr const char* kModel = R"(SET ALL_REG / 'REG1', 'REG2', 'IMPEXP' /;
SET REG
/
'REG1' 'Region one'
'REG2'
/;
SET CUR / 'MEUR' /;
SET DATAYEAR / 2005, 2010 /;
SET MILESTONYR / 2005, 2010 /;
SET ALL_TS / ANNUAL, S, SD /;
SET TS_GROUP / 'REG1'.ANNUAL.ANNUAL, 'REG1'.SEASON.S, 'REG1'.DAYNITE.SD /;
SET PRC
/
'P1' 'Plant one'
'X1' 'Trade'
/;
SET COM / 'ELC', 'CO2', 'DEM1' /;
SET COM_TMAP / 'REG1'.NRG.'ELC', 'REG1'.ENV.'CO2', 'REG1'.DEM.'DEM1', 'REG2'.NRG.'ELC' /;
SET COM_GRP / 'CG1', 'ELC' /;
SET UC_N / 'UC1' /;
SET TOP / 'REG1'.'P1'.'ELC'.OUT /;
)";

// The template's definitions are loaded on the first call and then shared by the tests through
// this const reference, so the database is read once per test process. If the load throws, the
// static stays uninitialised and the next call tries again.
const ddimport::Definitions& Definitions() {
  static const ddimport::Definitions definitions =
      ddimport::Definitions::Load(testsupport::BuiltDatabaseFile("TemplateTIMESMultiV6.mdb"));
  return definitions;
}

// Parses kModel and the given text into two separate Data objects, since Convert writes records
// only for its first argument and consults the second for context. The model's own TOP entry for
// P1 and ELC, for example, yields no record in the TOP case, yet it is what the NCAP_CLAG case is
// checked against.
Conversion ConvertEntries(const std::string& text, const ddimport::MappingOptions& options = {}) {
  newdb::dd::Data context;
  newdb::dd::ReadText(kModel, "model.dd", context);
  newdb::dd::Data own;
  newdb::dd::ReadText(text, "entries.dd", own);
  return ddimport::Convert(own, context, Definitions(), options);
}

// The scenario name, description, user, version, date and time are fixed, so the file text is the
// same on every run and the header test can compare it literally.
std::string ScenarioFile(const Conversion& conversion) {
  return ddimport::ScenarioFileText(conversion, {"BASE", "Test", "test", "6.9.22", "2024/01/02", "03:04:05"}, 8);
}

// The lines of a section of the scenario file, up to the empty line that ends it.
std::string Section(const std::string& file, const std::string& header) {
  // The line break is part of the search, so the region list must match to its end. A trade header
  // that also lists _GLOBAL is not found by one that stops at IMPEXP.
  const size_t start = file.find(header + "\n");
  // A missing section gives this marker and not an empty string, so a case that expects an empty
  // section fails when the header itself is absent.
  if (start == std::string::npos) return "<no " + header + ">";
  const size_t body = start + header.size() + 1;
  // An empty section has its closing blank line right after the header. Without this test the
  // search below would start on that line break, run past it and return the next section's header
  // as content.
  if (file[body] == '\n') return "";
  // The + 1 keeps the line break of the last line, so expected texts end in one. With a body
  // "A\n\n" at offset 10 the search gives 11, and 11 + 1 - 10 = 2 characters are taken: A and its
  // line break. If no blank line follows, the unsigned sum wraps to a huge count and substr
  // returns the rest of the file.
  return file.substr(body, file.find("\n\n", body) + 1 - body);
}

// Each case converts its entries against the model with the default options and checks one view of
// the result. Entries that affect both records and declarations, such as PRC_ACTUNT and COM_GMAP,
// therefore appear as two cases with different sections.
TEST(DdImportMapping, EntriesBecomeRecordsMembershipsOrNotHeldLines) {
  struct Case {
    std::string name;
    std::string entries;
    std::string section;  // a section header of the scenario file, or "ACCOUNT"
    // A whole section, or a fragment of the account. A TS record holds the parameter, six item
    // fields, then the values for year 0, 2005 and 2010; an absent year 0 is an empty field and an
    // absent data year is "null". Trade records put two regions before the items, and a set
    // membership has the value 1. An account line gives the symbol with its entries read, written
    // and not held, so "ACT_COST 2 1 1" means one of two was written.
    std::string expected;
  } cases[] = {
      {"ACT_BND", "PARAMETER ACT_BND / 'REG1'.2005.'P1'.ANNUAL.UP 5 /;", "*** TS DATA ***\tREG1",
       "ACT_BND\tP1\t-\t-\tANNUAL\t-\tUP\t\t5\tnull\n"},
      {"ACT_COST in the money unit", "PARAMETER ACT_COST / 'REG1'.2010.'P1'.'MEUR' 2.5 /;", "*** TS DATA ***\tREG1",
       "ACT_COST\tP1\t-\t-\t-\t-\t-\t\tnull\t2.5\n"},
      {"NCAP_PASTI keeps its year as an item", "PARAMETER NCAP_PASTI / 'REG1'.1990.'P1' 3 /;", "*** TID DATA ***\tREG1",
       "NCAP_PASTI\tP1\t-\t-\t-\t-\t1990\t3\n"},
      {"FLO_EMIS", "PARAMETER FLO_EMIS / 'REG1'.2005.'P1'.'ACT'.'CO2'.ANNUAL 0.1 /;", "*** TS DATA ***\tREG1",
       "FLO_EMIS\tP1\tCO2\tACT\t-\tANNUAL\t-\t\t0.1\tnull\n"},
      {"IRE_PRICE across two regions", "PARAMETER IRE_PRICE / 'REG1'.2005.'X1'.'ELC'.ANNUAL.'IMPEXP'.IMP.'MEUR' 7 /;",
       "*** TS TRADE ***\tREG1\tREG2\tIMPEXP", "IRE_PRICE\tREG1\tIMPEXP\tX1\tELC\t-\tANNUAL\t-\tIMP\t\t7\tnull\n"},
      {"TOP_IRE across two regions", "SET TOP_IRE / 'REG1'.'ELC'.'REG2'.'ELC'.'X1' /;",
       "*** TID TRADE ***\tREG1\tREG2\tIMPEXP", "TOP_IRE\tREG1\tREG2\tX1\tELC\t-\t-\t-\tELC\t1\n"},
      {"TOP", "SET TOP / 'REG1'.'P1'.'CO2'.OUT, 'REG1'.'P1'.'DEM1'.IN /;", "*** TID DATA ***\tREG1",
       "TOP-OUT\tP1\tCO2\t-\t-\t-\t-\t1\nTOP-IN\tP1\tDEM1\t-\t-\t-\t-\t1\n"},
      {"PRC_ACTUNT", "SET PRC_ACTUNT / 'REG1'.'P1'.'ELC'.'PJ' /;", "*** TID DATA ***\tREG1",
       "PRC_ACTUNT\tP1\t-\tELC\t-\t-\t-\t1\n"},
      {"PRC_ACTUNT gives the activity unit", "SET PRC_ACTUNT / 'REG1'.'P1'.'ELC'.'PJ' /;", "*** ITEMS ***\tREG1",
       "Item:\tT\tP1\tPlant one\nSets:\tPRC\nUnits:\tTACT=\tPJ\nComment:\nEnd Comment:\n*\n"
       "Item:\tE\tELC\tELC\nSets:\tCOM\tNRG\nUnits:\nComment:\nEnd Comment:\n*\n"},
      {"COM_GMAP", "SET COM_GMAP / 'REG1'.'CG1'.'ELC' /;", "*** TID DATA ***\tREG1",
       "COM_GMAP\t-\tELC\tCG1\t-\t-\t-\t1\n"},
      {"COM_GRP declares a group that is no commodity", "SET COM_GMAP / 'REG1'.'CG1'.'ELC' /;", "*** ITEMS ***\tREG1",
       "Item:\tE\tELC\tELC\nSets:\tCOM\tNRG\nUnits:\nComment:\nEnd Comment:\n*\n"
       "Item:\tD\tCG1\tCG1\nSets:\tCOM_GRP\tCG_USER\nUnits:\nComment:\nEnd Comment:\n*\n"},
      {"TS_MAP", "SET TS_MAP / 'REG1'.S.SD /;", "*** TID DATA ***\tREG1", "TS_PARENT\t-\t-\t-\t-\tSD\tS\t1\n"},
      {"UC_COMNET", "PARAMETER UC_COMNET / 'UC1'.LHS.'REG1'.2010.'CO2'.ANNUAL 1 /;", "*** TS DATA ***\tREG1",
       "UC_COMNET\tUC1\tCO2\t-\tANNUAL\t-\tLHS\t\tnull\t1\n"},
      {"UC_RHSRTS with year 0", "PARAMETER UC_RHSRTS / 'REG1'.'UC1'.0.ANNUAL.UP 5\n'REG1'.'UC1'.2005.ANNUAL.UP 100 /;",
       "*** TS DATA ***\tREG1", "UC__RHSRTS\tUC1\t-\t-\tANNUAL\t-\tUP\t5\t100\tnull\n"},
      {"G_DYEAR belongs to the global region", "PARAMETER\nG_DYEAR ' '/\n2005\n/;", "*** TID DATA ***\t_GLOBAL",
       "G_DYEAR\t-\t_\t-\t-\t-\t-\t2005\n"},
      {"PRC_MAP", "SET PRC_MAP / 'REG1'.'DMD'.'P1' /;", "*** ITEMS ***\tREG1",
       "Item:\tT\tP1\tPlant one\nSets:\tPRC\tDMD\nUnits:\nComment:\nEnd Comment:\n*\n"},
      {"COM_TMAP", "SET COM_TMAP / 'REG2'.ENV.'CO2' /;", "*** ITEMS ***\tREG2",
       "Item:\tE\tCO2\tCO2\nSets:\tCOM\tENV\nUnits:\nComment:\nEnd Comment:\n*\n"},
      {"TS_GROUP, and a level taken from another region",
       "SET TS_GROUP / 'REG2'.SEASON.S /;\nSET TS_MAP / 'REG2'.S.SD /;", "*** ITEMS ***\tREG2",
       "Item:\tW\tS\tS\nSets:\tALL_TS\tSEASON\nUnits:\nComment:\nEnd Comment:\n*\n"
       "Item:\tW\tSD\tSD\nSets:\tALL_TS\tDAYNITE\nUnits:\nComment:\nEnd Comment:\n*\n"},
      {"a commodity without a type is not declared",
       "SET COM / 'NOTYPE' /;\nPARAMETER COM_PROJ / 'REG1'.2005.'NOTYPE' 1 /;", "*** ITEMS ***\tREG1", ""},
      {"but its records are written", "SET COM / 'NOTYPE' /;\nPARAMETER COM_PROJ / 'REG1'.2005.'NOTYPE' 1 /;",
       "*** TS DATA ***\tREG1", "COM_PROJ\t-\tNOTYPE\t-\t-\t-\t-\t\t1\tnull\n"},
      {"a second currency", "PARAMETER ACT_COST / 'REG1'.2010.'P1'.'MUSD' 2.5, 'REG1'.2005.'P1'.'MEUR' 1 /;", "ACCOUNT",
       "ACT_COST\t2\t1\t1\nNOT HELD\tACT_COST\t1\tvalues in another currency than the money unit MEUR\n"},
      {"milestone beginning years", "PARAMETER B / 2005 2003, 2010 2008 /;", "ACCOUNT",
       "B\t2\t0\t2\nNOT HELD\tB\t2\tbeginning and ending years of milestones: no scenario file carries them; the "
       "data dictionary import keeps them as the database's default milestone years\n"},
      {"a set of a constant that fits none", "SET PRC_MAP / 'REG1'.'XYZ'.'P1' /;", "ACCOUNT",
       "PRC_MAP\t1\t0\t1\nNOT HELD\tPRC_MAP\t1\ta constant that fits no definition\n"},
      {"infinite values and years that are no data years",
       "PARAMETER ACT_BND / 'REG1'.2005.'P1'.ANNUAL.UP INF, 'REG1'.2020.'P1'.ANNUAL.UP 5 /;", "ACCOUNT",
       "ACT_BND\t2\t0\t2\nNOT HELD\tACT_BND\t1\tinfinite values\nNOT HELD\tACT_BND\t1\tvalues at years that are not "
       "data years\n"},
      {"a direction the topology does not hold", "PARAMETER NCAP_CLAG / 'REG1'.2005.'P1'.'ELC'.IN 1 /;", "ACCOUNT",
       "NCAP_CLAG\t1\t0\t1\nNOT HELD\tNCAP_CLAG\t1\tflows that the process topology does not hold\n"},
      {"a label the database does not hold", "PARAMETER ACT_BND / 'REG1'.2005.'P1'.ANNUAL.UPPER 5 /;", "ACCOUNT",
       "ACT_BND\t1\t0\t1\nNOT HELD\tACT_BND\t1\tlabels that the database does not hold\n"},
      {"a symbol without definition", "PARAMETER G_CUREX / 'MUSD'.'MEUR' 0.9 /;", "ACCOUNT",
       "G_CUREX\t1\t0\t1\nNOT HELD\tG_CUREX\t1\tno parameter or set of the template has this name\n"},
  };
  for (const Case& c : cases) {
    Conversion conversion;
    try {
      conversion = ConvertEntries(c.entries);
    } catch (const std::exception& error) {
      // An exception fails only its own case; the loop goes on, so one run reports every case that
      // breaks.
      ADD_FAILURE() << c.name << ": " << error.what();
      continue;
    }
    if (c.section == "ACCOUNT") {
      const std::string account = ddimport::AccountText(conversion);
      // The account also has lines for other symbols of the entries, so the expected text is
      // searched for, not compared whole. Where it spans several lines, their order and adjacency
      // are tested too.
      EXPECT_NE(account.find(c.expected), std::string::npos) << c.name << "\n" << account;
    } else {
      // The comparison is exact, so an additional record or item in the section fails the case as
      // well.
      EXPECT_EQ(Section(ScenarioFile(conversion), c.section), c.expected) << c.name;
    }
  }
}

// With sparse off, the columns come from the milestone years instead of the data years. The 2020
// of the entries joins the 2005 and 2010 of the model, although no DATAYEAR set holds 2020.
TEST(DdImportMapping, DenseImportTakesTheMilestoneYearsAndNotTheOthers) {
  const Conversion conversion = ConvertEntries(
      "SET MILESTONYR / 2020 /;\nPARAMETER COM_PROJ / 'REG1'.2005.'DEM1' 1, 'REG1'.2008.'DEM1' 2, 'REG1'.2020.'DEM1' 3 "
      "/;",
      {.sparse = false});
  EXPECT_EQ(conversion.periods, (std::vector<int>{2005, 2010, 2020}));
  // Year 0 is empty, 2005 has 1, 2010 has no entry and is null, and 2020 has 3.
  EXPECT_EQ(Section(ScenarioFile(conversion), "*** TS DATA ***\tREG1"),
            "COM_PROJ\t-\tDEM1\t-\t-\t-\t-\t\t1\tnull\t3\n");
  // The value at 2008 has no column, so it must be counted as one entry not held instead of
  // vanishing without a trace.
  EXPECT_NE(ddimport::AccountText(conversion)
                .find("NOT HELD\tCOM_PROJ\t1\tvalues at years that are not milestone years (dense import)\n"),
            std::string::npos);
}

TEST(DdImportMapping, TheScenarioFileDeclaresTheRegionsAndAnnouncesTheCodesAndYears) {
  // G_DYEAR belongs to the global region, which is why _GLOBAL appears in the headers here and not
  // in the trade headers of the table above.
  const std::string file = ScenarioFile(ConvertEntries("PARAMETER\nG_DYEAR ' '/\n2005\n/;"));
  // REG1 and REG2 are in REG; IMPEXP is only in ALL_REG and so becomes EXT_REG. A region without a
  // text is described by its own name. REG1's sections are written even though they are empty.
  EXPECT_TRUE(
      file.starts_with("*** SCENARIO ***\tREG1\tREG2\tIMPEXP\t_GLOBAL\n"
                       "Creation Date:\t2024/01/02\t03:04:05\nCreated By:\ttest\nZORVEL Version:\t6.9.22\n"
                       "Scenario:\tBASE\tTest\nTime Periods:\t0\t2005\t2010\nComment:\n\nEnd Comment:\n\n"
                       "*** REGIONS ***\tREG1\tREG2\tIMPEXP\t_GLOBAL\n"
                       "Region:\tREG1\tRegion one\nSets:\tALL_REG\tREG\nComment:\nEnd Comment:\n*\n"
                       "Region:\tREG2\tREG2\nSets:\tALL_REG\tREG\nComment:\nEnd Comment:\n*\n"
                       "Region:\tIMPEXP\tIMPEXP\nSets:\tALL_REG\tEXT_REG\nComment:\nEnd Comment:\n*\n"
                       "Region:\t_GLOBAL\tGlobal region\nSets:\tALL_REG\nComment:\nEnd Comment:\n*\n"
                       "*** ITEMS ***\tREG1\n\n*** TS DATA ***\tREG1\n\n*** TID DATA ***\tREG1\n\n"))
      << file;
  EXPECT_TRUE(
      file.ends_with("*** TS TRADE ***\tREG1\tREG2\tIMPEXP\t_GLOBAL\n\n"
                     "*** TID TRADE ***\tREG1\tREG2\tIMPEXP\t_GLOBAL\n\n"))
      << file;
}

// The context must hold values of the same parameter here, so the test builds both Data objects
// itself instead of calling ConvertEntries.
TEST(DdImportMapping, MergedValuesFillTheYearsTheFileLeavesEmpty) {
  newdb::dd::Data context;
  newdb::dd::ReadText(
      std::string(kModel) + "PARAMETER ACT_BND / 'REG1'.2005.'P1'.ANNUAL.UP 4, 'REG1'.2010.'P1'.ANNUAL.UP 6 /;",
      "model.dd", context);
  newdb::dd::Data own;
  newdb::dd::ReadText("PARAMETER ACT_BND / 'REG1'.0.'P1'.ANNUAL.UP 5, 'REG1'.2010.'P1'.ANNUAL.UP 7 /;", "settings.dd",
                      own);
  for (const bool merge : {false, true}) {
    const Conversion conversion = ddimport::Convert(own, context, Definitions(), {.mergeValues = merge});
    // The file's own values are 5 at year 0 and 7 at 2010; the context has 4 at 2005 and 6 at
    // 2010. Merging fills only the gap at 2005 with 4, and at 2010 the file's 7 wins over 6.
    // Without merging 2005 stays null.
    EXPECT_EQ(Section(ScenarioFile(conversion), "*** TS DATA ***\tREG1"),
              merge ? "ACT_BND\tP1\t-\t-\tANNUAL\t-\tUP\t5\t4\t7\n" : "ACT_BND\tP1\t-\t-\tANNUAL\t-\tUP\t5\tnull\t7\n");
  }
}

// A file merged into its context's scenario finds the context's items in the database: declaring
// them again would replace the sets that other files gave them there. Its own items it declares.
TEST(DdImportMapping, AMergedFileDeclaresOnlyTheItemsItGivesSetsOrTexts) {
  // P1 is described only in the model, while P2 is described only in these entries; both are used
  // by a record.
  const std::string entries = "SET PRC_DESC / 'REG1'.'P2' 'Plant two' /;\n"
                              "PARAMETER ACT_COST / 'REG1'.2005.'P1'.'MEUR' 3, 'REG1'.2005.'P2'.'MEUR' 4 /;";
  for (const bool merge : {false, true}) {
    const std::string items =
        Section(ScenarioFile(ConvertEntries(entries, {.mergeValues = merge})), "*** ITEMS ***\tREG1");
    // P1 must be declared exactly when values are not merged, hence the comparison with !merge. P2
    // is expected in both runs.
    EXPECT_EQ(items.find("Item:\tT\tP1\t") != std::string::npos, !merge) << items;
    EXPECT_NE(items.find("Item:\tT\tP2\tPlant two\n"), std::string::npos) << items;
  }
}

// A TAB or line break in a description is a blank of the item's one line, which keeps its fields.
TEST(DdImportMapping, ADescriptionKeepsItsItemLineWhole) {
  // The tab lies inside the quoted text. Written unchanged, it would split the description into
  // two fields of the tab-separated item line.
  const std::string items = Section(
      ScenarioFile(ConvertEntries("SET PRC_DESC / 'REG1'.'P2' 'Plant\ttwo' /;\n"
                                  "PARAMETER ACT_COST / 'REG1'.2005.'P2'.'MEUR' 4 /;")),
      "*** ITEMS ***\tREG1");
  EXPECT_NE(items.find("Item:\tT\tP2\tPlant two\n"), std::string::npos) << items;
}

TEST(DdImportMapping, UnitsChecksAndLengthsComeFromTheWholeModel) {
  // The entries add what the model lacks: units with and without a text, a unit named only by
  // COM_UNIT, a long item name, a long region name that no ALL_REG set declares, and a cost in a
  // second currency.
  const Conversion conversion = ConvertEntries(
      "SET UNITS / 'PJ' 'Petajoules', 'GW' /;\nSET UNITS_COM / 'PJ' /;\nSET UNITS_CAP / 'GW' /;\n"
      "SET COM_UNIT / 'REG1'.'ELC'.'TWH' /;\nSET PRC / 'A_PROCESS_OF_20_CHR' /;\n"
      "SET PRC_MAP / 'REGION_LONG'.'DMD'.'A_PROCESS_OF_20_CHR' /;\n"
      "PARAMETER ACT_COST / 'REG1'.2010.'P1'.'MUSD' 2.5 /;");
  // TWH is listed although only COM_UNIT names it, and MEUR comes from the model's CUR set. GW,
  // which has no text, is described by its name. MUSD is not added as a unit.
  EXPECT_EQ(ddimport::UnitsFileText(conversion),
            "*** UNIT COMPONENTS ***\n*** UNITS ***\nPJ\tPetajoules\nGW\tGW\nTWH\tTWH\nMEUR\tMEUR\n"
            "*** UNIT GROUPS ***\nCOMM\tPJ\nTCAP\tGW\nCOMM\tTWH\nMONY\tMEUR\n"
            "*** UNIT DEFAULTS ***\n*** CAPUNIT DEFAULTS ***\n");
  // The number after a name is its length: the process name has 19 characters, despite the 20 in
  // it, and the region 11. Short names such as ELC get no line. The number after MUSD counts the
  // entries that use that currency.
  EXPECT_EQ(
      ddimport::CheckFileText(conversion),
      "ITEM\tA_PROCESS_OF_20_CHR\t19\nREGION\tREGION_LONG\t11\nMONEY\tMEUR\nOTHERCUR\tACT_COST\tREG1.2010.P1.MUSD\n"
      "CURRENCY\tMUSD\t1\n");
  EXPECT_EQ(conversion.maxItemLength, 19);
}

}  // namespace
