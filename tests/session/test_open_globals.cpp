/*
 * Checks the steps that fill a model's globals: the recordsets and index widths, the lookup texts
 * and relabel maps, the family's flags, and the rows these steps add to the database. Most tests
 * call OpenModel or Load first and then run a single basGlob step on TheModel(). Index widths live
 * as long as the recordsets: opening fills them and closing empties them. The last test stands
 * apart because it needs the library template.
 */
#include <gtest/gtest.h>

#include "database/component_lookups.h"
#include "database/global_variables.h"
#include "open_globals_test.h"
#include "session/set_global_variables.h"
#include "support/handed_model.h"
#include "support/query_rows.h"

namespace {

using dao::Value;

class OpenGlobals : public coretest::OpenGlobalsTest {};

TEST_F(OpenGlobals, TheFourRecordsetsOpenOnTheirKeysAndCloseHarmlesslyTwice) {
  Load();
  database::GlobalRecordsets& recordsets = TheModel().Recordsets;
  ASSERT_TRUE(recordsets.ParamData && recordsets.InputOutputParams && recordsets.ParamResults && recordsets.Universal);
  recordsets.ParamData->Seek("=", {Value("COM_CUMNET")});
  EXPECT_FALSE(recordsets.ParamData->NoMatch());
  // The key is stored as DbValue, so finding it in lower case shows that Seek ignores case.
  recordsets.Universal->Seek("=", {Value("dbvalue")});
  EXPECT_EQ(recordsets.Universal->Get("Value"), Value("6.9.22"));
  EXPECT_GT(TheModel().gcolDataParamIndexWidth.Count(), 200u);

  basGlob::CloseRecordsets(TheModel());
  // The second call meets recordsets that are already closed and must pass over them. The
  // reference taken above stays valid because closing empties the members of the model, not the
  // model itself.
  basGlob::CloseRecordsets(TheModel());
  EXPECT_FALSE(recordsets.ParamData || recordsets.InputOutputParams || recordsets.ParamResults || recordsets.Universal);
  EXPECT_TRUE(TheModel().gcolDataParamIndexWidth.Empty());
}

TEST_F(OpenGlobals, IndexWidthsCountThePositionsOfTheDataDictionaryLines) {
  OpenModel();
  // Cluster6 41 and the region count one position each; so does every component but G and X.
  Exec(
      {"INSERT INTO tblPARAMDATA (Parameter, Cluster6, RegionInDD, Component1, Component2, Component3) "
       "VALUES ('ZFIVE', 41, True, 'T', 'E', 'C')",
       "INSERT INTO tblPARAMDATA (Parameter, Cluster6, Component1, Component2) VALUES ('ZTWO', 42, 'G', 'T')",
       "INSERT INTO tblPARAMDATA (Parameter, Component1) VALUES ('ZNONE', 'G')"});
  struct Case {
    int itemNameWidth;
    std::int16_t five, two;
  };
  // A position takes the item name width plus 3, and the last one is a character shorter. ZFIVE
  // has five positions (41, the region, T, E and C): 5 * 19 - 1 = 94 at width 16 and 5 * 27 - 1 =
  // 134 at width 24. With no positions the width is 0, not -1.
  for (const Case& c : {Case{16, 5 * 19 - 1, 2 * 19 - 1}, Case{24, 5 * 27 - 1, 2 * 27 - 1}}) {
    // Must be set before OpenRecordsets, which works the widths out from it; a later change would
    // not reach widths already stored.
    TheModel().ItemNameWidth = c.itemNameWidth;
    basGlob::OpenRecordsets(prompt, TheModel(), core::IsTimesFamily(settings.Family));
    const auto& widths = TheModel().gcolDataParamIndexWidth;
    EXPECT_EQ(widths.Item("ZFIVE"), c.five);
    EXPECT_EQ(widths.Item("ZTWO"), c.two);
    EXPECT_EQ(widths.Item("ZNONE"), 0);
    basGlob::CloseRecordsets(TheModel());
  }
}

TEST_F(OpenGlobals, LookupsEmptyTheSettingsCacheAndLoadTheComponentTexts) {
  OpenModel();
  // An entry cached from one database would give wrong settings in the next, so loading the
  // lookups has to empty the cache.
  TheModel().TblUniversalCache.Add("Stale", Value("left from another database"));
  basGlob::LoadDatabaseLookups(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  EXPECT_TRUE(TheModel().TblUniversalCache.Empty());
  EXPECT_EQ(basGlob::GetComponentDescription(TheModel(), "T"), "Process");
  EXPECT_EQ(basGlob::GetComponentPlural(TheModel(), "D"), "CommGroups");
  EXPECT_EQ(basGlob::GetComponentTruePlural(TheModel(), "D"), "Commodity Groups");
  // An unknown component code gives an empty text, not an error.
  EXPECT_EQ(basGlob::GetComponentDescription(TheModel(), "Q"), "");
}

TEST_F(OpenGlobals, LookupsLoadTheTimeSliceRelabelMapsIntoTheModel) {
  OpenModel();
  basGlob::LoadDatabaseLookups(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  // A database without tblMapTimeSlice is valid and simply leaves the maps unloaded. The table
  // made next is seen only because the lookups are loaded again.
  EXPECT_FALSE(TheModel().TimeSliceRelabel.loaded);
  Exec({"CREATE TABLE tblMapTimeSlice (UserTimeSlice TEXT, GamsTimeSlice TEXT)",
        "INSERT INTO tblMapTimeSlice VALUES ('SUMMER', 'S')"});
  basGlob::LoadDatabaseLookups(prompt, TheModel(), core::IsTimesFamily(settings.Family));
  const database::RelabelMaps& maps = TheModel().TimeSliceRelabel;
  EXPECT_TRUE(maps.loaded);
  // Found by a lower-case key although the row holds SUMMER, so the map ignores case.
  EXPECT_EQ(maps.userToGams.Item("summer"), "S");
  EXPECT_EQ(maps.gamsToUser.Item("S"), "SUMMER");
}

TEST_F(OpenGlobals, GlobalVariablesOfTheTimesFamily) {
  Load();
  basGlob::SetGlobalVariables(prompt, TheModel(), settings);
  const database::OpenModel& state = TheModel();
  EXPECT_TRUE(state.Flags.FlexTSLAware);
  EXPECT_TRUE(state.Flags.BiTradeTabAware);
  EXPECT_TRUE(state.Flags.RATRULEAware);
  EXPECT_FALSE(state.Flags.SameTimeSlicesInEveryRegion);
  EXPECT_EQ(state.StorageProcessSetFlags, (std::array<std::int32_t, 3>{1048576, 2048, 524288}));
  EXPECT_EQ(state.RuleBasedConstraintSetFlag, 8192);
  EXPECT_TRUE(state.CaseMilestoneYearsInUse);
  EXPECT_EQ(state.SrcencpSetFlag, 1);
  EXPECT_EQ(state.CurrentRowCompOption, "Show All Rows");
  // Entries are counted from 1. Only entry 5 of the first array is 0; the trade array has no such
  // exception.
  for (int entry = 1; entry <= 11; ++entry) {
    EXPECT_EQ(state.ExtractColumnDisplayModes[entry], entry == 5 ? 0 : 1) << entry;
    EXPECT_EQ(state.ExtractColumnDisplayModesTrade[entry], 1) << entry;
  }
}

TEST_F(OpenGlobals, ARuleAwareDatabaseGetsTheDefaultItemsFilterOnce) {
  model.Region("REGION2");
  Load();
  basGlob::SetGlobalVariables(prompt, TheModel(), settings);
  // The repeated call must add nothing. The item exists for "-", _GLOBAL and the two regions,
  // which makes the four rows counted in tblSETS, while the filter cell is stored once, under "-".
  basGlob::SetGlobalVariables(prompt, TheModel(), settings);
  EXPECT_EQ(testsupport::QueryColumn(Db(),
                                     "SELECT Region FROM tblITEMS WHERE Item = '_ALLPROC' AND Component = '1' "
                                     "AND Description = 'All Processes' ORDER BY Region"),
            (std::vector<std::string>{"-", "_GLOBAL", "REGION1", "REGION2"}));
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblSETS WHERE Item = '_ALLPROC' AND ScenarioName = 'BASE' AND GroupFlags = 1"),
            Value(4));
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Region, Row, Col, Included, Text FROM tblItemsFiltersCells"),
            (std::vector<testsupport::TextRow>{{"-", "1", "3", "1", "PRC"}}));
  EXPECT_EQ(Scalar("SELECT Description FROM tblItemsFilters WHERE Item = '_ALLPROC'"), Value("All Processes"));
}

TEST_F(OpenGlobals, UnitConflictWarningsAreGivenAgainInEveryOpenedDatabase) {
  OpenModel();
  // Switches the advice off in all rows, so a count of zero afterwards proves that the call
  // switched it on again.
  Exec({"UPDATE tblUNITCONFLICTCHECK SET AdviseUser = False"});
  basGlob::UpdateDatabaseDMDandPRC_CommUnits(prompt, Db());
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblUNITCONFLICTCHECK WHERE NOT AdviseUser"), Value(0));
}

TEST(LibraryRegionDatabase, NeedsAllFiveLibraryRegionTables) {
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture library({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
  library.Close();
  testsupport::HandedModel handed(library);
  database::OpenModel& model = handed.Model();
  // Both start as true so that finding them false shows the call cleared them.
  model.RelatedCaseBatchesEnabled = model.DerivedEmissionsEnabled = true;
  EXPECT_TRUE(basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans(prompt, model));
  EXPECT_TRUE(model.LibraryRegionDatabase);
  EXPECT_FALSE(model.RelatedCaseBatchesEnabled || model.DerivedEmissionsEnabled);

  // One missing table out of five is enough for a no, and the flag left true by the first call
  // must be reset as well.
  handed.Db().DropTable("tblTIMESToOperatorParameterTIDDataTemp");
  EXPECT_FALSE(basGlob::IsLibraryRegionDatabaseAndSetGlobalBooleans(prompt, model));
  EXPECT_FALSE(model.LibraryRegionDatabase);
}

}  // namespace
