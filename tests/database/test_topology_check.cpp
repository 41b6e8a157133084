/*
 * Runs the check that finds parameter rows not fitting the inputs, outputs and groups of their
 * process, either listing them or deleting them. One function handles time-series and
 * time-independent parameters and another the COM_GMAP memberships, and each writes its own log.
 * The tests take snapshots of both data tables, run the check with a scripted prompt and launcher,
 * and compare rows, logs, messages and requests to open a log. Deleting asks for confirmation
 * first and offers the log afterwards; listing opens the log directly when it has found something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/topology_check.h"
#include "database/topology_log.h"
#include "topology_model.h"

namespace {

using launcher::ScriptedLauncher;
using ui::Answer;

constexpr const char* kLog = modDatabase::kTopologyLogName;
constexpr const char* kGmapLog = modDatabase::kCOM_GMAPTopologyLogName;

// Takes out one occurrence for each entry of gone and keeps the order of the rest. With rows A, A,
// B and gone A, the result is A, B, so a deletion that removed both copies would show up as a
// difference.
std::vector<std::string> Without(std::vector<std::string> rows, const std::vector<std::string>& gone) {
  for (const std::string& row : gone) {
    auto it = std::find(rows.begin(), rows.end(), row);
    // A row that is not there fails the test but does not stop it, so the iterator is tested again
    // before erase, which must not be given end().
    EXPECT_NE(it, rows.end()) << row;
    if (it != rows.end()) rows.erase(it);
  }
  return rows;
}

class TopologyCheck : public topologytest::TopologyModelTest {
 protected:
  // Works on the selection and regions held by the fixture. Deleting must be asked for explicitly;
  // by default the call lists.
  void ListParams(bool deleting = false) {
    modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(prompt, launch, Db(), topologytest::kWorkFolder,
                                                              Settings().TextEditorPath, selected, regions, deleting);
  }
  void ListMemberships(bool deleting = false) {
    modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(
        prompt, launch, Db(), topologytest::kWorkFolder, Settings().TextEditorPath, selected, regions, deleting);
  }
  // The request that the launcher should have recorded when this log was opened for the user.
  ScriptedLauncher::Request Opened(const std::string& log) const {
    return {ScriptedLauncher::Kind::Document, LogPath(log)};
  }
};

TEST_F(TopologyCheck, ListingWritesBothLogsAndOpensThemWithoutChangingData) {
  const auto timeSeries = Rows("tblTDATA");
  const auto timeIndependent = Rows("tblTIDDATA");

  ListParams();
  ListMemberships();

  EXPECT_EQ(ReadLog(kLog), Expected("ParamsNotMatchingProcessTopology.log"));
  EXPECT_EQ(ReadLog(kGmapLog), Expected("COM_GMAPParamsNotMatchingProcessTopology.log"));
  // Requests are kept in the order they were made, so this also checks that each log was opened
  // once, by its own function.
  EXPECT_EQ(launch.Requests(), (std::vector{Opened(kLog), Opened(kGmapLog)}));
  // Failing rows were found, and a listing then shows the log without any message.
  EXPECT_TRUE(prompt.Messages().empty());
  EXPECT_EQ(Rows("tblTDATA"), timeSeries);
  EXPECT_EQ(Rows("tblTIDDATA"), timeIndependent);
}

TEST_F(TopologyCheck, DeletingParamsRemovesExactlyTheFailingRows) {
  const auto timeSeries = Rows("tblTDATA");
  const auto timeIndependent = Rows("tblTIDDATA");
  // OK confirms the deletion, and Yes asks to see the log afterwards.
  prompt.Press(Answer::OK).Press(Answer::Yes);

  ListParams(true);

  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "Delete parameters not matching process topology?");
  EXPECT_EQ(prompt.Messages()[0].text,
            "Are you sure that you wish to Delete all TS and TID parameter instances not matching their process's "
            "topology?\nYou will not be able to undo these deletions.");
  EXPECT_EQ(prompt.Messages()[1].title, "Display logfile of parameters deleted?");
  EXPECT_EQ(prompt.Messages()[1].text,
            "10 TS and TID parameter instances not matching their process's topology were deleted.\n"
            "Do you wish to display the logfile showing the parameter instances that were deleted?");
  // The row failing in Item2 and Item3 is deleted, and listed, once.
  EXPECT_EQ(ReadLog(kLog), Expected("ParamsNotMatchingProcessTopology-deleted.log"));
  // The log is opened because the second answer was Yes; the test for memberships answers No and
  // expects no request.
  EXPECT_EQ(launch.Requests(), std::vector{Opened(kLog)});
  // Eight rows go here and two from tblTIDDATA, which makes the 10 of the message. The FLO_SHAR
  // row with OIL in both items fails twice but counts as one.
  EXPECT_EQ(Rows("tblTDATA"),
            Without(timeSeries, {"BASE FLO_COST REGION1 PP1 GAS - -", "BASE FLO_COST REGION1 PP2 OIL - -",
                                 "BASE FLO_COST REGION2 PP1 COAL - -", "BASE FLO_SHAR REGION1 PP1 OIL OIL -",
                                 "S1 FLO_COST REGION1 IMP OIL - -", "S1 FLO_COST REGION1 PP1 COAL - -",
                                 "BASE ACT_EFF REGION1 PP1 - GAS -", "BASE FLO_FUNC REGION1 PP2 - CG2 COAL"}));
  EXPECT_EQ(Rows("tblTIDDATA"),
            Without(timeIndependent, {"BASE FLO_CUM REGION1 PP1 OIL - -", "BASE PRC_ACTUNT REGION1 PP2 - OIL -"}));

  // What is left matches; the log is still written whole, and only the message is shown.
  prompt.Clear();
  // A single answer is enough, since a listing asks for no confirmation and now has just the
  // result to report.
  prompt.Press(Answer::OK);
  ListParams();
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"All TS and TID parameter instances match their process's topology."});
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  const std::string log = ReadLog(kLog);
  // The sum is 26 line ends. Together with the final count of 0 it shows that a run without
  // failing rows does not cut the log short.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 6 + 6 * 3 + 2);
  EXPECT_TRUE(log.ends_with("topology:  0\n"));
  // The launcher was not cleared between the runs, so the one request is still that of the
  // deletion.
  EXPECT_EQ(launch.Requests().size(), 1u);
}

TEST_F(TopologyCheck, DeletingMembershipsRemovesEachFailingRowOnceAndLeavesLibraryMarksAlone) {
  const auto timeSeries = Rows("tblTDATA");
  const auto timeIndependent = Rows("tblTIDDATA");
  // OK confirms the deletion, and No declines to see the log.
  prompt.Press(Answer::OK).Press(Answer::No);

  ListMemberships(true);

  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].title, "Delete parameters not matching Process's topology?");
  EXPECT_EQ(prompt.Messages()[0].text,
            "Are you sure that you wish to Delete all COM_GMAP parameter instances not matching their Process's "
            "topology?\nYou will not be able to undo these deletions.");
  // The count is of lines: the oil row of CG2 fails for both processes.
  EXPECT_EQ(prompt.Messages()[1].text,
            "5 COM_GMAP parameter instances not matching their Process's topology were deleted.\n"
            "Do you wish to display the logfile showing the parameter instances that were deleted?");
  EXPECT_TRUE(launch.Requests().empty());
  EXPECT_EQ(Rows("tblTDATA"), timeSeries);
  // Four rows are gone although the message says 5. COAL, GAS and the S1 COAL row of CG1 give one
  // line each, while OIL of CG2 gives two, for PP1 and PP2.
  EXPECT_EQ(Rows("tblTIDDATA"),
            Without(timeIndependent, {"BASE COM_GMAP REGION1 - COAL CG1 -", "BASE COM_GMAP REGION1 - GAS CG1 -",
                                      "BASE COM_GMAP REGION1 - OIL CG2 -", "S1 COM_GMAP REGION1 - COAL CG1 -"}));
  // The row marked 'D' in LibraryOperator must still be there after the deletion.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblTIDDATA WHERE LibraryOperator = 'D'").ToLong(), 1);
}

TEST_F(TopologyCheck, NamesMatchAndSortWhateverTheirLetterCase) {
  // The rows differ in letter case from the model's own. The 'x' in an item where the model's rows
  // have '-' makes them easy to tell apart in the log.
  const std::string insert =
      "INSERT INTO tblTDATA (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter) VALUES ";
  Exec({insert + "('region1', 'pp1', 'coal', 'x', '-', 'base', 'flo_cost')",   // PP1's own coal
        insert + "('Region1', 'Pp2', 'oil', 'x', '-', 'Base', 'Flo_Cost')",    // not PP2's
        insert + "('region1', 'pp1', '-', 'gas', 'x', 'base', 'act_eff')"});  // not PP1's, where a group belongs
  const std::string membership =
      "INSERT INTO tblTIDDATA (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter) VALUES ";
  Exec({membership + "('region1', '-', 'elc', 'cg1', 'x', 'base', 'com_gmap')",   // both processes' own
        membership + "('Region1', '-', 'oil', 'Cg1', 'x', 'Base', 'Com_Gmap')"});  // neither's

  ListParams();
  ListMemberships();

  const std::string log = ReadLog(kLog);
  // The lower-case coal row belongs to PP1 once case is ignored, so it must not be listed. Two
  // spaces separate the columns of the log.
  EXPECT_EQ(log.find("pp1  coal"), std::string::npos);
  // Compares three neighbouring lines to pin down the sorting. By character codes 'Base' would
  // come after every 'BASE', but the mixed-case row has to stand between the OIL row of REGION1
  // and the rows of REGION2.
  EXPECT_NE(log.find("BASE  FLO_COST  REGION1  -  PP2  OIL  -  -  -  -  \n"
                     "Base  Flo_Cost  Region1  -  Pp2  oil  x  -  -  -  \n"
                     "BASE  FLO_COST  REGION2  "),
            std::string::npos);
  // The same for a row that starts in lower case: it follows its upper-case twin and comes before
  // FLO_SHAR.
  EXPECT_NE(log.find("BASE  ACT_EFF  REGION1  -  PP1  -  GAS  -  -  -  \n"
                     "base  act_eff  region1  -  pp1  -  gas  x  -  -  \n"
                     "BASE  FLO_SHAR  "),
            std::string::npos);
  const std::string memberships = ReadLog(kGmapLog);
  // Electricity belongs to both processes, so this membership is listed for neither.
  EXPECT_EQ(memberships.find("  elc  cg1  "), std::string::npos);
  // Oil in CG1 fits neither process, so it is listed once under PP1 and once under PP2, both times
  // after the other CG1 rows and before OIL of CG2.
  for (const char* process : {"PP1", "PP2"})
    EXPECT_NE(memberships.find(std::string("  CG1  -  -  -  (Process ") + process + ")\n" +
                               "Base  Com_Gmap  Region1  -  -  oil  Cg1  x  -  -  (Process " + process + ")\n" +
                               "BASE  COM_GMAP  REGION1  -  -  OIL  CG2  -  -  -  (Process " + process + ")\n"),
              std::string::npos)
        << process;
}

TEST_F(TopologyCheck, CancelledDeletionDoesNothing) {
  const auto timeSeries = Rows("tblTDATA");
  prompt.Press(Answer::Cancel);
  ListParams(true);
  EXPECT_EQ(Rows("tblTDATA"), timeSeries);
  // An empty work table shows that cancelling takes effect before the topology is built, and not
  // merely before rows are deleted.
  EXPECT_EQ(Scalar("SELECT count(*) FROM tblProcessesTemp").ToLong(), 0);
  EXPECT_FALSE(std::filesystem::exists(LogPath(kLog)));
  EXPECT_TRUE(launch.Requests().empty());
}

}  // namespace
