/*
 * Fills a real combo box from the test database and reads back its texts, its selection and the
 * item and region behind the selected entry. The widget lives in the fixture, so successive fills
 * in a test go into the same box.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include <string>

#include "item_lookups_fixture.h"
#include "itemdialogs/forms/origin_name_combo.h"
#include "support/qt_application.h"

namespace {

class OriginNameCombo : public processestest::ItemLookupsTest {
 protected:
  std::string Selected() {
    const auto origin = processes::OriginOfEntry(&combo, combo.currentIndex());
    // An empty string stands for no origin behind the current entry.
    return origin ? origin->item + "!" + origin->region : "";
  }
  QComboBox combo;
};

TEST_F(OriginNameCombo, EntriesKeepTheirItemAndRegionAndTheOldItemIsSelectedWhateverTheLetterCase) {
  processes::PopulateOriginNameCombo(prompt, &combo, TheModel(), "T", "S1", "p1", "region2", {"REGION1", "REGION2"}, 0);
  ASSERT_EQ(combo.count(), 5);
  // The name is filled up to 16 characters before the blank and the region, so P1 gets 14 blanks.
  EXPECT_EQ(combo.itemText(1).toStdString(), "P1" + std::string(14, ' ') + " REGION2    Coal plant 2");
  EXPECT_EQ(Selected(), "P1!REGION2");
  processes::PopulateOriginNameCombo(prompt, &combo, TheModel(), "T", "S1", "", "", {"REGION1"}, 0);
  EXPECT_EQ(combo.currentIndex(), -1);  // no old item: nothing selected
  processes::PopulateOriginNameCombo(prompt, &combo, TheModel(), "T", "S1", "P3", "REGION1", {"REGION1"}, 0);
  EXPECT_EQ(combo.currentIndex(), -1);  // not offered
}

TEST_F(OriginNameCombo, AFailureShowsItsNumberAndDescriptionAlone) {
  // The table is renamed so that the fill fails; the box must then be empty with no selection.
  Exec({"ALTER TABLE tblSETS RENAME TO tblSETS_gone"});
  prompt.Press(ui::Answer::OK);
  processes::PopulateOriginNameCombo(prompt, &combo, TheModel(), "T", "S1", "P1", "REGION1", {"REGION1"}, 0);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("3078 ", 0), 0u) << prompt.Messages()[0].text;
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

}  // namespace
