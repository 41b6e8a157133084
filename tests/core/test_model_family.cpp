#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/model_family.h"
#include "model_fixture.h"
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
class FamilyProcedures : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    const std::string paramColumns =
        "(Parameter, Component1, Component2, Component3, Component4, Component5, Component6, Component1RegionNum, "
        "Component2RegionNum, Component3RegionNum, Component4RegionNum, Component5RegionNum, Component6RegionNum)";
    Exec({coretest::schema::kParamData,
          "INSERT INTO tblPARAMDATA " + paramColumns +
              " VALUES ('IRE_FLO', 'P', 'C', 'S', 'A', 'C', 'X', 1, 2, 1, 1, 0, 3)",
          "CREATE TABLE tblParamResults " + paramColumns.substr(0, paramColumns.size() - 1) +
              ", PRIMARY KEY (Parameter))",
          "INSERT INTO tblParamResults SELECT " + paramColumns.substr(1, paramColumns.size() - 2) +
              " FROM tblPARAMDATA",
          coretest::schema::kItems, coretest::schema::kRegions, coretest::schema::kGroups});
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
      {"IRE_FLO", 1, "REG1"},          // region number 1
      {"IRE_FLO", 2, "REG2"},          // region number 2
      {"IRE_FLO", 3, "_GLOBAL"},       // component S, whatever its region number
      {"IRE_FLO", 4, "-"},             // component A
      {"IRE_FLO", 5, "XXXXXXXXXXX"},   // region number 0
      {"IRE_FLO", 6, "XXXXXXXXXXX"},   // region number 3
  };
  for (const char* table : {"tblPARAMDATA", "tblParamData", "tblParamResults"})
    for (const Case& c : cases) {
      if (std::string(table) == "tblParamResults" && std::string(c.parameter) == "NOSUCH") continue;
      EXPECT_EQ(modMARKAL_TIMES::GetRegionForIndexPosition(table, c.parameter, "REG1", "REG2", c.position),
                c.expected)
          << table << " " << c.parameter << " " << c.position;
    }
  EXPECT_EQ(core::State().Recordsets.ParamData->Get("Parameter"), Value("IRE_FLO"));
}

TEST_F(FamilyProcedures, CommodityTypeFromGroupFlags) {
  Exec({"INSERT INTO tblGROUPS VALUES ('E', 'NRG', 2, 'COM_NRG'), ('E', 'MAT', 4, 'COM_MAT'), "
        "('E', 'ENV', 8, 'COM_ENV'), ('E', 'ALL', 1, 'COM_ALL'), ('P', 'PRE', 4, 'PRC_PRE')"});
  auto typeGroups = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(4 + 16, typeGroups), "MAT");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(2 + 64, typeGroups), "NRG");
  EXPECT_EQ(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(1 + 16, typeGroups), "");

  Exec({"DELETE FROM tblGROUPS"});
  auto none = Db().OpenDynaset(modMARKAL_TIMES::GetCommodityTypeGroupsSql());
  EXPECT_THROW(modMARKAL_TIMES::GetCommodityTypeFromGroupFlags(2, none), dao::DbError);
}

TEST_F(FamilyProcedures, RegionImageIndex) {
  Exec({"INSERT INTO tblRegions VALUES ('_GLOBAL', 5), ('REG1', 3), ('EXT', 5), ('-', 1), ('ODD', NULL)"});
  auto regions = Db().OpenDynaset("SELECT * FROM tblRegions");
  const std::map<std::string, std::int16_t> expected = {
      {"_GLOBAL", 37}, {"REG1", 35}, {"EXT", 36}, {"-", 16}, {"ODD", 16}};
  for (regions.MoveFirst(); !regions.Eof(); regions.MoveNext()) {
    const std::string region = regions.Get("Region").ToText();
    EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(regions), expected.at(region)) << region;
  }
  auto withoutFields = Db().OpenDynaset("SELECT Region FROM tblRegions WHERE Region = 'REG1'");
  EXPECT_EQ(modMARKAL_TIMES::GetRegionImageIndex(withoutFields), 16);
}

TEST_F(FamilyProcedures, ParameterItemsExistChecksEachPositionInItsRegion) {
  Exec({"INSERT INTO tblPARAMDATA (Parameter, Component1RegionNum, Component2RegionNum, Component3RegionNum, "
        "Component4RegionNum, Component5RegionNum, Component6RegionNum) VALUES ('TRADE', 1, 0, 2, 0, 0, 0)",
        "INSERT INTO tblITEMS (Region, Item) VALUES ('REG1', 'PP1'), ('REG2', 'ELC'), ('REG1', 'ELC2')"});
  auto items = Db().OpenTable("tblITEMS");
  using Names = std::array<std::string, 6>;
  EXPECT_TRUE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REG1", "REG2",
                                                   Names{"PP1", "IGNORED", "ELC", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REG1", "REG2",
                                                    Names{"PP1", "-", "ELC2", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "TRADE", "REG2", "REG1",
                                                    Names{"PP1", "-", "ELC", "-", "-", "-"}));
  EXPECT_FALSE(modMARKAL_TIMES::ParameterItemsExist(items, "NOSUCH", "REG1", "REG2",
                                                    Names{"PP1", "-", "ELC", "-", "-", "-"}));
}

}  // namespace
