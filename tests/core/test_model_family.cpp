#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/model_family.h"
#include "open_model.h"
#include "platform/settings/user_settings.h"
#include "support/temp_settings.h"

namespace {

using dao::Value;

TEST(SetModelFamily, FillsTheConstantsOfEachFamilyAndNamesTheSettingsStore) {
  testsupport::TempSettings store("unset");
  struct Case {
    bool otherFamily;
    core::FamilyConstants expected;
  } cases[] = {
      {false,
       {"ZAZUVAd6TIMES", "PRC_CAPACT", "Capacity-to-Activity Conversion Factor", "Item1", "Item3", "UCRULE_",
        "UCRULE_*", "Gams_SrcTI", "Gams_WrkTI", "Zor_WrkTI", "Zorvel_Databases"}},
      {true,
       {"ZAZUVAd6", "CAPUNIT", "CAPUNIT Value", "Item2", "Item1", "RATRULE_", "RATRULE_*", "Gams_SrcPRD",
        "Gams_WrkPRD", "Zor_WrkPRD", "Zorvel_Databases"}},
  };
  for (const Case& c : cases) {
    modMARKAL_TIMES::SetModelFamily(c.otherFamily);
    const core::FamilyConstants& f = core::State().Family;
    const auto fields = [](const core::FamilyConstants& k) {
      return std::vector<std::string>{k.ModelFamilyName, k.CapacityParameter, k.CapacityParameterCaption,
                                      k.RuleConstraintColumn, k.RuleTechFilterColumn, k.RuleParameterPrefix,
                                      k.RuleParameterPattern, k.DefaultGamsSourceFolder, k.DefaultGamsWorkFolder,
                                      k.DefaultWorkFolder, k.DefaultDatabasesFolder};
    };
    EXPECT_EQ(fields(f), fields(c.expected));
    EXPECT_EQ(core::IsTimesFamily(), !c.otherFamily);
    EXPECT_EQ(settings::ApplicationName(), c.expected.ModelFamilyName);
    EXPECT_TRUE(settings::StoreFile().ends_with("/" + c.expected.ModelFamilyName + ".ini")) << settings::StoreFile();
  }
}

// Parameters whose index positions keep items of regionless components, of the global
// component S, and of components kept under the row's first or second region.
class FamilyProcedures : public coretest::OpenModelTest {
 protected:
  void SetUp() override {
    OpenModelTest::SetUp();
    model.Region("REGION2").Region("EXTERN", false);
    model.Item("REGION1", "P", "PP1", 0).Item("REGION2", "C", "ELC", 0).Item("REGION1", "C", "ELC2", 0);
    OpenModel();
    const std::string columns =
        "Parameter, Component1, Component2, Component3, Component4, Component5, Component6, Component1RegionNum, "
        "Component2RegionNum, Component3RegionNum, Component4RegionNum, Component5RegionNum, Component6RegionNum";
    Exec({"INSERT INTO tblPARAMDATA (" + columns +
              ") VALUES ('IRE_FLO', 'P', 'C', 'S', 'A', 'C', 'X', 1, 2, 1, 1, 0, 3), "
              "('TRADE', 'P', 'X', 'C', 'X', 'X', 'X', 1, 0, 2, 0, 0, 0)",
          "INSERT INTO tblPARAMRESULTS (" + columns + ") SELECT " + columns + " FROM tblPARAMDATA"});
    core::State().Recordsets.ParamData.emplace(Db().OpenTable("tblPARAMDATA"));
  }
};

TEST_F(FamilyProcedures, RegionForIndexPosition) {
  struct Case {
    const char* parameter;
    std::int16_t position;
    const char* expected;
  } cases[] = {
      {"IRE_FLO", 0, ""},
      {"IRE_FLO", -1, ""},
      {"NOSUCH", 1, "XXXXXXXXXXX"},
      {"IRE_FLO", 1, "REGION1"},          // region number 1
      {"IRE_FLO", 2, "REGION2"},          // region number 2
      {"IRE_FLO", 3, "_GLOBAL"},       // component S, whatever its region number
      {"IRE_FLO", 4, "-"},             // component A
      {"IRE_FLO", 5, "XXXXXXXXXXX"},   // region number 0
      {"IRE_FLO", 6, "XXXXXXXXXXX"},   // region number 3
  };
  for (const char* table : {"tblPARAMDATA", "tblParamData", "tblParamResults"})
    for (const Case& c : cases) {
      if (std::string(table) == "tblParamResults" && std::string(c.parameter) == "NOSUCH") continue;
      EXPECT_EQ(modMARKAL_TIMES::GetRegionForIndexPosition(table, c.parameter, "REGION1", "REGION2", c.position),
                c.expected)
          << table << " " << c.parameter << " " << c.position;
    }
  EXPECT_EQ(core::State().Recordsets.ParamData->Get("Parameter"), Value("IRE_FLO"));
}

TEST_F(FamilyProcedures, CommodityTypeFromGroupFlags) {
  Exec({"INSERT INTO tblGROUPS (Component, [Group], Flag, GAMSArgs, NewGroup) VALUES "
        "('E', 'NRG', 2, 'COM_NRG', 'NRG'), ('E', 'MAT', 4, 'COM_MAT', 'MAT'), ('E', 'ENV', 8, 'COM_ENV', 'ENV'), "
        "('E', 'ALL', 1, 'COM_ALL', 'ALL'), ('P', 'PRE', 4, 'PRC_PRE', 'PRE')"});
  auto typeGroups = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(4 + 16, typeGroups), "MAT");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(2 + 64, typeGroups), "NRG");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(1 + 16, typeGroups), "");

  Exec({"DELETE FROM tblGROUPS"});
  auto none = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  EXPECT_THROW(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(2, none), dao::DbError);
}

TEST_F(FamilyProcedures, RegionImageIndex) {
  Exec({"UPDATE tblRegions SET GroupFlags = 5 WHERE Region = '_GLOBAL'"});
  auto regions = Db().OpenDynaset("SELECT * FROM tblRegions");
  const std::map<std::string, std::int16_t> expected = {
      {"_GLOBAL", 37}, {"REGION1", 35}, {"REGION2", 35}, {"EXTERN", 36}, {"-", 16}};
  for (regions.MoveFirst(); !regions.Eof(); regions.MoveNext()) {
    const std::string region = regions.Get("Region").ToText();
    EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(regions), expected.at(region)) << region;
  }
  auto withoutFields = Db().OpenDynaset("SELECT Region FROM tblRegions WHERE Region = 'REGION1'");
  EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(withoutFields), 16);
}

TEST_F(FamilyProcedures, ParameterItemsExistChecksEachPositionInItsRegion) {
  auto items = Db().OpenTable("tblITEMS");
  using Names = std::array<std::string, 6>;
  EXPECT_TRUE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REGION1", "REGION2",
                                                   Names{"PP1", "IGNORED", "ELC", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REGION1", "REGION2",
                                                    Names{"PP1", "-", "ELC2", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REGION2", "REGION1",
                                                    Names{"PP1", "-", "ELC", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "NOSUCH", "REGION1", "REGION2",
                                                    Names{"PP1", "-", "ELC", "-", "-", "-"}));
}

}  // namespace
