/*
 * Checks the text that reports which regions hold data in a scenario, and the message box that
 * shows it. A combined region list comes first, then separate lists for item, TS and TID data. The
 * fixture writes its rows before the model is opened and spreads them over BASE and HIGH, so the
 * lists differ and an empty one occurs too.
 */
#include "regions/regions_with_data.h"
#include "regions_test.h"

namespace {

class RegionsWithData : public regionstest::RegionsTest {
 protected:
  // EAST holds only what every new internal region receives from the template region; ABROAD, an
  // external region, holds no data of its own but is the second region of one REGION1 row.
  void SetUp() override {
    RegionsTest::SetUp();
    model.Region("EAST")
        .Region("ABROAD", false)
        .Item("REGION1", "E", "ELC", 5, "Electricity")
        .TimeSeries({.region = "REGION1", .parameter = "IRE_XBND", .items = {"ELC"}, .region2 = "ABROAD"},
                    {1, 2, 3, 4, 5, 6})
        .Scenario("HIGH")
        .Item("EAST", "E", "GAS", 5, "Gas", "HIGH")
        .TimeSeries({.region = "REGION1", .parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "HIGH"},
                    {1, 2, 3, 4, 5, 6});
    Open();
  }
};

// The first list is the union of the three below it: REGION1 from items, ABROAD and REGION1 from
// TS, EAST and REGION1 from TID. EAST must stay out of the item list, since its items in BASE came
// from the template.
TEST_F(RegionsWithData, BaseCountsNoTemplateItems) {
  EXPECT_EQ(modMultiRegion::RegionsWithDataInScenarioText(Db(), "BASE"),
            "Scenario BASE contains:\r\n"
            "\r\n"
            "Data for region(s):  ABROAD EAST REGION1\r\n"
            "\r\n"
            "\r\n"
            "DETAILS:\r\n"
            "\r\n"
            "Item data for region(s):  REGION1\r\n"
            "\r\n"
            "TS data for region(s):  ABROAD REGION1\r\n"
            "\r\n"
            "TID data for region(s):  EAST REGION1\r\n");
}

TEST_F(RegionsWithData, AnotherScenarioIsShownWithItsTitle) {
  prompt.Press(ui::Answer::OK);
  modMultiRegion::ShowRegionsWithDataInScenario(prompt, Db(), "HIGH");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  const ui::Message& shown = prompt.Messages()[0];
  EXPECT_EQ(shown.title, "Regions with data in scenario HIGH");
  EXPECT_EQ(shown.icon, ui::Icon::Information);
  EXPECT_EQ(shown.text,
            "Scenario HIGH contains:\r\n"
            "\r\n"
            "Data for region(s):  EAST REGION1\r\n"
            "\r\n"
            "\r\n"
            "DETAILS:\r\n"
            "\r\n"
            "Item data for region(s):  EAST\r\n"
            "\r\n"
            "TS data for region(s):  REGION1\r\n"
            "\r\n"
            "TID data for region(s):  (none)\r\n");
}

// Spliced into the SQL, this name would close the quoted text and add a condition that is always
// true. Bound, it matches no scenario, so the lists read (none).
TEST_F(RegionsWithData, TheScenarioNameIsBoundNotSpliced) {
  EXPECT_EQ(modMultiRegion::RegionsWithDataInScenarioText(Db(), "X' OR '1'='1"),
            "Scenario X' OR '1'='1 contains:\r\n\r\nData for region(s):  (none)\r\n\r\n\r\nDETAILS:\r\n\r\n"
            "Item data for region(s):  (none)\r\n\r\nTS data for region(s):  (none)\r\n\r\n"
            "TID data for region(s):  (none)\r\n");
}

}  // namespace
