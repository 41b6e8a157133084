#pragma once
// Runs a check in a child process that sees a small empty file system at a folder of the test, so
// that the check can fill a disk and see what the tools do then. Mounting needs a mount namespace
// of the child's own (the superuser's right): where the machine does not allow it, the check is
// not run.

#include <functional>
#include <string>

namespace testsupport {

// The exit code of the child when the small disk could not be mounted.
inline constexpr int kNoSmallDisk = 77;

// The exit code of `check` run in a child process in which `folder` (an existing folder) is an
// empty file system of `kib` KiB, gone when the child ends; kNoSmallDisk when it could not be made.
// The check must not use the test framework's assertions: it says what it found by its code.
int ExitCodeOnASmallDisk(const std::string& folder, int kib, const std::function<int()>& check);

// Writes the file `fill` into the folder until its file system holds no byte more.
void FillDisk(const std::string& folder);

}  // namespace testsupport
