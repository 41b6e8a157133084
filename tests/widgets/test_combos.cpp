/*
 * Checks helpers that write several fields into one combo entry and read them back, select an
 * entry by its text, insert entries in sorted order, and cut a list of controls down to its first.
 * The fixture gives each column test its own empty combo box. Writing and reading use the same
 * name width, because the parts are asked for by column number and not by a separator.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "support/qt_application.h"
#include "widgets/combo_helpers.h"
#include "widgets/control_arrays.h"

namespace {

using namespace ListUtils;

// A name is padded to this width and followed by one more blank: "ELC" takes five blanks to reach
// 8 and a sixth before "Electricity".
constexpr int kNameWidth = 8;

class ItemCombo : public ::testing::Test {
 protected:
  QComboBox combo_;
};

TEST_F(ItemCombo, TwoColumnEntries) {
  AddNameDescriptionToCombo(&combo_, kNameWidth, "ELC", "Electricity");
  AddNameDescriptionToCombo(&combo_, kNameWidth, "GASNAT", "Natural gas, domestic");
  EXPECT_EQ(combo_.itemText(0).toStdString(), "ELC      Electricity");
  combo_.setCurrentIndex(1);
  EXPECT_EQ(GetNameOrDescriptionFromCombo(&combo_, kNameWidth, 1), "GASNAT");
  EXPECT_EQ(GetNameOrDescriptionFromCombo(&combo_, kNameWidth, 2), "Natural gas, domestic");
}

TEST_F(ItemCombo, ThreeColumnEntries) {
  AddNameCodeDescriptionToCombo(&combo_, kNameWidth, "ELC", "-", "Electricity");
  // REGION_ONE has ten characters and fills the code column exactly; the "-" of the first entry is
  // therefore followed by nine blanks of padding and one between columns.
  AddNameCodeDescriptionToCombo(&combo_, kNameWidth, "IMPGAS", "REGION_ONE", "Gas imports");
  EXPECT_EQ(combo_.itemText(0).toStdString(), "ELC      -          Electricity");
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"ELC", "-", "Electricity"}},
      {1, {"IMPGAS", "REGION_ONE", "Gas imports"}},
  };
  for (const auto& [index, parts] : cases) {
    combo_.setCurrentIndex(index);
    EXPECT_EQ(GetComboTextPart(&combo_, kNameWidth, 1), parts[0]);
    EXPECT_EQ(GetComboTextPart(&combo_, kNameWidth, 2), parts[1]);
    EXPECT_EQ(GetComboTextPart(&combo_, kNameWidth, 3), parts[2]);
  }
}

TEST_F(ItemCombo, SelectingByTextMatchesExactly) {
  combo_.addItems({"BASE", "S1", "s2"});
  modUtilities::SelectComboItem(&combo_, "s2", false);
  EXPECT_EQ(combo_.currentIndex(), 2);
  modUtilities::SelectComboItem(&combo_, "S2", true);
  EXPECT_EQ(combo_.currentIndex(), 2);
  // An exact search that finds nothing falls back to the first entry, so the selection moves from
  // 2 to 0; the empty combo below has no entry to fall back to and stays at -1.
  modUtilities::SelectComboItem(&combo_, "S2", false);
  EXPECT_EQ(combo_.currentIndex(), 0);

  QComboBox empty;
  modUtilities::SelectComboItem(&empty, "S2", false);
  EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(SortedCombo, EntriesStandInAlphabeticalOrderWhateverTheOrderOfAdding) {
  QComboBox combo;
  const std::pair<const char*, int> added[] = {{"Process", 1}, {"electricity", 2}, {"Demand", 3}, {"ELECTRICITY", 4},
                                               {"Zebra", 5},   {"Aardvark", 6}};
  // The order ignores case, and texts that differ only in case keep the order of adding, so value
  // 2 stands before value 4.
  for (const auto& [text, value] : added) widgets::AddSortedComboItem(&combo, text, value);
  std::vector<std::pair<std::string, int>> entries;
  for (int i = 0; i < combo.count(); ++i) entries.emplace_back(combo.itemText(i).toStdString(), combo.itemData(i).toInt());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{
                         {"Aardvark", 6}, {"Demand", 3}, {"electricity", 2}, {"ELECTRICITY", 4}, {"Process", 1},
                         {"Zebra", 5}}));
}

TEST(ControlArray, OnlyTheFirstControlStays) {
  QWidget parent;
  std::vector<QWidget*> controls{new QWidget(&parent), new QWidget(&parent), new QWidget(&parent)};
  // A QPointer turns null when its widget is destroyed, which shows that the dropped controls are
  // deleted at once and not merely taken out of the list.
  QPointer<QWidget> first = controls[0], second = controls[1], third = controls[2];
  UnloadAllButFirst(controls);
  EXPECT_EQ(controls, std::vector<QWidget*>{first.data()});
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(third);
  UnloadAllButFirst(controls);
  EXPECT_TRUE(first);
}

}  // namespace
