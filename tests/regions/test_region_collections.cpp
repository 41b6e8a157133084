#include <gtest/gtest.h>

#include "core/model_family.h"
#include "core/program_state.h"
#include "regions/region_collections.h"
#include "support/model_fixture.h"
#include "support/temp_settings.h"

namespace {

std::vector<std::string> Names(const dao::KeyedCollection<std::string>& regions) { return regions.Items(); }

TEST(LoadRegionCollections, SortsRegionsIntoInternalExternalAndLibrary) {
  testsupport::TempSettings settingsStore;
  modMARKAL_TIMES::SetModelFamily(false);
  testsupport::ModelFixture model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
  model.Region("ZETA").Region("ABROAD", false).Region("ALPHA");
  model.Close();
  core::ProgramState& state = core::State();
  state.ModelDatabase = dao::Database::Open(model.Path());
  state.gcolExternalRegions.Add("STALE", "STALE");

  modMultiRegion::LoadRegionCollections();
  EXPECT_EQ(Names(state.gcolRegions),
            (std::vector<std::string>{"_GLOBAL", "_LIBRARY", "ABROAD", "ALPHA", "REGION1", "ZETA"}));
  EXPECT_EQ(Names(state.gcolInternalRegions), (std::vector<std::string>{"_LIBRARY", "ALPHA", "REGION1", "ZETA"}));
  EXPECT_EQ(Names(state.gcolInternalRegionsExclLibrary), (std::vector<std::string>{"ALPHA", "REGION1", "ZETA"}));
  EXPECT_EQ(Names(state.gcolExternalRegions), (std::vector<std::string>{"ABROAD"}));
  EXPECT_TRUE(state.LibraryRegionExists);
  EXPECT_TRUE(state.gcolRegions.Contains("alpha"));
  state.ModelDatabase.reset();
}

}  // namespace
