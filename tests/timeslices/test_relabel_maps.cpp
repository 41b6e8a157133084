/*
 * Checks that the two name maps, user to Gams and back, are loaded from tblMapTimeSlice. Without
 * that table the maps stay as they were and the result is false.
 */
#include "time_slice_test.h"
#include "timeslices/relabel_maps.h"

namespace {

class RelabelMaps : public timeslicetest::TimeSliceTest {
 protected:
  database::RelabelMaps maps;
};

TEST_F(RelabelMaps, WithoutTheTableNothingIsLoaded) {
  maps.userToGams.Add("KEPT", "K");
  EXPECT_FALSE(modRelabelTimeSlices::LoadTimeSliceRelabelMaps(prompt, Db(), maps));
  EXPECT_TRUE(maps.userToGams.Contains("KEPT"));
}

TEST_F(RelabelMaps, RepeatedAndNullRowsAreSkippedWithOneWarning) {
  Db().Execute("CREATE TABLE tblMapTimeSlice (UserTimeSlice TEXT, GamsTimeSlice TEXT)");
  // Repeats are found on either side and without regard to case: 'Summer' repeats SUMMER, and 'w'
  // repeats W. The earlier row wins, so two of the six remain. The count of 2 also shows that OLD,
  // added before loading, was cleared.
  Db().Execute("INSERT INTO tblMapTimeSlice VALUES ('SUMMER', 'S'), ('WINTER', 'W'), ('Summer', 'X'), "
               "('AUTUMN', 'w'), (NULL, 'N'), ('SPRING', NULL)");
  maps.userToGams.Add("OLD", "O");
  prompt.Press(ui::Answer::OK);
  EXPECT_TRUE(modRelabelTimeSlices::LoadTimeSliceRelabelMaps(prompt, Db(), maps));
  EXPECT_EQ(maps.userToGams.Count(), 2u);
  EXPECT_EQ(maps.userToGams.Item("winter"), "W");
  EXPECT_EQ(maps.gamsToUser.Item("S"), "SUMMER");
  EXPECT_EQ(prompt.Texts(), timeslicetest::Names{
                                "These rows of tblMapTimeSlice have a Null or repeated TimeSlice name and have been "
                                "skipped (UserTimeSlice - GamsTimeSlice):\r\n'Summer' - 'X'\r\n'AUTUMN' - 'w'\r\nNull - "
                                "'N'\r\n'SPRING' - Null"});
}

}  // namespace
