#pragma once
// A model database for the region tests, handed to the code under test: the TIMES template with
// "-", "_GLOBAL" and REGION1, built up through the fixture before Open(), with its year columns.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "database/period_columns.h"
#include "regions/region_collections.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace regionstest {

using Names = std::vector<std::string>;

class RegionsTest : public ::testing::Test {
 protected:
  void SetUp() override { modMARKAL_TIMES::SetModelFamily(settings.Family, false); }

  // Opens the fixture's file as the model the code under test is handed, ending the one opened
  // before, and loads the region lists, the settings switched to the other family first when asked.
  void Open(bool otherFamily = false) {
    modMARKAL_TIMES::SetModelFamily(settings.Family, otherFamily);
    opened.emplace(model);
    database::OpenModel& state = Opened();
    state.Flags.IEColumn = Db().TableExists("tblInterExtrapolateOptions") && Db().FieldExists("tblTDATA", "IEOptCode");
    state.Periods = database::LoadPeriodColumns(Db(), state.Flags.IEColumn, !otherFamily);
    modMultiRegion::LoadRegionCollections(state, TimesFamily());
    state.gcolSelectedRegions = state.gcolRegions;
  }
  // The model Open() opened.
  database::OpenModel& Opened() { return opened->Model(); }
  // Whether the family set up is the TIMES family, as the code under test is handed it.
  bool TimesFamily() const { return core::IsTimesFamily(settings.Family); }
  dao::Database& Db() { return opened->Db(); }

  core::Settings settings;  // the family constants the code under test is handed
  testsupport::TempSettings settingsStore;
  testsupport::StrictPrompt prompt;
  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
};

}  // namespace regionstest
