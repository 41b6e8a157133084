/*
 * Forks a child that mounts a size-limited tmpfs over the test's folder, runs the check there and
 * passes its result back as the exit status. FillDisk, called from such a check, then uses up that
 * space.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

int ExitCodeOnASmallDisk(const std::string& folder, int kib, const std::function<int()>& check) {
  const pid_t child = ::fork();
  if (child < 0) return kNoSmallDisk;
  if (child == 0) {
    // The mount stays the child's: the namespace is its own and nothing of it goes back to the parent's.
    const std::string size = "size=" + std::to_string(kib) + "k";
    // Propagation is made private before the tmpfs mount, since a new namespace may still share
    // mount events with the parent's.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0)
      ::_exit(kNoSmallDisk);
    // 76 stays when the check throws; 75 below means the child was killed or could not be waited
    // for.
    int code = kNoSmallDisk - 1;
    try {
      code = check();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return kNoSmallDisk - 2;
  return WEXITSTATUS(status);
}

void FillDisk(const std::string& folder) {
  const int fd = ::open((std::filesystem::path(folder) / "fill").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  const std::string block(4096, 'f');
  // Halving from 4096 bytes to 1 uses the remainder that a whole block no longer fits.
  for (size_t chunk = block.size(); chunk > 0; chunk /= 2)
    while (::write(fd, block.data(), chunk) == static_cast<ssize_t>(chunk)) {
    }
  ::close(fd);
}

}  // namespace testsupport
