/*
 * Checks how one stored row turns into the text of a GAMS index tuple. Each case is inserted as
 * the sole row of a scratch table, read back through a snapshot and handed to the builder with two
 * switches for the region columns. The returned text is compared character for character, padding
 * included, and a row with a Null item must raise a database error instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "runs/gams_index_tuple.h"
#include "support/temp_dir.h"

namespace {

class GamsIndexTuple : public ::testing::Test {
 protected:
  static constexpr int kItemNameWidth = 8;  // the width labels are padded to
  void SetUp() override {
    db_ = dao::Database::Create(dir_.File("rows.mdb"));
    db_->Execute(
        "CREATE TABLE tblRows (Id INTEGER PRIMARY KEY, Region TEXT, Region2 TEXT, Item1 TEXT, Item2 TEXT, Item3 TEXT, "
        "Item4 TEXT, Item5 TEXT, Item6 TEXT, Cluster6 SMALLINT)");
  }

  // The tuple of one row: region, second region, the six items and the cluster code of position 6.
  std::string Tuple(const dao::Params& row, bool withBothRegions, bool withRegion) {
    db_->Execute("DELETE FROM tblRows");
    db_->Execute("INSERT INTO tblRows VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row);
    auto rows = db_->OpenSnapshot("SELECT * FROM tblRows");
    return basGlob::BuildGamsIndexTuple(rows, withBothRegions, withRegion, kItemNameWidth);
  }

 private:
  testsupport::TempDir dir_;
  std::unique_ptr<dao::Database> db_;
};

// Each label is filled up to 8 characters plus two quotes: 'REG1' gets 4 blanks, while
// 'LONGREGION1' stays whole. Items of - or _ add no label. With code 81, W001 becomes '1' and
// SW1-001 the pair '1'.'1', which is padded as one label of 10; HIGH, and W001 with a Null code,
// stay as they are. The first switch brings in both regions even when the second is off.
TEST_F(GamsIndexTuple, LabelsArePaddedToTheItemWidthAndJoined) {
  const dao::Value null = dao::Value::Null();
  struct Case {
    dao::Params row;
    bool both;
    bool region;
    std::string expected;
  } cases[] = {
      {{"REG1", "-", "ELC", "-", "-", "-", "-", "-", 0}, false, true, "'REG1'    .'ELC'     "},
      {{"REG1", "REG2", "ELC", "-", "-", "-", "-", "-", 0}, true, true, "'REG1'    .'REG2'    .'ELC'     "},
      {{"REG1", "REG2", "ELC", "-", "-", "-", "-", "-", 0}, true, false, "'REG1'    .'REG2'    .'ELC'     "},
      {{"REG1", "_", "ELC", "PP1", "-", "-", "-", "-", 0}, true, false, "'REG1'    .'ELC'     .'PP1'     "},
      {{"REG1", "REG2", "ELC", "-", "-", "-", "-", "-", 0}, false, false, "'ELC'     "},
      {{"REG1", "-", "-", "_", "-", "-", "-", "-", 0}, false, false, ""},
      {{"REG1", "-", "P", "-", "-", "-", "-", "W001", 81}, false, false, "'P'       .'1'       "},
      {{"REG1", "-", "P", "-", "-", "-", "-", "SW1-001", 81}, false, false, "'P'       .'1'.'1'   "},
      {{"REG1", "-", "P", "-", "-", "-", "-", "HIGH", 81}, false, false, "'P'       .'HIGH'    "},
      {{"REG1", "-", "P", "-", "-", "-", "-", "W001", null}, false, false, "'P'       .'W001'    "},
      {{"LONGREGION1", "-", "ELC", "-", "-", "-", "-", "-", 0}, false, true, "'LONGREGION1'.'ELC'     "},
  };
  for (const Case& c : cases) EXPECT_EQ(Tuple(c.row, c.both, c.region), c.expected) << c.expected;
}

TEST_F(GamsIndexTuple, ANullItemRaises) {
  EXPECT_THROW(Tuple({"REG1", "-", dao::Value::Null(), "-", "-", "-", "-", "-", 0}, false, true), dao::DbError);
}

}  // namespace
