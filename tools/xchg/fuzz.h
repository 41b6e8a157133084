#pragma once
// Fuzzing of the readers of outside files. A target has libFuzzer's signature and is registered by
// name with the valid inputs its mutations start from; it runs against the database of the fuzzing
// context, each input inside a transaction that is rolled back at its end. A target fails only by a
// crash, an escaped exception or a broken invariant (a transaction left open, a log cut short, a
// negative count, a database changed by a refused input or damaged), which it raises as an
// exception; an input that runs past the time limit fails as a hang.
//
// The loop feeds random bytes and mutations of the target's valid inputs (bits flipped, lines
// dropped or doubled, TAB, CR, LF, quotes and braces inserted, very long fields, numbers out of
// range, another encoding, the file cut short). Each input is written to
// "fuzz-<target>-<seed>-current.bin" before it runs; a failing input is kept as
// "fuzz-<target>-<seed>-<i>.bin", from a signal handler when the target crashes or hangs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/database.h"

namespace xchg {

class AnswersPrompt;

using FuzzTarget = int (*)(const std::uint8_t* data, std::size_t size);
// The valid inputs of a target, made on the fuzzing database from the loop's seed.
using FuzzSeeds = std::vector<std::string> (*)(dao::Database& db, std::uint64_t seed);

// Without seeds a target starts from generated scenario files.
void RegisterFuzzTarget(const std::string& name, FuzzTarget target, FuzzSeeds seeds = nullptr);
void RegisterBuiltInFuzzTargets();
// The names of the registered targets, in name order.
std::vector<std::string> FuzzTargetNames();

// Generated scenario files of both layouts; generated workbooks of both layouts.
std::vector<std::string> GeneratedScenarioFiles(dao::Database& db, std::uint64_t seed);
std::vector<std::string> GeneratedWorkbooks(dao::Database& db, std::uint64_t seed);

// The model the targets work on while a loop or replay runs, its database, and the settings they
// hand on.
database::OpenModel& FuzzModel();
dao::Database& FuzzDatabase();
void SetFuzzModel(database::OpenModel* model);
const core::Settings& FuzzSettings();
void SetFuzzSettings(const core::Settings* settings);
// Runs the work in a transaction that is rolled back, with dialogs answered by their safe button,
// and raises a broken invariant when the transaction does not come out whole.
void RunRolledBack(const std::function<void(dao::Database&)>& work);
// The same with the questions given the answers first; the work speaks through the prompt and sees
// what it was shown.
void RunRolledBack(const std::vector<std::string>& answers,
                   const std::function<void(dao::Database&, AnswersPrompt&)>& work);
// The registered target of that name; nullptr when there is none.
FuzzTarget FindFuzzTarget(const std::string& name);

struct FuzzOptions {
  std::string target;     // a registered name, or "all" for each in turn
  std::uint64_t seed = 1;
  long runs = 100;
  std::size_t maxBytes = 4096;
  unsigned timeLimit = 20;  // seconds an input may take
  std::string replay;     // a saved input to run once instead of the loop
  std::string outFolder;  // where failing inputs go
};

// 0 when every input passed and the database is whole afterwards; 1 after a failing input was
// saved (or the replay failed); 2 for an unknown target or an unreadable replay file.
int RunFuzz(database::OpenModel& model, const core::Settings& settings, const FuzzOptions& options, std::ostream& out);

}  // namespace xchg
