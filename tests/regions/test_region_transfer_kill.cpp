// An export killed in the middle of the transfer leaves the other file as it was: the transfer is
// one transaction of the file it writes.

#include <gtest/gtest.h>

#include "region_transfer_test.h"
#include "support/child_main.h"
#include "support/killed_child.h"
#include "support/table_digests.h"

namespace {

class RegionTransferKill : public regionstest::RegionTransferTest {};

TEST_F(RegionTransferKill, AnExportKilledAtTheFifthTableLeavesTheOtherFileAsItWas) {
  opened.reset();
  model.Close();
  const testsupport::TableDigests before = testsupport::DigestTables(other.Path());
  {
    testsupport::KilledChild child(REGIONS_TRANSFER_EXPORT_CHILD, {model.Path(), other.Path(), "R1", "R2"});
    ASSERT_TRUE(child.WaitForPhase("fifth"));
    child.Kill();
  }
  EXPECT_EQ(testsupport::IntegrityCheck(other.Path()), "ok");
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(other.Path())), "");
}

TEST(TransferExportChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(REGIONS_TRANSFER_EXPORT_CHILD, "/nonexistent.mdb R1 R1"), "");
}

}  // namespace
