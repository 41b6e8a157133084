#include <gtest/gtest.h>

#include "core/library_work_scenario.h"
#include "open_model.h"

namespace {

class LibraryWorkScenario : public coretest::OpenModelTest {};

TEST_F(LibraryWorkScenario, IsAddedOnceAndAnExistingRowIsKept) {
  OpenModel();
  basGlob::AddTmpScenIfMissing();
  basGlob::AddTmpScenIfMissing();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToLong(), 1);
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToText(),
            "Temporary Work Scenario for Library Database");
  EXPECT_FALSE(Scalar("SELECT Selected FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToBool());

  Exec({"UPDATE tblScenarios SET Description = 'Mine' WHERE ScenarioName = '_TMPSCEN'"});
  basGlob::AddTmpScenIfMissing();
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = '_TMPSCEN'").ToText(), "Mine");
}

}  // namespace
