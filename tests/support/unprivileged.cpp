/*
 * Forks a child that gives up superuser rights if it has them, runs the check and reports through
 * its exit status, so that the parent keeps its own rights.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCouldNotDropRights = 125;

}  // namespace

int ExitCodeOfUnprivileged(const std::function<int()>& check) {
  const pid_t child = ::fork();
  if (child < 0) return kCouldNotDropRights;
  if (child == 0) {
    // The groups go first, because after setuid the process may no longer change them.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kCouldNotDropRights);
    int code = kCouldNotDropRights;
    try {
      code = check();
    } catch (...) {
      // 124 tells a check that threw from a child that kept its rights.
      code = kCouldNotDropRights - 1;
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kCouldNotDropRights;
  return WEXITSTATUS(status);
}

}  // namespace testsupport
