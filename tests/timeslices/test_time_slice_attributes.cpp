/*
 * Checks how a time slice's year fraction and parent rows, G_YRFR and TS_PARENT, are written and
 * edited in one region or in all regions. The fixture sets up regions on the shared model; each
 * test calls the services and compares the slice's rows, read back through one ordered query. The
 * one-region services take the database, the all-region ones the open model with its collection of
 * internal regions.
 */
#include "time_slice_test.h"
#include "timeslices/time_slice_attributes.h"

namespace {

using timeslicetest::Rows;

// REGION1 and REGION2 internal, REGION3 external; the internal regions listed with _GLOBAL.
class TimeSliceAttributes : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("REGION2").Region("REGION3", false);
    // Opened() needs the handed model that the base SetUp creates, so this cannot run before it.
    // The all-region results below hold rows for "-", REGION1 and REGION2, with none under _GLOBAL
    // or REGION3.
    for (const char* region : {"REGION1", "REGION2", "_GLOBAL"}) Opened().gcolInternalRegions.Add(region, region);
  }
  // "<Region> <Parameter> <Item6> <Value>" of the slice's attribute rows in BASE.
  Rows Attributes(const std::string& slice) {
    // A null Value is read as the text 'null', so an empty year fraction can be told from 0.
    // Binary order puts "-" before the region names.
    return Query("SELECT Region, Parameter, Item6, IFNULL(CAST(Value AS TEXT), 'null') FROM tblTIDDATA "
                 "WHERE Item5 = ? AND Parameter IN ('G_YRFR', 'TS_PARENT') ORDER BY Region COLLATE BINARY, Parameter",
                 {dao::Value(slice)});
  }
};

TEST_F(TimeSliceAttributes, ANewSliceInOneRegionAndInEveryRegion) {
  ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENT(prompt, Db(), "REGION2", "S1", "BASE", "ANNUAL"));
  EXPECT_EQ(Attributes("S1"), (Rows{{"REGION2", "G_YRFR", "-", "null"}, {"REGION2", "TS_PARENT", "ANNUAL", "1.0"}}));

  ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENTInAllRegions(prompt, Opened(), "S2", "BASE", "ANNUAL"));
  EXPECT_EQ(Attributes("S2"), (Rows{{"-", "G_YRFR", "-", "null"},
                                    {"-", "TS_PARENT", "ANNUAL", "1.0"},
                                    {"REGION1", "G_YRFR", "-", "null"},
                                    {"REGION1", "TS_PARENT", "ANNUAL", "1.0"},
                                    {"REGION2", "G_YRFR", "-", "null"},
                                    {"REGION2", "TS_PARENT", "ANNUAL", "1.0"}}));

  // ANNUAL: a year fraction of 1 and no parent. No parent chosen: no parent row.
  Db().Execute("DELETE FROM tblTIDDATA WHERE Item5 = 'ANNUAL'");
  ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENT(prompt, Db(), "REGION1", "ANNUAL", "BASE", ""));
  EXPECT_EQ(Attributes("ANNUAL"), (Rows{{"REGION1", "G_YRFR", "-", "1.0"}}));
  // Empty text and "-none-" both stand for no parent. The second pass creates S3 over the row left
  // by the first and still ends with one row, so creating does not double rows.
  for (const char* parent : {"", "-none-"}) {
    ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENT(prompt, Db(), "REGION1", "S3", "BASE", parent));
    ASSERT_TRUE(timeslices::EditOrCreateGYRFRandTSPARENT(prompt, Db(), "REGION1", "S3", "BASE", "-none-", parent));
    EXPECT_EQ(Attributes("S3"), (Rows{{"REGION1", "G_YRFR", "-", "null"}})) << parent;
  }
}

TEST_F(TimeSliceAttributes, AnEditKeepsTheYearFractionAndMovesTheParent) {
  ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENTInAllRegions(prompt, Opened(), "S1", "BASE", "ANNUAL"));
  // Set behind the services' back in all three regions: an edit that wrote G_YRFR anew would lose
  // the 0.25.
  Db().Execute("UPDATE tblTIDDATA SET Value = 0.25 WHERE Item5 = 'S1' AND Parameter = 'G_YRFR'");
  ASSERT_TRUE(timeslices::EditOrCreateGYRFRandTSPARENTInAllRegions(prompt, Opened(), "S1", "BASE", "ANNUAL", "SUMMER"));
  EXPECT_EQ(Attributes("S1"), (Rows{{"-", "G_YRFR", "-", "0.25"},
                                    {"-", "TS_PARENT", "SUMMER", "1.0"},
                                    {"REGION1", "G_YRFR", "-", "0.25"},
                                    {"REGION1", "TS_PARENT", "SUMMER", "1.0"},
                                    {"REGION2", "G_YRFR", "-", "0.25"},
                                    {"REGION2", "TS_PARENT", "SUMMER", "1.0"}}));
  // Created again: the year fraction is emptied.
  ASSERT_TRUE(timeslices::CreateGYRFRandTSPARENT(prompt, Db(), "REGION1", "S1", "BASE", "SUMMER"));
  // Index 2 is REGION1's G_YRFR, after the two rows of "-".
  EXPECT_EQ(Attributes("S1")[2], (timeslicetest::Names{"REGION1", "G_YRFR", "-", "null"}));
}

TEST_F(TimeSliceAttributes, AFailingWriterGivesFalseAfterItsWarning) {
  // The trigger stops TS_PARENT inserts and lets G_YRFR through. The single message names the
  // inner writer, while the service called here just returns false.
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = 'TS_PARENT' "
               "BEGIN SELECT RAISE(ABORT, 'planted'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(timeslices::CreateGYRFRandTSPARENT(prompt, Db(), "REGION1", "S1", "BASE", "ANNUAL"));
  EXPECT_EQ(prompt.Texts(), timeslicetest::Names{"Unexpected error in modNewTimeSliceTIMES::CreateTSPARENTInstance: "
                                                 "3317 planted Please contact Veltrane!"});
}

}  // namespace
