/*
 * Checks when CannotDeleteReason refuses to delete an item and the exact text it gives; an empty
 * optional means the deletion may go on. The fixture sets up declarations, data rows and a case
 * that each trigger one refusal, or just miss it. Reason() puts a fresh Tab, the open database and
 * a candidate together for each call. The component lookups are loaded before a Tab is made, and
 * the last test builds its own model because it needs another template.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/settings.h"
#include "database/component_lookups.h"
#include "items/deletion_checks.h"
#include "items_test.h"
#include "support/handed_model.h"
#include "support/strict_prompt.h"

namespace {

using items::DeletionCandidate;

// A tab's selector state with its component texts, as a data tab has them.
class Tab : public selector::SelectorState {
 public:
  // The component texts are taken from the model during construction, so the model must be open
  // and its lookups loaded by then.
  Tab(const std::string& component, const core::FamilyConstants& family, database::OpenModel& model)
      : SelectorState(component, family, false, 0, [] { return 0; }) {
    TakeComponentTexts(model);
  }
};

// REGION1 and REGION2; BASE, S1, S2 and _DELETED; case RUN1 lists KEPT; trade process TU in both
// regions, with a TOP_IRE row of REGION2 in S2, which does not declare it. The template's NRG is a
// commodity-type group.
class DeletionChecks : public itemstest::ItemsTest {
 protected:
  // The rows are added before OpenFixture() hands the model over. ELC is declared in BASE but has
  // COM_PROJ data in S2, which has no declaration of it, whereas GAS is declared in both BASE and
  // S1. That difference is what the reference test looks for.
  void SetUp() override {
    ItemsTest::SetUp();
    model.Region("REGION2")
        .Scenario("S1")
        .Scenario("S2")
        .Item("REGION1", "E", "COAL", 5, "Coal")
        .Item("REGION1", "E", "ELC", 5, " Electricity ")
        .Item("REGION1", "E", "GAS", 5, "Gas")
        .Item("REGION1", "E", "GAS", 5, "Gas", "S1")
        .Item("REGION1", "D", "DEMGRP", 3, "Demand group")
        .Item("REGION1", "D", "OLDGRP", 5, "Old group", "_DELETED")
        .Item("REGION1", "E", "KEPT", 5, "Kept", "_DELETED")
        .Item("REGION1", "E", "GONE", 5, "Gone", "_DELETED")
        .Item("REGION1", "T", "TU", 262144 | 1, "Trade")
        .Item("REGION2", "T", "TU", 262144 | 1, "Trade")
        .Case("RUN1", 0, {"BASE"})
        .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S2"}, {1, 2, 3, 4, 5, 6})
        .TimeIndependent({.region = "REGION2", .parameter = "TOP_IRE", .items = {"TU", "ELC"}, .scenario = "S2",
                          .region2 = "REGION1"},
                         1);
    // This row alone sets KEPT apart from GONE: both are declared in _DELETED with the same flags,
    // but only KEPT is listed for a case, and so only KEPT is refused.
    model.Db().Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES ('RUN1', 'REGION1', "
                       "'KEPT', 5)");
    OpenFixture();
    basGlob::LoadComponentLookups(TheModel());
  }

  // The Tab is a temporary built anew from settings.Family, so a family set between two calls
  // takes effect in the second.
  std::optional<std::string> Reason(const std::string& component, const std::string& edited,
                                    const DeletionCandidate& candidate) {
    return items::CannotDeleteReason(prompt, Db(), Tab(component, settings.Family, TheModel()), candidate, edited);
  }
};

// The order of the tests matters where a candidate could fail more than one, so the table expects
// the text of a single refusal for each row, or none.
TEST_F(DeletionChecks, TheFirstTestThatRefusesGivesTheReason) {
  struct Case {
    const char* name;
    std::string component;
    std::string edited;
    DeletionCandidate candidate;
    std::optional<std::string> reason;
  };
  // An empty region in the candidate leaves the region out of the item's line, as for TU, and the
  // reference text then names the region where the links were found, REGION2. Scenario names
  // compare without regard to case: editing "s1" may delete from "S1". Descriptions are trimmed in
  // the text, so " Kept " shows as "Kept".
  const Case cases[] = {
      {"declared only in BASE", "E", "S1", {"COAL", "REGION1", "BASE", "Coal"},
       "You cannot delete Item COAL in Region REGION1 from Scenario BASE while editing Scenario S1!"},
      {"a trade process declared only in BASE", "H", "S1", {"TU", "", "BASE", "Trade"},
       "You cannot delete Item TU from Scenario BASE while editing Scenario S1!"},
      {"declared in the edited scenario", "E", "s1", {"GAS", "REGION1", "S1", "Gas"}, std::nullopt},
      {"needed by a case in _DELETED", "E", "_DELETED", {"KEPT", "REGION1", "_DELETED", " Kept "},
       "Deletion of Commodity\r\n\r\nKEPT, REGION1 : Kept\r\n\r\nfrom scenario _DELETED is not allowed.\r\n\r\n"
       "This Commodity is needed for on-line Results."},
      {"no case needs it in _DELETED", "E", "_DELETED", {"GONE", "REGION1", "_DELETED", "Gone"}, std::nullopt},
      {"_DELETED: no further test", "D", "_DELETED", {"OLDGRP", "REGION1", "_DELETED", "Old group"}, std::nullopt},
      {"a commodity-type group", "D", "BASE", {"NRG", "REGION1", "BASE", "Energy commodities"},
       "Deletion of \r\n\r\n    NRG, REGION1 : Energy commodities\r\n\r\nfrom scenario BASE is not allowed.\r\n\r\n"
       "On the CommGroup tab you can only Delete a True Commodity Group."},
      {"a true commodity group", "D", "BASE", {"DEMGRP", "REGION1", "BASE", "Demand group"}, std::nullopt},
      {"data rows in a scenario that does not declare it", "E", "BASE",
       {"ELC", "REGION1", "BASE", " Electricity "},
       "Deletion of Commodity\r\n\r\nELC, REGION1 : Electricity\r\n\r\nfrom scenario BASE is not allowed.\r\n\r\n"
       "This Commodity is referenced in the following non-BASE scenarios:\r\n    'S2'"},
      {"a trade process with links in such a scenario", "H", "BASE", {"TU", "", "BASE", "Trade"},
       "Deletion of Trade Process\r\n\r\nTU : Trade\r\n\r\nfrom scenario BASE is not allowed.\r\n\r\n"
       "This Trade Process is referenced (for region REGION2) in the following non-BASE scenarios:\r\n    'S2'"},
      {"no other scenario holds its rows", "E", "BASE", {"COAL", "REGION1", "BASE", "Coal"}, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(Reason(each.component, each.edited, each.candidate), each.reason);
  }

  // Once S2 declares the commodity its rows there are its own.
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'REGION1', 'ELC', 5)");
  EXPECT_EQ(Reason("E", "BASE", {"ELC", "REGION1", "BASE", "Electricity"}), std::nullopt);
}

// One mapping row names GAS as the second item of a library technology. The same candidate is
// tried three times: allowed in the TIMES family, refused after the switch, and allowed again on
// the "T" tab although the row is still there.
TEST_F(DeletionChecks, LibraryInputsAndOutputsAreTestedInTheOtherFamilyOnly) {
  Db().Execute(
      "INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, Item4Library, "
      "ScenarioName, Region, Item1, Item2, Item4) VALUES ('FLO_SHAR', 'LP', 'GAS', '-', 'S1', 'REGION1', 'P', 'GAS', "
      "'-')");
  const DeletionCandidate gas{"GAS", "REGION1", "S1", "Gas"};
  EXPECT_EQ(Reason("E", "S1", gas), std::nullopt);
  // Changes the family for the rest of this test only; the next fixture's SetUp() sets it back to
  // TIMES.
  modMARKAL_TIMES::SetModelFamily(settings.Family, true);
  EXPECT_EQ(Reason("E", "S1", gas),
            "Deletion of Commodity\r\n\r\n    GAS, REGION1 : Gas\r\n\r\nfrom scenario S1 is not allowed.\r\n\r\n"
            "This Commodity is an Input/Output for one or more Library Technologies.");
  EXPECT_EQ(Reason("T", "S1", gas), std::nullopt) << "never on the process tab";
}

// ELC is declared in BASE and has COM_PROJ data in S2, which does not declare it, the same pattern
// as in the fixture above, but here the model is marked as a library region database. The refusal
// must still name S2.
TEST(DeletionChecksWithLibraryRegion, RowsOfScenariosThatDoNotDeclareTheItemStillRefuse) {
  testsupport::TempSettings store;
  core::Settings settings;
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  testsupport::ModelFixture model({.templateFile = "TemplateTIMESMultiV6-Library.mdb"});
  model.Scenario("S2")
      .Item("REGION1", "E", "ELC", 5, "Electricity")
      .TimeSeries({.parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S2"}, {1, 2, 3, 4, 5, 6});
  // Declared after the fixture it wraps, so it is destroyed first, while the fixture still exists.
  testsupport::HandedModel handed(model);
  // Set before the lookups are loaded and the check is made, so both see the model as a library
  // region database.
  handed.Model().LibraryRegionDatabase = true;
  basGlob::LoadComponentLookups(handed.Model());
  testsupport::StrictPrompt prompt;
  const std::optional<std::string> reason =
      items::CannotDeleteReason(prompt, handed.Db(), Tab("E", settings.Family, handed.Model()),
                                {"ELC", "REGION1", "BASE", "Electricity"}, "BASE");
  // Stops the test when there is no reason, since the next line dereferences the optional.
  ASSERT_TRUE(reason);
  EXPECT_NE(reason->find("non-BASE scenarios:\r\n    'S2'"), std::string::npos) << *reason;
}

}  // namespace
