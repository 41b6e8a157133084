// The library technology's queries and writes of the general item dialog, on a small model:
// the commodity lists, the duplicate check, the map rows and the rewrite of an Edit's data rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_dialog_mode.h"
#include "core/open_model.h"
#include "database/library_work_scenario.h"
#include "itemdialogs/general/library_technology.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

using Strings = std::vector<std::string>;
using itemdialog::LocalChoice;

// REGION1: commodities A (set 1), B (set 2), C (1) and D (1 + 4); TECH maps TOP-IN of the
// library's LA and LB to A and B, with data rows of A and B (and of A with a third index), and a
// plain local row of C.
class DialogLibraryTechnology : public coretest::HandedModelTest {
 protected:
  // The rows go in through the model first, then the model is opened, and the temporary scenario
  // is added last through the opened database.
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S2");
    for (const auto& [commodity, flags] : {std::pair<const char*, long>{"A", 1}, {"B", 2}, {"C", 1}, {"D", 5}})
      model.Item("REGION1", "E", commodity, flags);
    for (const char* commodity : {"A", "B"}) {
      Map(model.Db(), "BASE", commodity);
      // The values 1, 2, 3 and 9 are all different, so after a rewrite each one shows which
      // original row it came from, whatever commodity the row names by then.
      model.TimeIndependent({.parameter = "TOP-IN", .items = {"TECH", commodity}}, commodity[0] == 'A' ? 1.0 : 2.0);
    }
    model.TimeIndependent({.parameter = "TOP-IN", .items = {"TECH", "A", "X"}}, 3.0)
        .TimeIndependent({.parameter = "TOP-IN", .items = {"TECH", "C"}}, 9.0);
    // C is marked N as a plain local row; the rows of A and B, including the one with the third
    // index X, are marked L.
    model.Db().Execute("UPDATE tblTIDDATA SET LibraryOperator = CASE Item2 WHEN 'C' THEN 'N' ELSE 'L' END "
                       "WHERE Item1 = 'TECH'");
    // Required flag 1 and excluded flag 4 sort the four commodities: A and C (1) pass, B (2) lacks
    // the required flag, and D (5 = 1 + 4) has it but also carries the excluded one.
    model.Db().Execute("UPDATE tblPARAMDATA SET GroupFlags2 = 1, GroupFlagsExcl2 = 4 WHERE Parameter = 'TOP-IN'");
    OpenModel();
    basGlob::AddTmpScenIfMissing(Db());
  }
  // The library's name is the local one with an L in front, so commodity A gives the pair LA and
  // A. The scenario is a parameter because the rename test needs a second one.
  static void Map(dao::Database& db, const std::string& scenario, const std::string& commodity) {
    db.Execute(
        "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item3Library, "
        "Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) VALUES ('TOP-IN', 'LIBT', ?, '-', "
        "'-', ?, 'REGION1', 'TECH', ?, '-', '-', 'L')",
        {"L" + commodity, scenario, commodity});
  }
  // The scenario, region and technology are fixed to BASE, REGION1 and TECH. A call made for
  // another scenario therefore disagrees with its choices, which the test of a failed rewrite
  // uses.
  static LocalChoice Choice(const std::string& parameter, const std::string& libraryCommodity,
                            const std::string& commodity) {
    return {parameter, "BASE", "REGION1", "TECH", libraryCommodity, commodity};
  }
  // Joins each row into one text and sorts by that text, so a row with "-" as its third index
  // comes before the one with X. The value is a real number and reads as 2.0.
  Strings DataRows() {
    return testsupport::QueryColumn(Db(), "SELECT ScenarioName || ' ' || Item2 || ' ' || Item3 || ' ' || "
                                          "LibraryOperator || ' ' || [Value] FROM tblTIDDATA WHERE Item1 = 'TECH' "
                                          "ORDER BY 1");
  }
};

TEST_F(DialogLibraryTechnology, TheCommodityListOffersTheRegionsCommoditiesThatTheParameterAccepts) {
  // The current commodity leads the list and appears again at its sorted place, hence A twice.
  // Each entry ends with a tab, the last one too.
  EXPECT_EQ(itemdialog::GetCommodityComboList(Db(), "TOP-IN", "A", "REGION1", "BASE"), "A\tA\tC\tTOTAL_COM\t");  // the template's total
  // B fails the flag test and REGION2 has no commodities from the set-up, yet the current choice
  // is still offered, so the combo box can show what is stored.
  EXPECT_EQ(itemdialog::GetCommodityComboList(Db(), "TOP-IN", "B", "REGION2", "BASE"), "B\t");
}

TEST_F(DialogLibraryTechnology, TheInstancesShowNoLibraryValuesWhileUnlinked) {
  // The fifth field, false, says that the technology is not linked. The local values are read all
  // the same, while the library values stay null.
  const std::vector<itemdialog::IOInstance> instances =
      itemdialog::ReadIOInstances(TheModel(), {"BASE", "TECH", "REGION1", "LIBT", false, "LIBREG"});
  // The instances follow the map rows, LA to A and LB to B. The data rows of A with X and of C
  // have no map row of their own and add no instance.
  ASSERT_EQ(instances.size(), 2u);
  EXPECT_EQ(instances[1].libraryCommodity + " " + instances[1].commodity + " " + instances[1].localValues[0].ToText(),
            "LB B 2");
  EXPECT_TRUE(instances[1].timeIndependent);
  EXPECT_TRUE(instances[1].libraryValues[0].IsNull());
  // No map row names OTHER as its technology, so the answer is an empty list and not an error.
  EXPECT_TRUE(
      itemdialog::ReadIOInstances(TheModel(), {"BASE", "OTHER", "REGION1", "LIBT", false, "LIBREG"}).empty());
}

TEST_F(DialogLibraryTechnology, ACommodityChosenTwiceForOneParameterIsFoundForTheFirstParameterOnly) {
  EXPECT_FALSE(itemdialog::FindDuplicateCommodities({}));
  // The same commodity under two different parameters is no duplicate; commodities are compared
  // within one parameter.
  EXPECT_FALSE(itemdialog::FindDuplicateCommodities({Choice("TOP-IN", "LA", "A"), Choice("TOP-OUT", "LA", "A")}));
  // The TOP-IN choices read A, B, A, B, so the first repeat is the second A at index 2, counted
  // from 0. The message names A and B once each, and the C pair of TOP-OUT is left for a later
  // check.
  const auto found = itemdialog::FindDuplicateCommodities(
      {Choice("TOP-IN", "LA", "A"), Choice("TOP-IN", "LB", "B"), Choice("TOP-IN", "LC", "A"),
       Choice("TOP-IN", "LD", "B"), Choice("TOP-OUT", "LA", "C"), Choice("TOP-OUT", "LB", "C")});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->firstDuplicate, 2u);
  EXPECT_EQ(found->text,
            "The combo boxes specify duplicate Commodities for I/O Parameter TOP-IN as follows:\r\n\r\n      A  B\r\n\r\n"
            "Change the combo box settings for I/O Parameter TOP-IN so that no duplicate Commodities are specified.");
}

TEST_F(DialogLibraryTechnology, TheMapRowsOfACopyTakeTheChosenCommoditiesAndAnExistingRowIsPassedOver) {
  // The second run meets the rows of the first. It must neither fail on them nor add to them,
  // which the single technology row and the two S2 rows below confirm.
  for (int run = 0; run < 2; ++run) {
    itemdialog::AddMapLibraryTechnologyRow(Db(), "LIBT", "S2", "COPY", "REGION1");
    // The last argument names the source: the rows of TECH in BASE are repeated for COPY in S2,
    // still with commodities A and B until the update below.
    itemdialog::AddMapLibraryTechnologyParameterRows(TheModel(), "LIBT", "S2", "COPY", "REGION1",
                                                     {"TECH", "REGION1", "BASE"});
  }
  // The rows are found by their library commodity. LA goes from A to B and LB from B to C; a
  // search by the local commodity could take the fresh B of LA for the row of LB and turn it into
  // C as well.
  itemdialog::UpdateMapFromVasIOCommodities(
      Db(), {{"TOP-IN", "S2", "REGION1", "COPY", "LA", "B"}, {"TOP-IN", "S2", "REGION1", "COPY", "LB", "C"}});
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT LibraryTechnology || ' ' || ScenarioName || ' ' || Technology "
                                           "FROM tblMapLibraryTechnologyToDatabase"),
            Strings{"LIBT S2 COPY"});
  // The source rows of TECH keep A and B, so the update reached only the scenario and technology
  // named in the choices.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT ScenarioName || ' ' || Item1 || ' ' || Item2Library || ' ' || "
                                           "Item2 FROM tblMapLibraryTechnologyParametersToDatabase ORDER BY 1"),
            (Strings{"BASE TECH LA A", "BASE TECH LB B", "S2 COPY LA B", "S2 COPY LB C"}));
}

TEST_F(DialogLibraryTechnology, AnEditsChoicesReachTheDataRowsThroughTheWorkScenario) {
  // A and B exchanged; the instance with a third index keeps its commodity.
  EXPECT_TRUE(itemdialog::UpdateFromVasIOCommoditiesForLibraryTechnology(
      prompt, Db(), "BASE", "TECH", "REGION1", {Choice("TOP-IN", "LA", "B"), Choice("TOP-IN", "LB", "A")}, {"A", "B"}));
  // The value 1.0 moved from A to B and 2.0 from B to A. Renaming directly, A to B first, would
  // put both under B, where they could no longer be told apart; staging them in another scenario
  // avoids that.
  EXPECT_EQ(DataRows(), (Strings{"BASE A - L 2.0", "BASE A X L 3.0", "BASE B - L 1.0", "BASE C - N 9.0"}));
  // B to C replaces the plain local row of C.
  EXPECT_TRUE(itemdialog::UpdateFromVasIOCommoditiesForLibraryTechnology(
      prompt, Db(), "BASE", "TECH", "REGION1", {Choice("TOP-IN", "LA", "A"), Choice("TOP-IN", "LB", "C")}, {"A", "B"}));
  // Old names and choices pair up by position: A stays A with 2.0, and B becomes C with 1.0. The
  // earlier C row with 9.0 has to go, since its place is taken by a row marked L.
  EXPECT_EQ(DataRows(), (Strings{"BASE A - L 2.0", "BASE A X L 3.0", "BASE C - L 1.0"}));
}

TEST_F(DialogLibraryTechnology, ARewriteThatCannotEndChangesNothing) {
  // The trigger fires only when a row leaves _TMPSCEN. Staging succeeds and the way back fails, so
  // the rewrite stops at the point where the real rows are away from their scenario.
  Exec({"CREATE TEMP TRIGGER refuse BEFORE UPDATE OF ScenarioName ON tblTIDDATA WHEN OLD.ScenarioName = '_TMPSCEN' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(itemdialog::UpdateFromVasIOCommoditiesForLibraryTechnology(
      prompt, Db(), "BASE", "TECH", "REGION1", {Choice("TOP-IN", "LA", "B"), Choice("TOP-IN", "LB", "A")}, {"A", "B"}));
  EXPECT_EQ(prompt.Messages().back().title, "Error Updating Parameter Instance");
  // rfind with start 0 tests for a prefix. The database's own error text follows it and is not
  // compared.
  EXPECT_EQ(prompt.Messages().back().text.rfind(
                "frmAddItem::UpdateFromVasIOCommoditiesForLibraryTechnology - unexpected error ", 0),
            0u);
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  // Unlike the comparison with the earlier digests, this demands an absolute zero: no staged row
  // may remain to be picked up by a later rewrite.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);

  // Rows of another scenario in the grid are a logic error: nothing is staged.
  prompt.Press(ui::Answer::OK);
  // The call is made for S2 while the choice says BASE. The message is compared in full this time,
  // as no database error follows it.
  EXPECT_FALSE(itemdialog::UpdateFromVasIOCommoditiesForLibraryTechnology(prompt, Db(), "S2", "TECH", "REGION1",
                                                                          {Choice("TOP-IN", "LA", "B")}, {"A"}));
  EXPECT_EQ(prompt.Texts().back(), "frmAddItem::UpdateFromVasIOCommoditiesForLibraryTechnology - unexpected error");
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
}

// The call takes a region but no scenario, so the rows of A in BASE and S2 both become AA, while B
// keeps its name.
TEST_F(DialogLibraryTechnology, ARenamedCommodityFollowsInTheMapRowsOfEveryScenarioOfItsRegion) {
  Map(Db(), "S2", "A");
  itemdialog::RenameInMapLibraryTechnologyParametersToDatabase(Db(), "A", "AA", "REGION1");
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT ScenarioName || ' ' || Item2 FROM "
                                           "tblMapLibraryTechnologyParametersToDatabase ORDER BY 1"),
            (Strings{"BASE AA", "BASE B", "S2 AA"}));
}

TEST_F(DialogLibraryTechnology, TheLocalTechnologyQuestionsNameTheirMode) {
  const std::string noUndo = "\r\nYou will not be able to undo this change.";
  // The second field changes the text of an Edit and the third that of a Copy. The Move case sets
  // the third field and still expects the short question. The title depends on the mode alone, and
  // every text ends with the warning about undoing.
  const struct {
    std::int32_t mode;
    bool elsewhere, sameName;
    const char* title;
    std::string text;
  } cases[] = {
      {core::kEditItem, false, false, "Change Library Technology to Local Technology?",
       "Are you sure you want to change this Library Technology to a Local Technology?" + noUndo},
      {core::kEditItem, true, false, "Change Library Technology to Local Technology?",
       "This Technology occurs as a Library Technology in several scenarios. If you change it to a Local Technology, "
       "this change will apply in each such scenario.\r\n\r\nAre you sure you want to change this Library Technology "
       "to a Local Technology?" + noUndo},
      {core::kMoveItem, false, true, "Move as Local Technology, or as Library Technology?",
       "Are you sure you want to move this as a Local Technology, rather than as a Library Technology?" + noUndo},
      {core::kCopyItem, false, false, "Copy as Local Technology, or as Library Technology?",
       "Are you sure you want to copy this as a Local Technology, rather than as a Library Technology?" + noUndo},
      {core::kCopyItem, false, true, "Copy as Local Technology, or as Library Technology?",
       "If you copy this as a Local Technology, the Library Technology in the 'Copy From' scenario will also be "
       "changed to a Local Technology.\r\n\r\nAre you sure you want to copy this as a Local Technology, rather than "
       "as a Library Technology?" + noUndo},
  };
  for (const auto& c : cases) {
    const itemdialog::LocalTechnologyQuestion question =
        itemdialog::ConfirmLocalTechnologyQuestion(c.mode, c.elsewhere, c.sameName);
    EXPECT_EQ(question.title, c.title);
    EXPECT_EQ(question.text, c.text);
  }
}

}  // namespace
