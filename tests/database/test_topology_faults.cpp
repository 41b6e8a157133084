// The check must never delete on a partial picture of the model, nor leave a partial deletion.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/topology_check.h"
#include "database/topology_log.h"
#include "topology_model.h"

namespace {

using ui::Answer;

// Shown after the error of the step that failed, both when listing and when deleting.
constexpr const char* kNotBuilt =
    "The work tables of the process topology check could not be built: no parameter instances were checked or deleted.";

class TopologyFaults : public topologytest::TopologyModelTest {
 protected:
  // Lets one table of cases drive both functions, which take the same arguments.
  void Check(bool memberships, bool deleting) {
    if (memberships)
      modDatabase::ListOrDeleteCOM_GMAPParamsNotMatchingProcessTopology(
          prompt, launch, Db(), topologytest::kWorkFolder, Settings().TextEditorPath, selected, regions, deleting);
    else
      modDatabase::ListOrDeleteParamsNotMatchingProcessTopology(prompt, launch, Db(), topologytest::kWorkFolder,
                                                                Settings().TextEditorPath, selected, regions, deleting);
  }
  // Every data row, to compare before and after.
  std::vector<std::string> AllRows() {
    // Time-series rows come first and time-independent ones are added behind them, so two results
    // can be compared as plain lists.
    auto rows = Rows("tblTDATA");
    for (auto& row : Rows("tblTIDDATA")) rows.push_back(row);
    return rows;
  }
  bool StartsWith(size_t message, const std::string& text) {
    // at() throws when there are fewer messages than expected, so a missing one cannot be read
    // past the end.
    return prompt.Messages().at(message).text.starts_with(text);
  }
};

TEST_F(TopologyFaults, AWorkTableThatCannotBeBuiltStopsTheCheck) {
  // One combination of the work table that refuses a row, the function to run and whether it
  // deletes. Both functions are tried with deleting on and off, since a listing from half a
  // topology would mislead as well.
  struct Case {
    const char* table;
    bool memberships;
    bool deleting;
  } cases[] = {
      {"tblProcessesTemp", false, true},           {"tblProcessIOCommOrPCGTemp", false, true},
      {"tblProcessIOCommOrPCGTemp", false, false}, {"tblProcessIOCommOrPCGTemp", true, true},
      {"tblProcessTrueCGTemp", true, true},        {"tblProcessTrueCGTemp", true, false},
  };
  // Taken once for the whole loop, because no case may change the data.
  const auto before = AllRows();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + (c.memberships ? " COM_GMAP" : " TS/TID") + (c.deleting ? " delete" : " list"));
    // PP1's rows could be stored, PP2's not: a part-built topology would make PP2's rows look unmatched.
    Exec({std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + c.table +
          " WHEN NEW.Process = 'PP2' BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    // The confirmation is asked only when deleting; the two answers after it are for the error and
    // for the closing message.
    if (c.deleting) prompt.Press(Answer::OK);
    prompt.Press(Answer::OK).Press(Answer::OK);

    Check(c.memberships, c.deleting);

    // When deleting, message 0 is the confirmation, so the errors start at 1; when listing they
    // start at 0.
    const size_t first = c.deleting ? 1 : 0;
    ASSERT_EQ(prompt.Messages().size(), first + 2);
    // The text stops at 'Build' so that it fits whichever of the building functions reports the
    // error.
    EXPECT_TRUE(StartsWith(first, "Unexpected error in modDatabase::Build"));
    EXPECT_EQ(prompt.Messages()[first + 1].text, kNotBuilt);
    EXPECT_EQ(AllRows(), before);
    // Neither log may appear, not even the one of the function that was run.
    EXPECT_FALSE(std::filesystem::exists(LogPath(modDatabase::kTopologyLogName)));
    EXPECT_FALSE(std::filesystem::exists(LogPath(modDatabase::kCOM_GMAPTopologyLogName)));
    EXPECT_TRUE(launch.Requests().empty());
    // The trigger has the same name in each case, so it must go before the next one is created,
    // and the old messages would upset the next count.
    Exec({"DROP TRIGGER refuse"});
    prompt.Clear();
  }
}

TEST_F(TopologyFaults, AFailedScanUndoesEveryDeletionOfTheRun) {
  const auto before = AllRows();
  // The time-series rows go first; the time-independent ones cannot be deleted.
  Exec({"CREATE TRIGGER refuse BEFORE DELETE ON tblTIDDATA BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  // Answers for the confirmation, the error and the closing message.
  prompt.Press(Answer::OK).Press(Answer::OK).Press(Answer::OK);

  Check(false, true);

  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_TRUE(StartsWith(1, "Unexpected error in modDatabase::DisplayParamsNotMatchingProcessTopology: "));
  EXPECT_EQ(prompt.Messages()[2].text, "No parameter instances were deleted.");
  // The time-series rows were already deleted when the trigger refused, so finding them here shows
  // that they were brought back.
  EXPECT_EQ(AllRows(), before);
  EXPECT_TRUE(launch.Requests().empty());
  // Depth 0 means that the undone transaction was closed and later work will not run inside it.
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

TEST_F(TopologyFaults, AListingWithAFailedScanClaimsNoMatch) {
  // With the table renamed, the scan of time-series parameters has nothing to read and fails.
  Db().RenameTable("tblTDATA", "tblTDATAAside");
  // Removes the time-independent rows that would fail. The other half of the check then finds
  // none, and a result judged by the count of 0 alone would claim that everything matches.
  Exec({"DELETE FROM tblTIDDATA WHERE Parameter IN ('FLO_CUM', 'PRC_ACTUNT') AND Item2 <> 'COAL'"});
  prompt.Press(Answer::OK);

  Check(false, false);

  // The error stands alone: no second message may report a match after it.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_TRUE(StartsWith(0, "Unexpected error in modDatabase::DisplayParamsNotMatchingProcessTopology: "));
  EXPECT_TRUE(launch.Requests().empty());
}

TEST_F(TopologyFaults, NothingIsDeletedWhenTheLogCannotBeWritten) {
  const std::string log = LogPath(modDatabase::kTopologyLogName);
  const std::string gmapLog = LogPath(modDatabase::kCOM_GMAPTopologyLogName);
  const auto before = AllRows();
  // Each function is tried with deleting on and off, and carries the path of the log it writes.
  struct Case {
    bool memberships;
    bool deleting;
    std::string log;
  } cases[] = {{false, true, log}, {false, false, log}, {true, true, gmapLog}, {true, false, gmapLog}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memberships ? "COM_GMAP" : "TS/TID");
    // A folder of that name keeps the log from being written there whatever the user's file
    // permissions are.
    std::filesystem::create_directory(c.log);  // a folder where the file should go
    if (c.deleting) prompt.Press(Answer::OK);
    prompt.Press(Answer::OK);

    Check(c.memberships, c.deleting);

    ASSERT_EQ(prompt.Messages().size(), c.deleting ? 2u : 1u);
    // Both kinds of run name the file, but only a deleting run adds that nothing was deleted,
    // since a listing never promised to.
    EXPECT_EQ(prompt.Messages().back().text, "Unable to write the log file '" + c.log + "'." +
                                                 (c.deleting ? "\nNo parameter instances were deleted." : ""));
    // The failure of the log must stop the deletion too, or rows would be gone without a record.
    EXPECT_EQ(AllRows(), before);
    EXPECT_TRUE(launch.Requests().empty());
    // Makes room for the next case. remove() accepts a folder only when it is empty, so it would
    // throw if the check had left something inside.
    std::filesystem::remove(c.log);
    prompt.Clear();
  }
}

// A run that fails half-way through its log leaves the log of the run before whole.
TEST_F(TopologyFaults, ALogTakesItsPlaceOnlyWhenComplete) {
  const std::string path = LogPath(modDatabase::kTopologyLogName);
  std::ofstream(path) << "the earlier log\n";
  {
    // Goes out of scope without Close(), as in a run that breaks off, so its line must never reach
    // the real path.
    modDatabase::TopologyLog unfinished(path);
    modDatabase::WriteTopologyLogLine(unfinished, "half");
  }
  modDatabase::TopologyLog log(path);
  modDatabase::WriteTopologyLogLine(log, "whole");
  // Before Close() the earlier log is still in place, although a complete line has been written to
  // the new one.
  EXPECT_EQ(ReadFile(path), "the earlier log\n");
  // Close() is the step that puts the new log in the place of the old one, and its result tells
  // whether that worked.
  ASSERT_TRUE(log.Close());
  EXPECT_EQ(ReadFile(path), "whole\n");
  // Counts the entries of the folder: a single one means that neither the unfinished nor the
  // finished log left a working file beside the result.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()), {}), 1);
}

}  // namespace
