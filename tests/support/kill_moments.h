#pragma once
// Kill tests at random moments: a child program does a piece of work on a copy of a database; one
// unkilled run gives the length of the work after the child's begin phase and the digests it
// leaves; then each of n kills comes at a random moment of its own nth of that length. After each,
// the file must pass PRAGMA integrity_check and the program's own open (when the caller gives it),
// and hold the digests of before or of after the work (or of a state the caller names between
// them), never a mixture, and what the child left beside the database must pass the caller's check.
//
// The number of kills: a test names a few, which CI runs; ZORVEL_KILLS=20 (any count) runs that
// many in every test that takes its count from KillCount().

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/killed_child.h"
#include "support/table_digests.h"

namespace testsupport {

struct KillOptions {
  std::string database;  // the database before the work; only copies are worked on
  std::string folder;    // for the copies and the children's own folders
  // Starts the child on a copy of the database, with a fresh folder of its own.
  std::function<KilledChild(const std::string& database, const std::filesystem::path& own)> start;
  // The digests that tell before from after (stamps of the time of the work left out).
  std::function<TableDigests(const std::string& database)> digests;
  // Work done in several transactions: the states an unkilled run passes through between before
  // and after, which a kill may leave too.
  std::vector<TableDigests> between;
  std::string beginPhase = "begin";
  // What is wrong with what a killed child left in its own folder; "" when nothing.
  std::function<std::string(const std::filesystem::path& own)> checkLeftovers;
  // The program's own open of a killed database (ProgramOpen): "" when it opened, else why not.
  std::function<std::string(const std::string& database)> open;
  int kills = 20;
  unsigned seed = 1;
  std::function<void(const std::string&)> report;  // one line per kill, when given
};

struct KillSummary {
  std::string failure;         // why the harness could not run ("" when it ran)
  double unkilledSeconds = 0;  // the unkilled run from its begin phase to its end
  long long unkilledRows = 0;  // the rows the unkilled run changed (RowsChanged)
  int kills = 0;
  int before = 0;          // kills that left the database as it was
  int after = 0;           // kills that left it as the whole work does
  int between = 0;         // kills that left one of the states between
  int mixtures = 0;        // neither: the fault the test is for
  int damaged = 0;         // integrity check or the program's open failed
  int leftoverFaults = 0;  // the leftovers check found something
  std::string firstFault;  // of the first kill that went wrong
};

// The unkilled run must end with exit code 0 and change the digests.
KillSummary RunKills(const KillOptions& options);

// The checks of a kill test: the harness ran, the unkilled work changed `leastRows` rows or more,
// `kills` kills were made, and none of them left a mixture of before and after or a damaged
// database. The floor keeps the work as large as the test was made for, so that the kills keep
// finding it under way: a kill test whose work shrank to little would kill nothing.
void ExpectEveryKillBeforeOrAfter(const KillSummary& summary, int kills, long long leastRows);

// The same floor for a kill test of its own making: the rows between before and after.
void ExpectWorkOfAtLeast(const TableDigests& before, const TableDigests& after, long long leastRows);

// The count of kills a test makes: ZORVEL_KILLS when it holds a positive number, else `usual`.
int KillCount(int usual);

// The program's open of a copy of the database, as `dbinfo` does it: "" when it opened, else the
// tool's output.
std::string ProgramOpen(const std::string& database);

}  // namespace testsupport
