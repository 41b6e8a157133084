/*
 * Joins a test to the program it will kill by a pipe. The constructor forks, passes the number of
 * the write end in an environment variable and keeps the read end; TellPhase writes lines to it in
 * the child, and WaitForPhase, ReadFor and Wait read them in the test. `pid_` is positive only
 * until Wait has collected the child, which is how Kill, Wait and the destructor know whether
 * anything is left to end.
 */
#include "support/killed_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/dao/database.h"

namespace testsupport {

namespace {

// StartImport spells this name out in its shell command, so the two must change together.
constexpr const char* kPhaseVariable = "ZORVEL_PHASE_FD";

}  // namespace

KilledChild::KilledChild(const std::string& program, const std::vector<std::string>& arguments) {
  int ends[2];
  // Only the read end is marked close-on-exec: the program must inherit the write end across
  // execv.
  if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
  ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setenv(kPhaseVariable, std::to_string(ends[1]).c_str(), 1);
    // execv wants the program as the first argument and a null pointer after the last. If it
    // fails, the child leaves with 127, which Wait returns.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  // The test's copy of the write end is closed by now. Were it open, read would never report the
  // end of the pipe, and Wait would hang.
  readEnd_ = ends[0];
  if (pid_ < 0) throw std::runtime_error("fork failed");
}

KilledChild::~KilledChild() {
  if (pid_ > 0) Kill();
  if (readEnd_ >= 0) ::close(readEnd_);
}

bool KilledChild::WaitForPhase(const std::string& phase, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const size_t end = received_.find('\n');
    if (end != std::string::npos) {
      const std::string line = received_.substr(0, end);
      // What follows the line stays for the next call: after "begin\nrows\n" in one read, waiting
      // for "begin" leaves "rows\n". Lines of other phases are dropped, so phases must be awaited
      // in the order they are told.
      received_.erase(0, end + 1);
      if (line == phase) return true;
      continue;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{readEnd_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline decides.
    if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    const ssize_t read = ::read(readEnd_, buffer, sizeof buffer);
    if (read <= 0) return false;  // the child ended
    received_.append(buffer, static_cast<size_t>(read));
  }
}

void KilledChild::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

void KilledChild::ReadFor(std::chrono::microseconds duration) {
  const auto until = std::chrono::steady_clock::now() + duration;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    // ppoll takes nanoseconds, so a short wait is not rounded to whole milliseconds: 1.25 s
    // becomes 1 s and 250000000 ns.
    const timespec timeout{static_cast<time_t>(left.count() / 1000000000), static_cast<long>(left.count() % 1000000000)};
    pollfd wait{readEnd_, POLLIN, 0};
    if (::ppoll(&wait, 1, &timeout, nullptr) <= 0) continue;
    char buffer[4096];
    if (::read(readEnd_, buffer, sizeof buffer) <= 0) return;  // the child ended
  }
}

int KilledChild::Wait() {
  if (pid_ <= 0) return -1;
  char buffer[4096];
  // Emptied before waitpid, because a child blocked on a full pipe would never end.
  while (readEnd_ >= 0 && ::read(readEnd_, buffer, sizeof buffer) > 0) {
  }
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Keeps a later Kill or the destructor from signalling a process number the system may have
  // given to another process.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TellPhase(const std::string& phase) {
  const char* fd = std::getenv(kPhaseVariable);
  if (!fd) return;
  const std::string line = phase + "\n";
  if (::write(std::atoi(fd), line.data(), line.size()) < 0) std::abort();
}

void TellPhaseAndWait(const std::string& phase) {
  TellPhase(phase);
  // pause returns after a handled signal, hence the loop.
  for (;;) ::pause();
}

std::string IntegrityCheck(const std::string& databasePath) {
  auto db = dao::Database::Open(databasePath);
  return db->Scalar("PRAGMA integrity_check").ToText();
}

}  // namespace testsupport
