/*
 * Checks what depends on the model family or on the index layout of a parameter: constants,
 * regions of index positions, commodity types, region images, cluster conditions and item checks.
 * The constants and cluster conditions need no model; the other tests share one with two internal
 * regions and an external one. Several functions work on an open recordset, reading its current
 * row or leaving it on the row they found, so its position is part of what is tested.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "open_model.h"
#include "platform/settings/user_settings.h"
#include "support/temp_settings.h"

namespace {

using dao::Value;

TEST(SetModelFamily, FillsTheConstantsOfEachFamilyAndNamesTheSettingsStore) {
  // Set up first, because SetModelFamily also changes the application name and the settings file,
  // which are shared by the whole process.
  testsupport::TempSettings store("unset");
  struct Case {
    bool otherFamily;
    core::FamilyConstants expected;
  } cases[] = {
      {false,
       {"ZAZUVAd6TIMES", "PRC_CAPACT", "Capacity-to-Activity Conversion Factor", "Item1", "Item3", "UCRULE_",
        "UCRULE_*", "Gams_SrcTI", "Gams_WrkTI", "Zor_WrkTI", "Zorvel_Databases"}},
      {true,
       {"ZAZUVAd6", "CAPUNIT", "CAPUNIT Value", "Item2", "Item1", "RATRULE_", "RATRULE_*", "Gams_SrcPRD", "Gams_WrkPRD",
        "Zor_WrkPRD", "Zorvel_Databases"}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so that a field left unfilled cannot keep the value of the
    // previous family.
    core::FamilyConstants f;
    modMARKAL_TIMES::SetModelFamily(f, c.otherFamily);
    // Turns the constants into a list, so that one comparison covers them and a mismatch prints
    // the values.
    const auto fields = [](const core::FamilyConstants& k) {
      return std::vector<std::string>{k.ModelFamilyName,      k.CapacityParameter,       k.CapacityParameterCaption,
                                      k.RuleConstraintColumn, k.RuleTechFilterColumn,    k.RuleParameterPrefix,
                                      k.RuleParameterPattern, k.DefaultGamsSourceFolder, k.DefaultGamsWorkFolder,
                                      k.DefaultWorkFolder,    k.DefaultDatabasesFolder};
    };
    EXPECT_EQ(fields(f), fields(c.expected));
    EXPECT_EQ(core::IsTimesFamily(f), !c.otherFamily);
    EXPECT_EQ(settings::ApplicationName(), c.expected.ModelFamilyName);
    // Only the end is compared, since the folder depends on where the temporary store lies.
    EXPECT_TRUE(settings::StoreFile().ends_with("/" + c.expected.ModelFamilyName + ".ini")) << settings::StoreFile();
  }
}

// The template's parameter definitions, with items in two internal regions and an external one.
class FamilyProcedures : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Region("EXTERN", false);
    // ELC exists only in REGION1 and ELC2 only in REGION2, so looking a commodity up in the wrong
    // region fails.
    model.Item("REGION1", "T", "PP1", 1).Item("REGION1", "E", "ELC", 4).Item("REGION2", "E", "ELC2", 4);
    OpenModel();
    TheModel().Recordsets.ParamData.emplace(Db().OpenTable("tblPARAMDATA"));
  }
};

TEST_F(FamilyProcedures, RegionForIndexPosition) {
  // Positions count from 1, and 0 or less gives an empty text. The row of X's is the answer for an
  // unknown parameter and for a position that takes no item. The table name is matched without
  // regard to case.
  struct Case {
    const char* table;
    const char* parameter;
    std::int16_t position;
    const char* expected;
  } cases[] = {
      {"tblPARAMDATA", "IRE_FLO", 0, ""},
      {"tblPARAMDATA", "IRE_FLO", -1, ""},
      {"tblPARAMDATA", "NOSUCH", 1, "XXXXXXXXXXX"},
      // IRE_FLO: process and commodity of the first region, none at 3, commodity of the second at 6.
      {"tblPARAMDATA", "IRE_FLO", 1, "REGION1"},
      {"tblParamData", "IRE_FLO", 2, "REGION1"},
      {"tblPARAMDATA", "IRE_FLO", 3, "XXXXXXXXXXX"},
      {"tblPARAMDATA", "IRE_FLO", 6, "REGION2"},
      // S_COM_CUMPRD: regionless components Y and B, and the stochastic component S.
      {"tblPARAMDATA", "S_COM_CUMPRD", 3, "-"},
      {"tblPARAMDATA", "S_COM_CUMPRD", 5, "-"},
      {"tblPARAMDATA", "S_COM_CUMPRD", 6, "_GLOBAL"},
      // Any other table is read by lookups.
      {"tblParamResults", "VAR_FIN", 2, "REGION1"},
      {"tblParamResults", "VAR_FIN", 3, "XXXXXXXXXXX"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modMARKAL_TIMES::GetRegionForIndexPosition(TheModel(), c.table, c.parameter, "REGION1", "REGION2",
                                                         c.position),
              c.expected)
        << c.table << " " << c.parameter << " " << c.position;
  // The cases above ended on another table, so the call is repeated to check that the recordset
  // stays on the parameter's row.
  modMARKAL_TIMES::GetRegionForIndexPosition(TheModel(), "tblPARAMDATA", "IRE_FLO", "REGION1", "REGION2", 1);
  EXPECT_EQ(TheModel().Recordsets.ParamData->Get("Parameter"), Value("IRE_FLO"));
}

TEST_F(FamilyProcedures, CommodityTypeFromGroupFlags) {
  auto typeGroups = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  // The type comes from a single bit among the flags: 4 gives NRG and 2 gives DEM, while 1 and 64
  // name no type.
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(1 + 4 + 64, typeGroups), "NRG");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(1 + 2, typeGroups), "DEM");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(1 + 64, typeGroups), "");

  // The query text ends in a condition, so another can be appended with AND. Without a type set to
  // look through, the function throws instead of returning an empty text.
  auto none = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql() + " AND (Flag > 32)");
  EXPECT_THROW(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(2, none), dao::DbError);
}

TEST_F(FamilyProcedures, RegionImageIndex) {
  Exec({"UPDATE tblRegions SET GroupFlags = 5 WHERE Region = '_GLOBAL'"});
  auto regions = Db().OpenDynaset("SELECT * FROM tblRegions");
  // Internal regions get 35 and external ones 36, while _GLOBAL gets 37 with the flags set above.
  // The 16 of "-" is also the answer when the recordset has no GroupFlags field, as checked last.
  const std::map<std::string, std::int16_t> expected = {
      {"_GLOBAL", 37}, {"REGION1", 35}, {"REGION2", 35}, {"EXTERN", 36}, {"-", 16}};
  for (regions.MoveFirst(); !regions.Eof(); regions.MoveNext()) {
    const std::string region = regions.Get("Region").ToText();
    // at() throws for a region missing from the map, so an additional region in the template fails
    // the test instead of going unnoticed.
    EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(regions), expected.at(region)) << region;
  }
  auto withoutFlags = Db().OpenDynaset("SELECT Region FROM tblRegions WHERE Region = 'REGION1'");
  EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(withoutFlags), 16);
}

TEST(FamilyClusterCondition, TrueInTimesAndTheFifthOrSixthClusterInTheOtherFamily) {
  // Trade moves the condition from Cluster5 to Cluster6, and nonZero turns = into <>. The trailing
  // blank lets more SQL follow directly.
  struct Case {
    bool otherFamily;
    bool biTrade;
    bool nonZero;
    const char* expected;
  } cases[] = {
      {false, false, false, "True "},
      {false, true, true, "True "},
      {true, false, false, "(tblPARAMDATA.Cluster5 = 0) "},
      {true, false, true, "(tblPARAMDATA.Cluster5 <> 0) "},
      {true, true, true, "(tblPARAMDATA.Cluster6 <> 0) "},
  };
  // The function takes a flag for the TIMES family, the opposite of the case's field.
  for (const Case& c : cases)
    EXPECT_EQ(modMARKAL_TIMES::FamilyClusterCondition(!c.otherFamily, c.biTrade, "tblPARAMDATA.", c.nonZero),
              c.expected);
}

TEST_F(FamilyProcedures, ParameterItemsExistChecksEachPositionInItsRegion) {
  // IRE_FLO keeps items at positions 1, 2 and 4 in the first region, none at 3 and 5, and the
  // commodity of position 6 in the second region.
  auto items = Db().OpenTable("tblITEMS");
  using Names = std::array<std::string, 6>;
  const auto exist = [&](const char* parameter, const char* region1, const char* region2, const Names& names) {
    return modMARKAL_TIMES::ParameterItemsExist(TheModel(), items, parameter, region1, region2, names);
  };
  // IGNORED is no item, yet the check passes because position 3 is not looked up.
  EXPECT_TRUE(exist("IRE_FLO", "REGION1", "REGION2", Names{"PP1", "ELC", "IGNORED", "ANNUAL", "-", "ELC2"}));
  // ELC2 is an item, but position 2 belongs to the first region, where it does not exist.
  EXPECT_FALSE(exist("IRE_FLO", "REGION1", "REGION2", Names{"PP1", "ELC2", "-", "ANNUAL", "-", "ELC2"}));
  // With the regions swapped, PP1 is sought in REGION2 and not found.
  EXPECT_FALSE(exist("IRE_FLO", "REGION2", "REGION1", Names{"PP1", "ELC", "-", "ANNUAL", "-", "ELC2"}));
  EXPECT_FALSE(exist("NOSUCH", "REGION1", "REGION2", Names{"PP1", "ELC", "-", "ANNUAL", "-", "ELC2"}));
}

}  // namespace
