#pragma once
// Tests of work that a crash must not leave half done: a child program of the tests does the work
// on a database file and tells the test through a pipe when a phase of it is under way; the test
// then ends the child with SIGKILL and checks what the file holds.
//
//   testsupport::KilledChild child(program, {databasePath, "delete"});
//   ASSERT_TRUE(child.WaitForPhase("delete"));
//   child.Kill();
//   EXPECT_EQ(testsupport::IntegrityCheck(databasePath), "ok");
//
// The child calls testsupport::TellPhase("delete") at the point where it wants to be killed, and
// then waits there (TellPhaseAndWait) so that the kill cannot miss the phase.

#include <chrono>
#include <string>
#include <vector>

namespace testsupport {

class KilledChild {
 public:
  // Starts the program with the arguments; the write end of the pipe is handed to it.
  KilledChild(const std::string& program, const std::vector<std::string>& arguments);
  // Kills the child when it is still running.
  ~KilledChild();
  KilledChild(const KilledChild&) = delete;
  KilledChild& operator=(const KilledChild&) = delete;

  // True once the child has told the phase; false when it ended or the time passed first. The
  // time only guards against a child that hangs: a sanitized build on a busy machine needs minutes.
  bool WaitForPhase(const std::string& phase, std::chrono::milliseconds timeout = std::chrono::seconds(300));
  // Reads and drops what the child tells for the duration, so that a child that tells much never
  // waits on a full pipe; returns early when the child ended.
  void ReadFor(std::chrono::microseconds duration);
  // SIGKILL, then waits for the child's end.
  void Kill();
  // Waits for the child's own end, reading what it tells meanwhile: its exit code, or -1 when a
  // signal ended it.
  int Wait();

 private:
  int pid_ = -1;
  int readEnd_ = -1;
  std::string received_;
};

// The child's side: writes the phase to the test's pipe (nothing when not started by KilledChild).
void TellPhase(const std::string& phase);
// Tells the phase, then waits for the kill.
[[noreturn]] void TellPhaseAndWait(const std::string& phase);

// "ok", or the first finding, of PRAGMA integrity_check on the closed database file.
std::string IntegrityCheck(const std::string& databasePath);

}  // namespace testsupport
