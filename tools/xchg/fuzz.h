#pragma once
// Fuzzing of the exchange readers. A target has libFuzzer's signature and is registered by name; it
// runs against the database of the fuzzing context, each input inside a transaction that is rolled
// back at its end. A target fails only by a crash, an escaped exception or a broken invariant (a
// transaction left open, a log cut short, a negative count), which it raises as an exception.
//
// The loop feeds random bytes and mutations of generated valid scenario files (bits flipped, lines
// dropped or doubled, TAB, CR, LF, quotes and braces inserted, the file cut short); the targets
// that read workbooks (`excel`, `workbook`) get mutations of generated workbooks instead. Each input is
// written to "fuzz-<target>-<seed>-current.bin" before it runs; a failing input is kept as
// "fuzz-<target>-<seed>-<i>.bin", from a signal handler when the target crashes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/dao/database.h"

namespace xchg {

using FuzzTarget = int (*)(const std::uint8_t* data, std::size_t size);

void RegisterFuzzTarget(const std::string& name, FuzzTarget target);
void RegisterBuiltInFuzzTargets();

// The database the targets work on while a loop or replay runs.
dao::Database& FuzzDatabase();
void SetFuzzDatabase(dao::Database* db);
// Runs the work in a transaction that is rolled back, with dialogs answered by their safe button,
// and raises a broken invariant when the transaction does not come out whole.
void RunRolledBack(const std::function<void(dao::Database&)>& work);
// The registered target of that name; nullptr when there is none.
FuzzTarget FindFuzzTarget(const std::string& name);

struct FuzzOptions {
  std::string target;
  std::uint64_t seed = 1;
  long runs = 100;
  std::size_t maxBytes = 4096;
  std::string replay;     // a saved input to run once instead of the loop
  std::string outFolder;  // where failing inputs go
};

// 0 when every input passed; 1 after a failing input was saved (or the replay failed); 2 for an
// unknown target or an unreadable replay file.
int RunFuzz(dao::Database& db, const FuzzOptions& options, std::ostream& out);

}  // namespace xchg
