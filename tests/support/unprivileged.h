#pragma once
// Runs a check as a user who may not write the test's files: the superuser writes any file, so a
// test of a read-only file runs its check in a child process that first becomes the unprivileged
// user "nobody" when the tests run as the superuser.

#include <functional>

namespace testsupport {

// The exit code of `check` run in a child process (as "nobody" when this process is the
// superuser); 125 when the child could not give up its rights. The files the check reads must be
// readable by everybody.
int ExitCodeOfUnprivileged(const std::function<int()>& check);

}  // namespace testsupport
