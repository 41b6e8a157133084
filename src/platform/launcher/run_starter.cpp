/*
 * Sends SIGINT to a run's whole process group through kill.
 */
#include "platform/launcher/run_starter.h"

#include <signal.h>


namespace launcher {

bool InterruptRunGroup(std::int64_t groupId) {
  // An id of 0 would signal the caller's own group.
  return groupId > 0 && ::kill(static_cast<pid_t>(-groupId), SIGINT) == 0;
}

}  // namespace launcher
