/*
 * Covers the lookups that find a time slice's parent, tell whether a region has slices at a level,
 * and build the choices of parent for a combo box. The fixture gives region R1 a small tree of
 * slices, which the tests query. ParentTimeSliceEntries returns the entries and the index to
 * select, and PopulateParentTimeSliceCombo carries both into a QComboBox. RegionInClause returns
 * SQL text together with its parameters, and the two have to be executed together.
 */
#include <QComboBox>
#include <QFontInfo>

#include "itemdialogs/timeslice/forms/parent_time_slice_combo.h"
#include "support/qt_application.h"
#include "time_slice_test.h"
#include "timeslices/parent_lookups.h"

namespace {

using modNewTimeSliceTIMES::ParentTimeSliceChoices;
using timeslicetest::Names;

// A region with ANNUAL, two seasons (SB listed after SA) and a week of SA; region names up to 24.
class ParentLookups : public timeslicetest::TimeSliceTest {
 protected:
  ParentLookups() : TimeSliceTest({.templateFile = "TemplateTIMESMultiV6-24.mdb"}) {}
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R1").Region("R2");
    // SB is written before SA, so finding SA first in the entries shows that they are sorted by
    // name.
    Slice("R1", "SB", 4, "ANNUAL", "Summer");
    Slice("R1", "SA", 4, "ANNUAL", "Autumn");
    Slice("R1", "A_VERY_LONG_SEASON", 4, "ANNUAL", "Long");
    Slice("R1", "WK", 8, "SA", "Week");
    Slice("R2", "SB", 4, "SA");
  }
  static Names EntryNames(const ParentTimeSliceChoices& choices) {
    Names names;
    for (const auto& entry : choices.entries) names.push_back(entry.name);
    return names;
  }
};

TEST_F(ParentLookups, ParentOfATimeSlice) {
  // WK gets a different parent in each of three regions, SA being the one from the fixture, so the
  // answer tells which row was read. An empty region name finds SA and passes over the rows of
  // _GLOBAL and "-". ORPHAN's row belongs to scenario _DELETED and does not count.
  model.TimeIndependent({.region = "_GLOBAL", .parameter = "TS_PARENT", .items = {"-", "-", "-", "-", "WK", "G"}}, 1);
  model.TimeIndependent({.region = "-", .parameter = "TS_PARENT", .items = {"-", "-", "-", "-", "WK", "T"}}, 1);
  model.TimeIndependent(
      {.region = "R1", .parameter = "TS_PARENT", .items = {"-", "-", "-", "-", "ORPHAN", "SA"}, .scenario = "_DELETED"},
      1);
  struct Case {
    const char* region;
    const char* slice;
    const char* parent;
  };
  const Case cases[] = {
      {"R1", "WK", "SA"}, {"", "WK", "SA"}, {"_GLOBAL", "WK", "G"}, {"R2", "WK", "-none-"}, {"", "ORPHAN", "-none-"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        modNewTimeSliceTIMES::GetParentTimeSlice(Db(), TimesFamily(), c.region, c.slice),
        c.parent)
        << c.region << " " << c.slice;
  // In the other model family the answer is an empty string and not "-none-", although R1 still
  // has its row for WK.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  EXPECT_EQ(modNewTimeSliceTIMES::GetParentTimeSlice(Db(), TimesFamily(), "R1", "WK"), "");
}

TEST_F(ParentLookups, LevelsOfARegion) {
  // R1 has slices at 4 and 8 but none at 16. R2 has just one at 4, so R1's week must not be
  // counted for it.
  EXPECT_TRUE(modNewTimeSliceTIMES::RegionHasTimeSlicesAtLevel(Db(), "R1", 4));
  EXPECT_TRUE(modNewTimeSliceTIMES::RegionHasTimeSlicesAtLevel(Db(), "R1", 8));
  EXPECT_FALSE(modNewTimeSliceTIMES::RegionHasTimeSlicesAtLevel(Db(), "R1", 16));
  EXPECT_FALSE(modNewTimeSliceTIMES::RegionHasTimeSlicesAtLevel(Db(), "R2", 8));
}

TEST_F(ParentLookups, ParentEntriesAndTheOneToSelect) {
  struct Case {
    std::int32_t level;
    const char* currentParent;
    Names names;
    int selectIndex;
  };
  const Names upToSeasons = {"ANNUAL", "A_VERY_LONG_SEASON", "SA", "SB"};
  // The entries run from ANNUAL down to the level asked for. The current parent is selected if it
  // is of exactly that level; otherwise the first entry of the level is, which is index 1 for
  // level 4. R1 has no slice at level 16, so nothing is selected there and the index is -1.
  const Case cases[] = {
      {2, "", {"ANNUAL"}, 0},
      {4, "", upToSeasons, 1},
      {4, "SB", upToSeasons, 3},
      {4, "ANNUAL", upToSeasons, 1},  // not of the level
      {16, "", {"ANNUAL", "A_VERY_LONG_SEASON", "SA", "SB", "WK"}, -1},
  };
  for (const Case& c : cases) {
    const ParentTimeSliceChoices choices =
        modNewTimeSliceTIMES::ParentTimeSliceEntries(Db(), "R1", c.level, c.currentParent);
    EXPECT_EQ(EntryNames(choices), c.names) << c.level << " " << c.currentParent;
    EXPECT_EQ(choices.selectIndex, c.selectIndex) << c.level << " " << c.currentParent;
  }
  const ParentTimeSliceChoices choices = modNewTimeSliceTIMES::ParentTimeSliceEntries(Db(), "R1", 4, "");
  // Short names are filled up so that the description starts after 18 characters: 6 + 12 blanks
  // for ANNUAL, 2 + 16 for SB. The 18-character name still gets two blanks, which pushes its
  // description out to 20.
  EXPECT_EQ(choices.entries[0].text, "ANNUAL            Annual");
  EXPECT_EQ(choices.entries[1].text, "A_VERY_LONG_SEASON  Long");
  EXPECT_EQ(choices.entries[3].text, "SB                Summer");
}

TEST_F(ParentLookups, TheComboListsTheEntriesInAFixedPitchFont) {
  QComboBox combo;
  // An entry from an earlier filling must be gone afterwards: the count is 4 and not 5.
  combo.addItem("old");
  modNewTimeSliceTIMES::PopulateParentTimeSliceCombo(combo,
                                                     modNewTimeSliceTIMES::ParentTimeSliceEntries(Db(), "R1", 4, "SB"));
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(3).toStdString(), "SB                Summer");
  EXPECT_EQ(combo.itemData(3).toString().toStdString(), "SB");
  EXPECT_EQ(combo.currentIndex(), 3);
  // The blanks line up the descriptions only if all characters are equally wide. QFontInfo tells
  // about the font really in use, not the one requested.
  EXPECT_TRUE(QFontInfo(combo.font()).fixedPitch());
}

TEST_F(ParentLookups, InternalRegionCondition) {
  const std::string count = "SELECT COUNT(DISTINCT Region) FROM tblITEMS WHERE (Component = 'W') ";
  // One placeholder stands for each region, and the leading word lets the clause be appended to an
  // existing WHERE.
  dao::BoundSql clause = modNewTimeSliceTIMES::RegionInClause("AND", "tblITEMS", {"R1", "REGION1"});
  EXPECT_EQ(clause.text, "AND (tblITEMS.Region IN (?, ?)) ");
  EXPECT_EQ(Db().Scalar(count + clause.text, clause.params).ToLong(), 2);

  // An empty list of regions must match no row; dropping the condition instead would count every
  // region.
  clause = modNewTimeSliceTIMES::RegionInClause("AND", "tblITEMS", {});
  EXPECT_EQ(Db().Scalar(count + clause.text, clause.params).ToLong(), 0);
}

}  // namespace
