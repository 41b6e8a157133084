// The demonstration model written to its BASE run files and made into a database again by the data
// dictionary import: the same rows come back.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "way_back.h"

namespace {

TEST(WayBack, TheDemonstrationModelReadBackFromItsRunFilesHoldsTheSameRows) {
  testsupport::TempDir work;
  const std::filesystem::path model = work.Path() / "DemoModel.mdb";
  std::filesystem::copy_file(testsupport::BuiltDatabaseFile("DemoModel.mdb"), model);
  EXPECT_EQ(newdbtest::WayBackDifferences(model, work.Path()), "");
}

}  // namespace
