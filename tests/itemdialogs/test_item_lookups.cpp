/*
 * Runs three lookups of the item dialogs against the fixture's test database: an item's comment,
 * the other scenarios that hold the item, and the items a copy may start from. Each test walks a
 * table of cases, passes the case to one free function and compares the whole result, order
 * included. The comment test then breaks the database on purpose, to check that a failed read
 * reports through the prompt and still returns a value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "item_lookups_fixture.h"
#include "itemdialogs/item_lookups.h"

namespace {

class ItemLookups : public processestest::ItemLookupsTest {};

TEST_F(ItemLookups, TheCommentAsStored) {
  struct Case {
    std::string scenario;
    std::string comment;
  };
  for (const Case& c : std::vector<Case>{{"BASE", " Built in 1990 "},  // not trimmed
                                         {"S1", ""},                    // no row
                                         {"S2", ""},                    // Null
                                         {"_DELETED", "   "}}) {        // only blanks, kept
    SCOPED_TRACE(c.scenario);
    EXPECT_EQ(processes::GetComment(prompt, Db(), "frmAddItemTIMES", c.scenario, "P1", "REGION1"), c.comment);
  }
  // With the table gone the read fails; the answer is queued first because the call itself shows
  // the message.
  Exec({"DROP TABLE tblItemsComments"});
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(processes::GetComment(prompt, Db(), "frmAddItem", "BASE", "P1", "REGION1"), "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // rfind with position 0 asks whether the text starts with the prefix; what follows the prefix is
  // left open.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Error in frmAddItem.GetComment: ", 0), 0u) << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

TEST_F(ItemLookups, TheOtherScenariosOfAnItem) {
  struct Case {
    std::string editScenario;
    std::string item;
    // No value means every region: S1 with P1 then finds S3 too, which the REGION1 case does not
    // list.
    std::optional<std::string> region;
    std::vector<std::string> names;
    bool inBase;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{
           // _DELETED is listed like any other; names in the database's order of names
           {"S1", "P1", "REGION1", {"_DELETED", "BASE", "S2"}, true, "'_DELETED', 'BASE', 'S2'"},
           {"BASE", "P1", "REGION1", {"_DELETED", "S1", "S2"}, false, "'_DELETED', 'S1', 'S2'"},  // BASE edited
           {"S1", "P2", "REGION1", {}, false, ""},  // only in the edited scenario
           {"S1", "P1", std::nullopt, {"_DELETED", "BASE", "S2", "S3"}, true, "'_DELETED', 'BASE', 'S2', 'S3'"}}) {
    SCOPED_TRACE(c.editScenario + " " + c.item + " " + c.region.value_or("every region"));
    const processes::OtherScenarios found = processes::GetOtherScenariosOfItem(Db(), c.editScenario, c.item, c.region);
    EXPECT_EQ(found.names, c.names);
    EXPECT_EQ(found.inBase, c.inBase);
    EXPECT_EQ(found.Text(), c.text);
  }
}

TEST_F(ItemLookups, TheOriginItemsOfACopy) {
  struct Case {
    std::string name;
    std::vector<std::string> regions;
    // 0 sets no limit; 2 | 4 leaves only P5 of the five rows.
    std::int32_t groupFlags;
    std::vector<std::string> items;  // "<item>!<region>"
  };
  for (const Case& c : std::vector<Case>{
           // P3 is declared in BASE only; TOTAL_TECH and the commodity are never offered
           {"every set", {"REGION1", "REGION2"}, 0, {"P1!REGION1", "P1!REGION2", "P2!REGION1", "P4!REGION1", "P5!REGION1"}},
           {"one region", {"REGION2"}, 0, {"P1!REGION2"}},
           {"two sets", {"REGION1", "REGION2"}, 2 | 4, {"P5!REGION1"}},
           {"no region", {}, 0, {}}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> items;
    for (const processes::OriginItem& origin : processes::OriginItemRows(Db(), "T", "S1", c.regions, c.groupFlags))
      items.push_back(origin.item + "!" + origin.region);
    EXPECT_EQ(items, c.items);
  }
  // at(0) throws on an empty result, so a lost row fails the test instead of reading past the end.
  EXPECT_EQ(processes::OriginItemRows(Db(), "T", "S1", {"REGION2"}, 0).at(0).description, "Coal plant 2");
}

}  // namespace
