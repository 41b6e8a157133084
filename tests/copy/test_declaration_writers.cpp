/*
 * Checks the three writers that declare items in a destination before data rows are copied: items,
 * their units, and their memberships in a scenario. Each case of the main table holds a writer
 * call, a query and the rows expected after it; one loop runs the call through Trial and compares.
 * The expected rows start from the same data in each case: one case raises C of BASE to 69, and
 * the next expects 5 again. The last test makes an insert fail and checks for a false return and
 * one warning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "copy/declaration_writers.h"
#include "copy_model.h"

namespace {

using Rows = std::vector<std::string>;

// NOSUCH is queried too, so a row made up for an item that the origin lacks would show. The
// pattern leaves _LIBRARY and _GLOBAL out.
constexpr const char* kItemRows =
    "SELECT Region, Item, Component, Description, IsLibraryTechnology FROM tblITEMS "
    "WHERE Item IN ('C', 'P', 'C''Q', 'NOSUCH') AND Region LIKE 'REGION*' ORDER BY Region, Item";
constexpr const char* kUnitRows =
    "SELECT Region, Item, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item IN ('C', 'P') ORDER BY Region, Item, "
    "UnitComponent";
constexpr const char* kSetRows =
    "SELECT ScenarioName, Region, Item, GroupFlags FROM tblSETS WHERE Item IN ('C', 'P', 'C''Q') AND Region <> "
    "'_LIBRARY' AND Region <> '_GLOBAL' ORDER BY ScenarioName, Region, Item";

class DeclarationWriters : public copytest::CopyModelTest {};

TEST_F(DeclarationWriters, MergeTheOriginDeclarationsIntoTheDestination) {
  // NOSUCH has no declaration in REGION1; the writers must pass over it and still return true.
  const std::vector<std::string> cp = {"C", "P", "NOSUCH"};
  struct Case {
    const char* name;
    // In the calls below, the bool after the database means update only: existing rows are
    // refreshed and missing ones are not added.
    std::function<bool(dao::Database&)> write;
    const char* query;
    Rows expected;
  } cases[] = {
      {"items into the same region change nothing",
       [&](dao::Database& db) {
         return copyitems::UpdateOrAddNewTblItems(prompt, db, false, "REGION1", cp, "REGION1");
       },
       kItemRows,
       {"REGION1 C E Coal 0", "REGION1 C'Q E Quoted 0", "REGION1 P T Plant 0", "REGION2 C D Old coal 1",
        "REGION2 P T Old plant 0", "REGION3 P T <null> 0"}},
      {"an existing item keeps its component and link and takes the description",
       [&](dao::Database& db) { return copyitems::UpdateOrAddNewTblItems(prompt, db, true, "REGION1", cp, "REGION2"); },
       kItemRows,
       {"REGION1 C E Coal 0", "REGION1 C'Q E Quoted 0", "REGION1 P T Plant 0", "REGION2 C D Coal 1",
        "REGION2 P T Plant 0", "REGION3 P T <null> 0"}},
      {"a missing item is added as a local item, update only adds none",
       [&](dao::Database& db) {
         // The origin's rows are flagged as library technology first, so the 0 expected in REGION3
         // shows that an added item does not inherit the flag.
         db.Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Region = 'REGION1'");
         return copyitems::UpdateOrAddNewTblItems(prompt, db, true, "REGION1", {"C'Q"}, "REGION3") &&
                copyitems::UpdateOrAddNewTblItems(prompt, db, false, "REGION1", {"C'Q", "C"}, "REGION3");
       },
       "SELECT Region, Item, Component, Description, IsLibraryTechnology FROM tblITEMS WHERE Region = 'REGION3' "
       "AND Item IN ('C', 'C''Q', 'P') ORDER BY Item",
       {"REGION3 C E Coal 0", "REGION3 C'Q E Quoted 0", "REGION3 P T <null> 0"}},
      {"units into the same region change nothing",
       [&](dao::Database& db) {
         return copyitems::UpdateOrAddNewTblItemsUnits(prompt, db, false, "REGION1", cp, "REGION1");
       },
       kUnitRows,
       {"REGION1 C COMM PJ", "REGION1 P ACT PJ", "REGION2 C COMM TJ", "REGION2 C XTRA X"}},
      {"units: update only refreshes, a unit only the destination has remains",
       [&](dao::Database& db) {
         // COMM of C goes from TJ to PJ and XTRA stays. P has no unit row in REGION2, and under
         // update only it gets none; the next case adds it.
         return copyitems::UpdateOrAddNewTblItemsUnits(prompt, db, true, "REGION1", cp, "REGION2");
       },
       kUnitRows,
       {"REGION1 C COMM PJ", "REGION1 P ACT PJ", "REGION2 C COMM PJ", "REGION2 C XTRA X"}},
      {"units: missing rows are added",
       [&](dao::Database& db) {
         return copyitems::UpdateOrAddNewTblItemsUnits(prompt, db, false, "REGION1", cp, "REGION2");
       },
       kUnitRows,
       {"REGION1 C COMM PJ", "REGION1 P ACT PJ", "REGION2 C COMM PJ", "REGION2 C XTRA X", "REGION2 P ACT PJ"}},
      {"memberships within the region copy S1 to BASE",
       [&](dao::Database& db) {
         return copyitems::UpdateOrAddNewTblSets(prompt, db, false, "S1", "REGION1", cp, "BASE", "REGION1");
       },
       kSetRows,
       {"BASE REGION1 C 69", "BASE REGION1 C'Q 5", "BASE REGION1 P 1", "BASE REGION2 C 69", "BASE REGION2 P 1",
        "S1 REGION1 C 69", "S1 REGION1 P 1"}},
      {"memberships are replaced whole, and added unless update only",
       [&](dao::Database& db) {
         // Flags are replaced, not merged: C of REGION2 goes from 69 to 5, whereas 69 combined
         // bitwise with 5 would still be 69. C'Q stays out of REGION2 because this call only
         // updates, while P is added to S1 by the second call, which runs only if the first
         // succeeds.
         return copyitems::UpdateOrAddNewTblSets(prompt, db, true, "BASE", "REGION1", {"C", "C'Q"}, "BASE",
                                                 "REGION2") &&
                copyitems::UpdateOrAddNewTblSets(prompt, db, false, "BASE", "REGION1", {"P"}, "S1", "REGION2");
       },
       kSetRows,
       {"BASE REGION1 C 5", "BASE REGION1 C'Q 5", "BASE REGION1 P 1", "BASE REGION2 C 5", "BASE REGION2 P 1",
        "S1 REGION1 C 69", "S1 REGION1 P 1", "S1 REGION2 P 1"}},
      {"a membership refused for its missing scenario is passed over",
       [&](dao::Database& db) {
         // A refused membership is no error to the writer: it returns true, shows no message and
         // leaves no row behind.
         return copyitems::UpdateOrAddNewTblSets(prompt, db, false, "BASE", "REGION1", cp, "NOSCEN", "REGION2");
       },
       "SELECT count(*) FROM tblSETS WHERE ScenarioName = 'NOSCEN'",
       {"0"}},
  };
  for (const Case& c : cases) {
    // Starts false, so the check below fails if the writer never ran.
    bool ok = false;
    EXPECT_EQ(Trial([&] { ok = c.write(Db()); }, c.query, {}), c.expected) << c.name;
    EXPECT_TRUE(ok) << c.name;
  }
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(DeclarationWriters, AnUnexpectedErrorEndsTheWriterWithItsWarning) {
  // REGION3 has no unit row for P, so copying REGION1's ACT unit must insert one and set off this
  // trigger.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblITEMSUNITS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  bool ok = true;
  // Only the return value and the message matter here, so the query is a dummy and its result is
  // dropped.
  Trial([&] { ok = copyitems::UpdateOrAddNewTblItemsUnits(prompt, Db(), false, "REGION1", {"P"}, "REGION3"); },
        "SELECT 1", {});
  EXPECT_FALSE(ok);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in CSelector::UpdateOrAddNewTblItemsUnits: "))
      << prompt.Texts()[0];
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

}  // namespace
