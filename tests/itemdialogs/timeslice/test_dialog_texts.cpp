/*
 * Checks the wording of the time slice dialog from tables of cases, without opening a dialog or a
 * database. SetCaptions turns the mode, names and scenarios into a window caption, a heading and a
 * message. ParentRuleOf turns a level key into a note and a limit for filling the parent list,
 * asking a callback which levels have time slices.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/item_dialog_mode.h"
#include "itemdialogs/timeslice/dialog_texts.h"

namespace {

using timeslices::ParentRuleOf;
using timeslices::SetCaptions;

TEST(TimeSliceDialogTexts, CaptionsOfEveryModeWithAndWithoutTheRegion) {
  struct Case {
    std::int32_t mode;
    const char* region;
    bool hide;
    const char* caption;
  };
  // The region is left out of the caption when the setting hides it or when it is "-". New never
  // names it, and Move is worded as Copy.
  const Case cases[] = {
      {core::kNewItem, "R1", false, "New TimeSlice in scenario HIGH"},
      {core::kNewItem, "R1", true, "New TimeSlice in scenario HIGH"},
      {core::kEditItem, "R1", false, "Edit TimeSlice S1 in Region R1 in scenario HIGH"},
      {core::kEditItem, "R1", true, "Edit TimeSlice S1 in scenario HIGH"},
      {core::kEditItem, "-", false, "Edit TimeSlice S1 in scenario HIGH"},
      {core::kBrowseItem, "R1", false, "Browse TimeSlice S1 in Region R1 in scenario BASE"},
      {core::kBrowseItem, "R1", true, "Browse TimeSlice S1 in scenario BASE"},
      {core::kCopyItem, "R1", false, "Copy Time Slice S1 in Region R1 from scenario BASE to scenario HIGH"},
      {core::kCopyItem, "-", false, "Copy Time Slice S1 from scenario BASE to scenario HIGH"},
      {core::kMoveItem, "R1", true, "Copy Time Slice S1 from scenario BASE to scenario HIGH"},
  };
  // New is absent because its heading is a fixed text; at() would throw for a mode not listed
  // here.
  const std::map<std::int32_t, std::string> headings = {
      {core::kEditItem, "Edit TimeSlice "}, {core::kBrowseItem, "Browse TimeSlice "},
      {core::kCopyItem, "Copy TimeSlice "}, {core::kMoveItem, "Copy TimeSlice "}};
  for (const Case& c : cases) {
    // The name is passed with blanks around it, while the expected texts hold a bare S1: it is
    // trimmed before use.
    const auto captions = SetCaptions(c.mode, " S1 ", c.region, "Summer days", "BASE", "HIGH", "Time Slice", c.hide);
    ASSERT_TRUE(captions) << c.caption;
    EXPECT_EQ(captions->caption, c.caption);
    if (c.mode == core::kNewItem)
      EXPECT_EQ(captions->main, "Create New TimeSlice");
    else  // the heading names the region whatever the setting
      EXPECT_EQ(captions->main,
                headings.at(c.mode) + "S1 in Region " + c.region + " with Description:\r\n    'Summer days'");
  }
  EXPECT_EQ(SetCaptions(core::kNewItem, "", "", "", "BASE", "BASE", "", false)->message,
            "Enter Name, Region and Description for the new TimeSlice. Specify TimeSlice Level, change Global "
            "TimeSlice Order if necessary, and specify Parent TimeSlice. Optionally enter Comment. After clicking OK, "
            "specify G_YRFR data value(s).");
  EXPECT_EQ(SetCaptions(core::kBrowseItem, "S1", "R1", "", "BASE", "BASE", "", false)->message,
            "You are in Browse mode. The only actions available are change of tabs and clicking on the OK button to "
            "exit.");
  // A mode without captions of its own gives an empty result, so callers have to test it before
  // use.
  EXPECT_FALSE(SetCaptions(core::kCopyFromLibrary, "S1", "R1", "", "BASE", "BASE", "", false));
}

TEST(TimeSliceDialogTexts, ParentRuleOfEachLevel) {
  struct Case {
    const char* key;
    bool seasons;
    bool weeks;
    bool same;
    std::int32_t fillUpTo;
    const char* note;
  };
  // The limit drops to the nearest level that has time slices. For "17W" it is 8 with weeks, 4
  // with seasons only and 2 with neither; 0 means that no parent is possible. When a level is
  // lacking, same decides whether the note blames the database or the region.
  const Case cases[] = {
      {"3W", true, true, false, 0, "Annual TimeSlice does not have a Parent TimeSlice."},
      {"5W", true, true, false, 2, "Seasonal TimeSlice must have ANNUAL as Parent TimeSlice."},
      {"9W", true, false, false, 4, "This Weekly TimeSlice should have a Seasonal TimeSlice as Parent TimeSlice."},
      {"9W", false, true, true, 2,
       "Since the database has no Seasonal TimeSlices, this Weekly TimeSlice must have ANNUAL as Parent TimeSlice."},
      {"17W", true, true, false, 8, "This Day-Night TimeSlice should have a Weekly TimeSlice as Parent TimeSlice."},
      {"17W", true, false, true, 4,
       "Since the database has no Weekly TimeSlices, this Day-Night TimeSlice should have a Seasonal TimeSlice as "
       "Parent TimeSlice."},
      {"17W", true, false, false, 4,
       "Since region R2 has no Weekly TimeSlices, this Day-Night TimeSlice should have a Seasonal TimeSlice as Parent "
       "TimeSlice."},
      {"17W", false, false, true, 2,
       "Since the database has no Weekly/Seasonal TimeSlices, this Day-Night TimeSlice must have ANNUAL as Parent "
       "TimeSlice."},
      {"17W", false, false, false, 2,
       "Since region R2 has no Weekly/Seasonal TimeSlices, this Day-Night TimeSlice must have ANNUAL as Parent "
       "TimeSlice."},
  };
  for (const Case& c : cases) {
    // Level 4 stands for seasons and 8 for weeks; other levels are reported as empty.
    const auto rule = ParentRuleOf(c.key, "R2", c.same, [&](std::int32_t level) {
      return level == 4 ? c.seasons : level == 8 ? c.weeks : false;
    });
    // The note is printed on failure because several cases share the same key.
    ASSERT_TRUE(rule) << c.note;
    EXPECT_EQ(rule->note, c.note);
    EXPECT_EQ(rule->fillUpTo, c.fillUpTo) << c.note;
  }
  // An unknown key gives no rule even though the callback claims time slices at every level.
  EXPECT_FALSE(ParentRuleOf("1W", "R2", false, [](std::int32_t) { return true; }));
}

}  // namespace
